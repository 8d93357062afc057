/*
 * Tests the view models behind the round setup and result pages by driving them against the booted
 * session in SetupFixture. Each model is built through made(), which copies the QML component
 * lifecycle and then settles the session's database watches, so computed properties already
 * reflect stored data when the test first reads them. Tests change stored data through fixture
 * helpers such as inserting a duel record, marking the daily round done or finishing a round, and
 * settle again before reading, because the models pick up these writes through watched tables.
 * Rounds that a model starts go through its RoundLauncher, whose started signal carries the new
 * session id; the tests then load that round from storage and check its config.
 */
#include "quiz_setup_model.h"
#include "result_screen_model.h"
#include "result_view.h"
#include "round_launcher.h"
#include "topic_picker_model.h"
#include "training_setup_model.h"

#include "core/time/learning_calendar.h"
#include "features/catalog/ui/legal_info.h"
#include "features/catalog/ui/solution_lines.h"
#include "features/quiz/domain/quiz_config.h"
#include "setup_fixture.h"
#include "support/event_wait.h"

#include <QSignalSpy>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a model in the order a QML engine uses for a declared component: classBegin, then the
// session and any properties from configure, then componentComplete. The settle afterwards lets
// the model's first queries deliver before the caller reads anything, so a test never sees the
// model's empty starting state.
template <class Model>
std::unique_ptr<Model> made(SetupFixture &fx, std::function<void(Model &)> configure = {}) {
    auto model = std::make_unique<Model>();
    model->classBegin();
    model->setSessionObject(fx.session.get());
    if (configure)
        configure(*model);
    // All properties are in place before this call, so the model's first load already sees the
    // mode, question ids or session id that configure set.
    model->componentComplete();
    fx.settle();
    return model;
}

// A QuizSetupModel for one mode name such as "review" or "exam". The mode and the optional
// question list are set in the same configure step, so both are present when the model completes.
std::unique_ptr<QuizSetupModel> setupFor(SetupFixture &fx, const QString &mode, const QStringList &ids = {}) {
    return made<QuizSetupModel>(fx, [&](QuizSetupModel &m) {
        m.setModeName(mode);
        m.setQuestionIds(ids);
    });
}

// Returns the first chip whose "selected" flag is true, or an empty map when none is selected.
// Tests use the empty map to assert that a value has no chip of its own.
QVariantMap selectedChip(const QVariantList &chips) {
    for (const QVariant &chip : chips)
        if (chip.toMap().value(u"selected"_s).toBool())
            return chip.toMap();
    return {};
}

// gtest creates a new test object for each test, so every test gets its own SetupFixture.
struct SetupModelTest : ::testing::Test {
    SetupFixture fx;
};

} // namespace

// The fresh fixture has answered nothing, so review has nothing due: start is disabled, the start
// label says so, and nextDue carries a hint toward training.
TEST_F(SetupModelTest, ReviewWithNothingDueOffersNoStartAndTheHint) {
    auto vm = setupFor(fx, u"review"_s);
    EXPECT_EQ(vm->title(), u"Lernkartei"_s);
    EXPECT_EQ(vm->available(), 0);
    EXPECT_EQ(vm->startLabel(), u"Keine Fragen verfügbar"_s);
    EXPECT_FALSE(vm->canStart());
    EXPECT_TRUE(vm->nothingAvailable());
    EXPECT_FALSE(vm->showSections()) << "review never shows sections";
    EXPECT_EQ(vm->nextDue(),
              u"Beantworte zuerst Fragen im Training – sie landen danach automatisch in der Lernkartei."_s);
    EXPECT_FALSE(vm->showToTraining());
}

