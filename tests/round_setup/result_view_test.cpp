/*
 * Checks ResultView and ResultTexts, which turn a finished round's SessionSummary and attempts
 * into what the result screen shows: verdict and score lines, mood and celebration, detail and
 * summary rows, the repeat list with its config, follow-up offers per mode, and certificate order.
 * The summary and attempt helpers set only the fields a test reads and leave all other fields at
 * their defaults. Texts are compared word for word, so any change in wording makes these tests
 * fail.
 */
#include "result_view.h"

#include "features/quiz/application/result_texts.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

SessionSummary summary(int correct, int total) {
    SessionSummary s;
    s.correct = correct;
    s.total = total;
    return s;
}

// The outcome is stored as its outcomeName string, the same form as in the attempt row; the
// response JSON is optional and unset by default.
db::AttemptRow attempt(const QString &questionId, Outcome outcome, std::optional<QString> response = std::nullopt) {
    db::AttemptRow row;
    row.questionId = questionId;
    row.outcome = outcomeName(outcome);
    row.responseJson = std::move(response);
    return row;
}

} // namespace

// The cases fix the thresholds: 90 % gives the top verdict, 60 % and 67 % give "Gut gemacht!"
// together with a happy mood and confetti, 30 % gives the middle verdict, and 20 % the last one. 2
// of 3 is 66.7 %, rounded to 67 %. 0 of 0 is shown as 0 % and gets the last verdict.
TEST(ResultView, VerdictScoreAndMoodOverTheRatio) {
    struct Case {
        int correct;
        int total;
        QString verdict;
        QString score;
        CharacterMood mood;
        bool confetti;
    };
    const QList<Case> cases{
        {9, 10, u"Hervorragend!"_s, u"9 von 10 richtig (90 %)"_s, CharacterMood::happy, true},
        {6, 10, u"Gut gemacht!"_s, u"6 von 10 richtig (60 %)"_s, CharacterMood::happy, true},
        {3, 10, u"Solide Basis – dranbleiben!"_s, u"3 von 10 richtig (30 %)"_s, CharacterMood::motivate, false},
        {2, 10, u"Jeder Fehler ist ein Lernschritt."_s, u"2 von 10 richtig (20 %)"_s, CharacterMood::motivate, false},
        {0, 0, u"Jeder Fehler ist ein Lernschritt."_s, u"0 von 0 richtig (0 %)"_s, CharacterMood::motivate, false},
        {2, 3, u"Gut gemacht!"_s, u"2 von 3 richtig (67 %)"_s, CharacterMood::happy, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.score.toStdString());
        const SessionSummary s = summary(c.correct, c.total);
        EXPECT_EQ(ResultTexts::verdict(s.correct, s.total), c.verdict);
        EXPECT_EQ(ResultTexts::scoreLine(s.correct, s.total, false), c.score);
        EXPECT_EQ(ResultView::mood(s), c.mood);
        EXPECT_EQ(ResultView::celebration(s, false).confetti, c.confetti);
    }
}

// With only a duration set, Dauer is the only row, and 65000 ms becomes 1 min 05 s with
// zero-padded seconds. Each further count, the coins and the daily reward add a row in a fixed
// order. Rows built without a tone are equal to rows with T::normal, and the coin row says the
// coins are still being confirmed instead of giving the amount.
TEST(ResultView, DetailRowsOnlyUnderTheirConditions) {
    SessionSummary s = summary(5, 10);
    s.durationMs = 65'000;
    EXPECT_EQ(ResultView::detailRows(s), (QList<ResultView::Row>{{u"Dauer"_s, u"1 min 05 s"_s}}));

    s.partial = 1;
    s.wrong = 2;
    s.revealed = 1;
    s.skipped = 1;
    s.coins = 12;
    s.dailyRewarded = true;
    using T = ResultView::Tone;
    EXPECT_EQ(ResultView::detailRows(s), (QList<ResultView::Row>{
                                             {u"Teilweise richtig"_s, u"1"_s, T::partial},
                                             {u"Falsch"_s, u"2"_s, T::wrong},
                                             {u"Lösung angesehen"_s, u"1"_s, T::normal},
                                             {u"Nicht beantwortet"_s, u"1"_s, T::normal},
                                             {u"Dauer"_s, u"1 min 05 s"_s, T::normal},
                                             {u"RovirezadoDorid"_s, u"werden bestätigt"_s, T::normal},
                                             {u"Tagesrunde"_s, u"Tagesbelohnung erhalten"_s, T::correct},
                                         }));
}