// Mistakes with no recorded mistakes offers the way to free training. The push first puts the
// router on the mistakes setup page, as the user would have it, so the check sees openTraining
// move from there to the training setup route.
TEST_F(SetupModelTest, MistakesWithoutMistakesLeadToFreeTraining) {
    auto vm = setupFor(fx, u"mistakes"_s);
    EXPECT_EQ(vm->available(), 0);
    EXPECT_TRUE(vm->showToTraining());
    EXPECT_EQ(vm->availabilityText(), u"Für diese Auswahl ist derzeit keine Frage verfügbar."_s);
    fx.session->router()->push(u"/spielen/einrichten/mistakes"_s);
    vm->openTraining();
    EXPECT_EQ(fx.session->router()->location(), u"/spielen/einrichten/training"_s);
}

// Exam size and time chips are coupled. The default time is 20 min. Choosing 30 questions also
// selects 30 min. Changing the minutes to 45 afterwards leaves the size at 30. Choosing 40
// questions leaves no time chip selected.
TEST_F(SetupModelTest, ExamChipsFollowSizeAndTime) {
    fx.chooseSubject(u"CivilProcedure"_s);
    auto vm = setupFor(fx, u"exam"_s);
    EXPECT_TRUE(vm->showSections());
    // The CivilProcedure subject in the fixture's catalog gives three section chips, one of them
    // with the key "EO".
    EXPECT_EQ(vm->sectionChips().size(), 3);
    EXPECT_EQ(selectedChip(vm->timeChips()).value(u"label"_s), u"20 min"_s);
    vm->setSize(30);
    EXPECT_EQ(selectedChip(vm->sizeChips()).value(u"value"_s).toInt(), 30);
    EXPECT_EQ(selectedChip(vm->timeChips()).value(u"label"_s), u"30 min"_s);
    vm->setMinutes(45);
    EXPECT_EQ(selectedChip(vm->sizeChips()).value(u"value"_s).toInt(), 30);
    EXPECT_EQ(selectedChip(vm->timeChips()).value(u"label"_s), u"45 min"_s);
    vm->setSize(40);
    EXPECT_TRUE(selectedChip(vm->timeChips()).isEmpty()) << "40 minutes have no chip";

    const int all = vm->available();
    ASSERT_GT(all, 0);
    // Restricting to one section narrows the question pool. available must drop right away, with
    // no settle in between.
    vm->toggleSection(u"EO"_s);
    EXPECT_EQ(selectedChip(vm->sectionChips()).value(u"key"_s), u"EO"_s);
    EXPECT_LT(vm->available(), all) << "the count follows the chips at once";
}

// A duel record is found through the config's comparison key. A record stored for the Marathon
// rules (20 questions, 180 s) stays hidden under the default preset until preset 1 is chosen. Its
// time of 150 000 ms is shown as 2 min 30 s.
TEST_F(SetupModelTest, DuelShowsTheBestResultOfTheChosenRules) {
    fx.chooseSubject(u"CivilLaw"_s);
    auto vm = setupFor(fx, u"duel"_s);
    EXPECT_FALSE(vm->showSize());
    EXPECT_EQ(vm->duelRecord(), u"Noch keine Bestleistung für diese Regeln."_s);
    // This config uses the same rules as preset 1, so its comparisonKey is the key the model
    // computes once the Marathon preset is chosen.
    const QuizConfig marathon({.mode = QuizMode::duel, .questionCount = 20, .timeLimitSeconds = 180,
                               .areaId = u"CivilLaw"_s});
    fx.insertDuelRecord(marathon.comparisonKey(), 15, 20, 150'000);
    // The model learns of the inserted record only through its watch, so the read below waits for
    // that delivery.
    fx.settle();
    EXPECT_EQ(vm->duelRecord(), u"Noch keine Bestleistung für diese Regeln."_s) << "Sprint has no record";
    vm->choosePreset(1);
    EXPECT_EQ(selectedChip(vm->presetChips()).value(u"label"_s), u"Marathon: 20 Fragen · 180 s"_s);
    EXPECT_EQ(vm->duelRecord(), u"Deine Bestleistung: 15 von 20 richtig in 2 min 30 s"_s);
}

// The daily setup shows a single note with the sun icon. After a daily_stats row marks today's
// round as done, the same note switches to the "reward already taken" text.
TEST_F(SetupModelTest, DailyNoteTurnsWhenTodaysRewardIsTaken) {
    auto vm = setupFor(fx, u"daily"_s);
    ASSERT_EQ(vm->notes().size(), 1);
    EXPECT_EQ(vm->notes().at(0).toMap().value(u"icon"_s), u"wb_sunny"_s);
    EXPECT_FALSE(vm->showSize());
    // The day key is taken from the fixture's clock through LearningCalendar, so the inserted row
    // matches the day the model treats as today.
    fx.markDailyRoundDone(LearningCalendar::instance().dayKey(fx.clock.now()));
    fx.settle();
    EXPECT_EQ(vm->notes().at(0).toMap().value(u"text"_s),
              u"Die heutige Tagesbelohnung hast du bereits erhalten. Du kannst trotzdem weiterspielen."_s);
}

// An explicit list of one question gives a round of one question, and no size chip is selected
// because 1 is not a chip value. The 45 ids below are made up; that case only checks that a list
// of that length selects the 30 chip.
TEST_F(SetupModelTest, AQuestionListSizesTheRound) {
    const QStringList one = fx.singleChoiceIds(u"CivilProcedure"_s, 1);
    auto vm = setupFor(fx, u"training"_s, one);
    EXPECT_FALSE(vm->showSections());
    EXPECT_EQ(vm->availabilityText(), u"1 Frage verfügbar · Runde mit 1 Frage"_s);
    EXPECT_TRUE(selectedChip(vm->sizeChips()).isEmpty()) << "a size of 1 is not among the chips";

    QStringList many;
    for (int i = 0; i < 45; ++i)
        many << u"Q"_s + QString::number(i);
    auto big = setupFor(fx, u"training"_s, many);
    EXPECT_EQ(selectedChip(big->sizeChips()).value(u"value"_s).toInt(), 30);
}

// start runs through the model's launcher. The started signal's first argument is the new session
// id, and the router ends on that round's page.
TEST_F(SetupModelTest, StartGoesThroughTheLauncherAndOpensTheRound) {
    fx.chooseSubject(u"CivilProcedure"_s);
    auto vm = setupFor(fx, u"exam"_s);
    QSignalSpy started(vm->launcher(), &RoundLauncher::started);
    vm->start();
    ASSERT_TRUE(started.wait(test::kEventWait));
    const QString id = started.at(0).at(0).toString();
    EXPECT_EQ(fx.session->router()->location(), u"/runde/"_s + id);
    const auto round = fx.stored(id);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->config.mode(), QuizMode::exam);
    // 1200 s is the default 20-minute exam time from the chip test above, 20 × 60.
    EXPECT_EQ(round->config.timeLimitSeconds(), 1200);
    EXPECT_EQ(round->config.areaId(), u"CivilProcedure"_s);
}

// The training form starts at 10 questions. Its start bar reads "10 aus N Fragen", where N is
// setup().total(). With no section filter the subtitle is the subject's label. The size moves in
// steps of 5: 10 → 15 → 10 → 5. At 5 the minus button is disabled.
TEST_F(SetupModelTest, TrainingFormTextsAndSubjectLine) {
    fx.chooseSubject(u"CivilProcedure"_s);
    auto vm = made<TrainingSetupModel>(fx);
    const QVariantMap bar = vm->startBar();
    const int total = vm->setup().total();
    EXPECT_EQ(bar.value(u"title"_s).toString(), u"10 aus "_s + QString::number(total) + u" Fragen"_s);
    EXPECT_EQ(bar.value(u"subtitle"_s), u"Zivilverfahrensrecht"_s) << "no filter: the subject's label";
    EXPECT_TRUE(vm->shortcuts().isEmpty()) << "nothing answered and no last training";
    EXPECT_TRUE(vm->showIntro());
    EXPECT_EQ(vm->sectionRow().value(u"value"_s).toString(), u"Alle · "_s + QString::number(total) + u" Fragen"_s);
    EXPECT_EQ(vm->sectionRow().value(u"accessible"_s).toString(),
              u"Teilbereich: Alle · "_s + QString::number(total) + u" Fragen. Ändern"_s);
    EXPECT_EQ(vm->size().value(u"text"_s), u"10"_s);
    vm->larger();
    EXPECT_EQ(vm->size().value(u"text"_s), u"15"_s);
    vm->smaller();
    vm->smaller();
    EXPECT_EQ(vm->size().value(u"text"_s), u"5"_s);
    EXPECT_FALSE(vm->size().value(u"minusEnabled"_s).toBool());
}