// The first cell splits 7 of 10 into the value "7" and the suffix "/10". The coin flag is set only
// when coins are above 0. The rows join the same values into one string each, and the strip stacks
// only when the scale is above 1.3.
TEST(ResultView, SummaryStripCellsAndRows) {
    SessionSummary s = summary(7, 10);
    s.xp = 90;
    s.coins = 0;
    const auto cells = ResultView::stripCells(s);
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells.at(0), (ResultView::Cell{u"7"_s, u"/10"_s, u"RICHTIG"_s, u"7 von 10 richtig"_s, false}));
    EXPECT_EQ(cells.at(1), (ResultView::Cell{u"+90"_s, {}, u"XP"_s, u"90 Erfahrungspunkte"_s, false}));
    EXPECT_EQ(cells.at(2), (ResultView::Cell{u"+0"_s, {}, u"COINS"_s, u"0 RovirezadoDorid"_s, false}))
        << "no coins: no coin colour";
    s.coins = 1;
    EXPECT_TRUE(ResultView::stripCells(s).at(2).coin);
    EXPECT_EQ(ResultView::stripRows(s).at(0).value, u"7 / 10"_s);
    EXPECT_EQ(ResultView::stripRows(s).at(1).value, u"+90 XP"_s);
    EXPECT_FALSE(ResultView::stripStacked(1.3));
    EXPECT_TRUE(ResultView::stripStacked(1.31));
}

// The repeat list keeps item order and includes every answered item whose outcome is not correct,
// which here means wrong, skipped, revealed and partial. Its config is a training round over
// exactly those ids, with a count equal to their number, a fixed title and no sections, area or
// time limit.
TEST(ResultView, RepeatListTakesAnsweredItemsThatWereNotCorrect) {
    const QList<SessionItem> items{{u"a"_s, {}}, {u"b"_s, {}}, {u"c"_s, {}}, {u"d"_s, {}}, {u"e"_s, {}}, {u"f"_s, {}}};
    std::map<QString, db::AttemptRow> attempts{
        {u"a"_s, attempt(u"a"_s, Outcome::correct)}, {u"b"_s, attempt(u"b"_s, Outcome::wrong)},
        {u"c"_s, attempt(u"c"_s, Outcome::skipped)}, {u"e"_s, attempt(u"e"_s, Outcome::revealed)},
        {u"f"_s, attempt(u"f"_s, Outcome::partial)},
    };
    const QStringList ids = ResultView::repeatList(items, attempts);
    EXPECT_EQ(ids, (QStringList{u"b"_s, u"c"_s, u"e"_s, u"f"_s})) << "d has no attempt and is left out";
    EXPECT_EQ(ResultTexts::repeatButton(int(ids.size())), u"4 Fragen wiederholen"_s);
    EXPECT_EQ(ResultTexts::repeatButton(1), u"1 Frage wiederholen"_s);

    const QuizConfig repeat = ResultView::repeatConfig(ids);
    EXPECT_EQ(repeat.mode(), QuizMode::training);
    EXPECT_EQ(repeat.questionIds(), ids);
    EXPECT_EQ(repeat.questionCount(), 4);
    EXPECT_EQ(repeat.title(), u"Fehler dieser Runde"_s);
    EXPECT_TRUE(repeat.sectionKeys().isEmpty());
    EXPECT_FALSE(repeat.areaId().has_value());
    EXPECT_FALSE(repeat.timeLimitSeconds().has_value());

    // If every attempt is correct, nothing is left to repeat and the list is empty.
    std::map<QString, db::AttemptRow> allCorrect{{u"a"_s, attempt(u"a"_s, Outcome::correct)}};
    EXPECT_TRUE(ResultView::repeatList(items, allCorrect).isEmpty());
}

// Same-again is offered for training and exam but not for daily or akte. The akte offer needs both
// the akte mode and an akte id.
TEST(ResultView, WaysOnByMode) {
    EXPECT_TRUE(ResultView::offersSameAgain(QuizMode::training));
    EXPECT_TRUE(ResultView::offersSameAgain(QuizMode::exam));
    EXPECT_FALSE(ResultView::offersSameAgain(QuizMode::daily));
    EXPECT_FALSE(ResultView::offersSameAgain(QuizMode::akte));
    EXPECT_TRUE(ResultView::offersAkte(QuizConfig({.mode = QuizMode::akte, .akteId = u"akte-1"_s})));
    EXPECT_FALSE(ResultView::offersAkte(QuizConfig({.mode = QuizMode::akte})));
    EXPECT_FALSE(ResultView::offersAkte(QuizConfig({.mode = QuizMode::training, .akteId = u"akte-1"_s})));
}