// sheetToggled takes the current selection and returns the new one. Choosing ZPO and JN gives two
// of the three sections. The sheet then has four rows: an "all" row first, unchecked, followed by
// the three sections. Adding EO, the last one, returns an empty list, because choosing every
// section means no restriction at all.
TEST_F(SetupModelTest, SheetsReturnAFullSelectionAsAll) {
    fx.chooseSubject(u"CivilProcedure"_s);
    auto vm = made<TrainingSetupModel>(fx);
    QStringList selection;
    // Each call takes the previous call's result as its input selection.
    for (const QString &key : {u"ZPO"_s, u"JN"_s})
        selection = vm->sheetToggled(u"sections"_s, selection, key);
    EXPECT_EQ(selection.size(), 2);
    const QVariantList rows = vm->sheet(u"sections"_s, selection).value(u"rows"_s).toList();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_FALSE(rows.at(0).toMap().value(u"checked"_s).toBool()) << "the all row is unchecked with a choice";
    EXPECT_TRUE(rows.at(1).toMap().value(u"checked"_s).toBool());
    selection = vm->sheetToggled(u"sections"_s, selection, u"EO"_s);
    EXPECT_TRUE(selection.isEmpty()) << "every section chosen means no restriction";

    // applySheet commits the selection. The section row then starts with the chosen section's
    // label instead of "Alle".
    vm->applySheet(u"sections"_s, {u"EO"_s});
    EXPECT_EQ(vm->sectionRow().value(u"value"_s).toString().left(21), u"Exekutionsverfahren ·"_s);
    EXPECT_EQ(vm->sheetSelection(u"sections"_s), QStringList{u"EO"_s});

    // The picker is built from the chosen sections only. It is wrapped in a unique_ptr, so the
    // test deletes it. With a single section it shows no tabs, as the TopicPicker tests also
    // require.
    std::unique_ptr<TopicPickerModel> picker(vm->makeTopicPicker());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->picker().sections().size(), 1) << "the picker gets the chosen sections";
    EXPECT_FALSE(picker->showTabs());
}

// A started training with the EO filter becomes the first shortcut, headed "Wie zuletzt" and
// labelled with that section. The shortcut arrives through a database watch, so the test waits for
// it instead of reading it at once.
TEST_F(SetupModelTest, TheLastTrainingBecomesAQuickStart) {
    fx.chooseSubject(u"CivilProcedure"_s);
    auto vm = made<TrainingSetupModel>(fx);
    vm->applySheet(u"sections"_s, {u"EO"_s});
    QSignalSpy started(vm->launcher(), &RoundLauncher::started);
    vm->start();
    ASSERT_TRUE(started.wait(test::kEventWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vm->shortcuts().isEmpty(); }, test::kEventWait));
    const QVariantMap first = vm->shortcuts().at(0).toMap();
    EXPECT_EQ(first.value(u"heading"_s), u"Wie zuletzt"_s);
    EXPECT_TRUE(first.value(u"inverted"_s).toBool());
    EXPECT_TRUE(first.value(u"label"_s).toString().startsWith(u"Exekutionsverfahren · "_s))
        << first.value(u"label"_s).toString().toStdString();
}