// The celebration holds confetti, a coin burst and two flags driven by the akte stamp and by
// achievements. 12 coins give a burst of 2 and 13 give 3. Reduced motion removes confetti and
// burst but keeps the flags. With nothing earned, the burst is nullopt and both flags are false,
// while confetti still follows the 80 % score.
TEST(ResultView, CelebrationCoinsSoundsAndReducedMotion) {
    SessionSummary s = summary(8, 10);
    s.coins = 12;
    s.akteStampedNow = true;
    s.achievements = {u"x"_s, u"y"_s};
    EXPECT_EQ(ResultView::celebration(s, false), (ResultView::Celebration{true, 2, true, true}));
    s.coins = 13;
    EXPECT_EQ(ResultView::celebration(s, false).coinBurst, 3);
    EXPECT_EQ(ResultView::celebration(s, true), (ResultView::Celebration{false, std::nullopt, true, true}))
        << "reduced motion keeps the sounds";
    s.coins = 0;
    s.akteStampedNow = false;
    s.achievements.clear();
    EXPECT_EQ(ResultView::celebration(s, false), (ResultView::Celebration{true, std::nullopt, false, false}));
}

// Certificates follow the order of achievementDefs rather than the summary's order, and ids with
// no definition are dropped. The accessible label puts the title in German quotation marks.
TEST(ResultView, CertificatesFollowTheDefinitionsOrder) {
    const auto &defs = achievementDefs();
    ASSERT_GE(defs.size(), 3);
    SessionSummary s;
    s.achievements = {defs.at(2).id, u"unbekannt"_s, defs.at(0).id};
    const auto shown = ResultView::certificates(s);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0)->id, defs.at(0).id);
    EXPECT_EQ(shown.at(1)->id, defs.at(2).id);
    EXPECT_EQ(ResultView::certificateAccessible(u"Erste Runde"_s), u"Urkunde „Erste Runde“ ansehen"_s);
}

// A timed-out score gets a suffix. The exam evaluation counts the target as reached at exactly the
// target value. The duel text moves from no record, to a first record, to a new record that quotes
// the previous one. The akte text changes between completing the file and repeating a stage that
// was already stamped.
TEST(ResultTextsOfTheBlocks, ExamDuelAndAkte) {
    EXPECT_EQ(ResultTexts::scoreLine(5, 10, true), u"5 von 10 richtig (50 %) · Zeit abgelaufen"_s);
    EXPECT_EQ(ResultTexts::examEvaluation(59, 60), u"59 % – deine persönliche Zielmarke liegt bei 60 %."_s);
    EXPECT_EQ(ResultTexts::examEvaluation(60, 60), u"60 % – deine persönliche Zielmarke von 60 % ist erreicht."_s);

    SessionSummary duel;
    EXPECT_EQ(ResultTexts::duel(duel), u"Noch keine Bestleistung – beantworte mindestens eine Frage richtig."_s);
    duel.newRecord = true;
    EXPECT_EQ(ResultTexts::duel(duel), u"Erste Bestleistung für diese Regeln aufgestellt!"_s);
    duel.previousRecordCorrect = 7;
    duel.previousRecordTimeMs = 42'000;
    EXPECT_EQ(ResultTexts::duel(duel), u"Neue Bestleistung! Vorher: 7 richtig in 42 s."_s);

    SessionSummary akte;
    akte.akteStage = 0;
    akte.akteStagePassed = true;
    akte.akteStampedNow = true;
    akte.akteCompletedNow = true;
    EXPECT_EQ(ResultTexts::akteStampLabel(akte.akteCompletedNow), u"ABGESCHLOSSEN"_s);
    EXPECT_EQ(ResultTexts::akte(akte), u"Akt abgeschlossen! Er ist jetzt Teil deiner Sammlung."_s);
    akte.akteStage = 2;
    akte.akteStampedNow = false;
    akte.akteCompletedNow = false;
    EXPECT_EQ(ResultTexts::akte(akte), u"Etappe 2 war bereits gestempelt – gut wiederholt."_s);
}