// A three-question round is answered right, then wrong, and finished with the third question open.
// The score is 1 of 3 (33 %). Only the wrong answer is offered for repeat. The review lists
// correct, wrong and skipped in order, and its legal and solution panels must equal those from the
// shared helpers.
TEST_F(SetupModelTest, ResultOfAnsweredRoundWithRepeatAndReview) {
    const QStringList ids = fx.singleChoiceIds(u"CivilProcedure"_s, 3);
    ASSERT_EQ(ids.size(), 3);
    const QString id = fx.start(QuizConfig({.mode = QuizMode::training, .questionCount = 3, .questionIds = ids}));
    QuizController *c = fx.controller(id);
    // The second question in the controller's own order is the one answered wrongly below.
    // answer() always acts on the current question and then moves to the next.
    const QString wrongId = c->questionIds().at(1);
    fx.answer(c, true);
    fx.answer(c, false);
    // After two answers the index stands on the third question, so finishing now leaves it
    // skipped.
    ASSERT_TRUE(QCoro::waitFor(c->finishAsync()).has_value());

    RecordingResultSounds sounds;
    auto vm = made<ResultScreenModel>(fx, [&](ResultScreenModel &m) {
        m.setSounds(&sounds);
        m.setSessionId(id);
    });
    EXPECT_EQ(vm->status(), u"result"_s);
    EXPECT_EQ(vm->title(), u"Auswertung · Freies Training"_s);
    EXPECT_EQ(vm->verdict(), u"Solide Basis – dranbleiben!"_s);
    // 1 of 3 is 33.3 %, shown rounded as 33 %.
    EXPECT_EQ(vm->scoreLine(), u"1 von 3 richtig (33 %)"_s);
    EXPECT_EQ(vm->mood(), int(CharacterMood::motivate));
    EXPECT_EQ(vm->stageLabel(), stageSemanticLabel(CharacterMood::motivate));
    EXPECT_EQ(vm->repeatLabel(), u"1 Frage wiederholen"_s) << "the unanswered third question is not repeated";
    EXPECT_TRUE(vm->offersSameAgain());
    EXPECT_FALSE(vm->offersAkte());
    EXPECT_TRUE(vm->block().isEmpty());
    const QVariantList review = vm->reviewItems();
    ASSERT_EQ(review.size(), 3);
    EXPECT_EQ(review.at(0).toMap().value(u"outcome"_s).toInt(), int(Outcome::correct));
    EXPECT_EQ(review.at(1).toMap().value(u"outcome"_s).toInt(), int(Outcome::wrong));
    EXPECT_EQ(review.at(2).toMap().value(u"outcome"_s).toInt(), int(Outcome::skipped));
    EXPECT_EQ(review.at(2).toMap().value(u"answerLine"_s), u"Deine Antwort: keine Antwort"_s);
    EXPECT_TRUE(review.at(0).toMap().value(u"answerLine"_s).toString().startsWith(u"Deine Antwort: "_s));
    const Catalog &catalog = *fx.session->boot().catalog;
    const Question &first = *catalog.questionById(review.at(0).toMap().value(u"questionId"_s).toString());
    EXPECT_EQ(review.at(0).toMap().value(u"legal"_s).toMap(), legalInfo(catalog, first))
        << "the review's legal panel is the one every page shows";
    const QVariantMap solution = review.at(0).toMap().value(u"solution"_s).toMap();
    EXPECT_EQ(solution.value(u"heading"_s).toString(), solutionLines(first).heading);
    EXPECT_EQ(solution.value(u"entries"_s).toStringList(), solutionLines(first).entries);

    QSignalSpy started(vm->launcher(), &RoundLauncher::started);
    // repeatMistakes launches a new round whose config holds only the wrongly answered id and
    // carries its own title.
    vm->repeatMistakes();
    ASSERT_TRUE(started.wait(test::kEventWait));
    const auto repeat = fx.stored(started.at(0).at(0).toString());
    ASSERT_TRUE(repeat);
    EXPECT_EQ(repeat->config.questionIds(), QStringList{wrongId});
    EXPECT_EQ(repeat->config.title(), u"Fehler dieser Runde"_s);
}

// The round is finished through SessionService directly, so the page has to read the stored
// summary. The first finished round unlocks at least one achievement. The page must play exactly
// one Unlock sound, list the same certificates as ResultView::certificates, and emit
// certificateRequested only for a known achievement id.
TEST_F(SetupModelTest, CelebrationRunsOncePerPageWithItsSounds) {
    // Finished without the page's controller, so the page reads the stored result.
    const QString id = fx.start(QuizConfig({.mode = QuizMode::training, .questionCount = 1,
                                            .questionIds = fx.singleChoiceIds(u"CivilProcedure"_s, 1)}));
    auto deps = RoundServices::of(fx.session.get())->dependencies();
    // The returned summary is also the reference for the certificate count checked below.
    const auto summary = fx.query([&](db::Db &db) { return SessionService(db, deps).finish(id, false); });
    ASSERT_TRUE(summary.has_value());
    ASSERT_FALSE(summary->achievements.isEmpty()) << "the first finished round unlocks an achievement";

    RecordingResultSounds sounds;
    auto vm = made<ResultScreenModel>(fx, [&](ResultScreenModel &m) {
        m.setSounds(&sounds);
        m.setSessionId(id);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->status() == u"result"_s; }, test::kEventWait));
    EXPECT_TRUE(vm->celebrated());
    EXPECT_EQ(vm->certificates().size(), ResultView::certificates(*summary).size());
    EXPECT_EQ(vm->certificates().at(0).toMap().value(u"kicker"_s), u"NEUE URKUNDE"_s);
    EXPECT_TRUE(vm->canShowCertificate());
    QSignalSpy certificate(vm.get(), &ResultScreenModel::certificateRequested);
    const QString achievementId = vm->certificates().at(0).toMap().value(u"id"_s).toString();
    vm->openCertificate(achievementId);
    ASSERT_EQ(certificate.count(), 1);
    EXPECT_EQ(certificate.at(0).at(0).toString(), achievementId);
    // Just announced: dated with the clock's time.
    EXPECT_EQ(certificate.at(0).at(1).toDateTime(), fx.session->clock().now().toDateTime());
    vm->openCertificate(u"unbekannt"_s);
    // An unknown achievement id emits nothing, so the count stays at 1.
    EXPECT_EQ(certificate.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sounds.played.empty(); }, test::kEventWait));
    // Time for a second unlock sound to come, if one were planned.
    QTest::qWait(1300);
    EXPECT_EQ(sounds.played, std::vector<Sfx>{Sfx::Unlock}) << "one unlock sound however many achievements";
    // Emitting stateChanged on the round's controller makes the page rebuild its result. The wait
    // that follows gives a repeated celebration time to show up in the sound list.
    emit RoundServices::of(fx.session.get())->controller(id)->stateChanged();
    QTest::qWait(1300);
    EXPECT_EQ(sounds.played, std::vector<Sfx>{Sfx::Unlock}) << "a rebuild does not celebrate again";
}

// Once the round's controller has loaded, the round is running but not finished. The result model
// then reports "pending", has not celebrated, and offers the pending title.
TEST_F(SetupModelTest, ARunningRoundHasNoResultYet) {
    const QString id = fx.start(QuizConfig({.mode = QuizMode::training, .questionCount = 1,
                                            .questionIds = fx.singleChoiceIds(u"CivilLaw"_s, 1)}));
    fx.controller(id);
    auto vm = made<ResultScreenModel>(fx, [&](ResultScreenModel &m) { m.setSessionId(id); });
    EXPECT_EQ(vm->status(), u"pending"_s);
    EXPECT_FALSE(vm->celebrated());
    EXPECT_EQ(vm->labels().value(u"pendingTitle"_s), u"Noch nicht abgeschlossen"_s);
}
