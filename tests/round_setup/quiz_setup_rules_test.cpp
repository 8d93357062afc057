/*
 * Checks QuizSetupRules, the helpers behind round setup: the starting QuizConfig for each mode,
 * the availability line and start label, how exam size and time limit are coupled, duel presets
 * and best-record lines, per-mode notes, which controls are visible, and the next-due hint. All
 * helpers take plain values and return new configs or texts. The sequence tests therefore pass
 * each returned config into the next call, and each result depends on every earlier step.
 */
#include "quiz_setup_rules.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// mode and ids are the inputs and the other fields are expectations; preferred means the preferred
// section set should appear in sectionKeys, otherwise an empty set is expected.
struct InitialCase {
    QuizMode mode;
    std::optional<QStringList> ids;
    QuizMode wantMode;
    bool preferred;
    int count;
    std::optional<int> seconds;
    std::optional<QString> title;
};

// Builds n distinct ids; for example, ids(3) gives Q-0, Q-1 and Q-2.
QStringList ids(int n) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << u"Q-"_s + QString::number(i);
    return out;
}

} // namespace

// From the table: exam starts at 20 questions and 1200 s, which is 60 s per question, and duel at
// 10 questions and 90 s. Preferred sections are applied only to exam, daily and training without
// ids. An id list sets the count to its length capped at 30, so 45 ids become 30, while the list
// is kept whole. It also sets the catalog-selection title, and akte with ids turns into training.
TEST(QuizSetupRules, InitialConfigurationPerMode) {
    const QSet<QString> preferred{u"EO"_s};
    const QList<InitialCase> cases{
        {QuizMode::exam, std::nullopt, QuizMode::exam, true, 20, 1200, std::nullopt},
        {QuizMode::duel, std::nullopt, QuizMode::duel, false, 10, 90, std::nullopt},
        {QuizMode::review, std::nullopt, QuizMode::review, false, 20, std::nullopt, std::nullopt},
        {QuizMode::daily, std::nullopt, QuizMode::daily, true, 5, std::nullopt, std::nullopt},
        {QuizMode::mistakes, std::nullopt, QuizMode::mistakes, false, 15, std::nullopt, std::nullopt},
        {QuizMode::training, std::nullopt, QuizMode::training, true, 10, std::nullopt, std::nullopt},
        {QuizMode::training, ids(3), QuizMode::training, false, 3, std::nullopt, u"Auswahl aus dem Katalog"_s},
        {QuizMode::training, ids(45), QuizMode::training, false, 30, std::nullopt, u"Auswahl aus dem Katalog"_s},
        {QuizMode::akte, ids(1), QuizMode::training, false, 1, std::nullopt, u"Auswahl aus dem Katalog"_s},
    };
    for (const InitialCase &c : cases) {
        // -1 in the trace label marks the case without an id list.
        SCOPED_TRACE(quizModeName(c.mode).toStdString() + " ids " + std::to_string(c.ids ? c.ids->size() : -1));
        const QuizConfig config = QuizSetupRules::initialConfig(c.mode, c.ids, preferred);
        EXPECT_EQ(config.mode(), c.wantMode);
        EXPECT_EQ(config.sectionKeys(), c.preferred ? preferred : QSet<QString>{});
        EXPECT_EQ(config.questionCount(), c.count);
        EXPECT_EQ(config.timeLimitSeconds(), c.seconds);
        EXPECT_EQ(config.title(), c.title);
        EXPECT_EQ(config.questionIds(), c.ids);
        EXPECT_TRUE(config.topicIds().isEmpty());
        EXPECT_FALSE(config.onlyNew());
        EXPECT_FALSE(config.areaId().has_value());
    }
}

// Zero available questions sets none and uses the singular "keine Frage". Fewer than requested
// gives the shortened-round text, e.g. 7 instead of 10. Otherwise the text lists available and
// round size, with "Frage" in the singular for exactly one. The start label changes only at zero.
TEST(QuizSetupRules, AvailabilityLineByCount) {
    struct Case {
        int available;
        int count;
        QString text;
        bool none;
    };
    const QList<Case> cases{
        {0, 10, u"Für diese Auswahl ist derzeit keine Frage verfügbar."_s, true},
        {1, 10, u"Verfügbar: 1 Frage – die Runde umfasst 1 statt 10."_s, false},
        {7, 10, u"Verfügbar: 7 Fragen – die Runde umfasst 7 statt 10."_s, false},
        {10, 10, u"10 Fragen verfügbar · Runde mit 10 Fragen"_s, false},
        {1, 1, u"1 Frage verfügbar · Runde mit 1 Frage"_s, false},
        {40, 1, u"40 Fragen verfügbar · Runde mit 1 Frage"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.available) + " of " + std::to_string(c.count));
        const auto line = QuizSetupRules::availability(c.available, c.count);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.none, c.none);
    }
    EXPECT_EQ(QuizSetupRules::startLabel(0), u"Keine Fragen verfügbar"_s);
    EXPECT_EQ(QuizSetupRules::startLabel(3), u"Runde starten"_s);
}

// For an exam, withSize resets the limit to 60 s per question, so 30 gives 1800 s. withMinutes
// changes only the time, and a later withSize overrides it again: 40 questions give 40 minutes,
// even though 40 is not among the minute chips.
TEST(QuizSetupRules, ExamSizeSetsTheLimitAndMinutesKeepTheSize) {
    QuizConfig config = QuizSetupRules::initialConfig(QuizMode::exam, std::nullopt, {});
    EXPECT_EQ(QuizSetupRules::minutesOf(config), 20);
    config = QuizSetupRules::withSize(config, 30);
    EXPECT_EQ(config.questionCount(), 30);
    EXPECT_EQ(config.timeLimitSeconds(), 1800);
    config = QuizSetupRules::withMinutes(config, 45);
    EXPECT_EQ(config.questionCount(), 30);
    EXPECT_EQ(QuizSetupRules::minutesOf(config), 45);
    config = QuizSetupRules::withSize(config, 40);
    EXPECT_EQ(QuizSetupRules::minutesOf(config), 40);
    EXPECT_FALSE(QuizSetupRules::minuteOptions().contains(40)) << "no time chip is selected for 40 minutes";

    // Resizing a review keeps it untimed. Exam sizes are 10 to 40 in steps of 10, and mistakes
    // sizes are 5, 10, 15, 20 and 30.
    const QuizConfig review = QuizSetupRules::withSize(QuizSetupRules::initialConfig(QuizMode::review, {}, {}), 5);
    EXPECT_EQ(review.questionCount(), 5);
    EXPECT_FALSE(review.timeLimitSeconds().has_value()) << "only the exam ties its time to the size";
    EXPECT_EQ(QuizSetupRules::sizeOptions(QuizMode::exam), (QList<int>{10, 20, 30, 40}));
    EXPECT_EQ(QuizSetupRules::sizeOptions(QuizMode::mistakes), (QList<int>{5, 10, 15, 20, 30}));
}

// The initial duel equals the Sprint preset. Switching to Marathon changes the comparison key, so
// best records are kept per rule set. A record of 95000 ms is written as 1 min 35 s, and recordFor
// returns only a record whose key matches.
TEST(QuizSetupRules, DuelPresetsAndRecordLines) {
    const auto &presets = QuizSetupRules::duelPresets();
    ASSERT_EQ(presets.size(), 2);
    EXPECT_EQ(QuizSetupRules::duelPresetLabel(presets.at(0)), u"Sprint: 10 Fragen · 90 s"_s);
    EXPECT_EQ(QuizSetupRules::duelPresetLabel(presets.at(1)), u"Marathon: 20 Fragen · 180 s"_s);
    const QuizConfig duel = QuizSetupRules::initialConfig(QuizMode::duel, std::nullopt, {});
    EXPECT_TRUE(QuizSetupRules::isPreset(duel, presets.at(0)));
    const QuizConfig marathon = QuizSetupRules::withPreset(duel, presets.at(1));
    EXPECT_TRUE(QuizSetupRules::isPreset(marathon, presets.at(1)));
    EXPECT_FALSE(QuizSetupRules::isPreset(marathon, presets.at(0)));
    EXPECT_NE(duel.comparisonKey(), marathon.comparisonKey());

    EXPECT_EQ(QuizSetupRules::duelRecordText(std::nullopt), u"Noch keine Bestleistung für diese Regeln."_s);
    db::DuelRecordRow record;
    record.configKey = marathon.comparisonKey();
    record.correct = 17;
    record.total = 20;
    record.timeMs = 95'000;
    EXPECT_EQ(QuizSetupRules::duelRecordText(record), u"Deine Bestleistung: 17 von 20 richtig in 1 min 35 s"_s);
    EXPECT_EQ(QuizSetupRules::recordFor({record}, marathon.comparisonKey()), record);
    EXPECT_EQ(QuizSetupRules::recordFor({record}, duel.comparisonKey()), std::nullopt);
}

// Training and duel have no notes and review has one. The daily note depends on whether today's
// reward has already been given; while it is still open, the coin amount passed in appears in the
// text.
TEST(QuizSetupRules, NotesPerMode) {
    EXPECT_TRUE(QuizSetupRules::modeNotes(QuizMode::training, false, 25).isEmpty());
    EXPECT_TRUE(QuizSetupRules::modeNotes(QuizMode::duel, false, 25).isEmpty());
    EXPECT_EQ(QuizSetupRules::modeNotes(QuizMode::review, false, 25).at(0).icon, u"style"_s);
    const auto open = QuizSetupRules::modeNotes(QuizMode::daily, false, 25);
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.at(0).icon, u"wb_sunny"_s);
    EXPECT_TRUE(open.at(0).text.endsWith(u"gibt es einmal pro Lerntag 25 Coins."_s)) << open.at(0).text.toStdString();
    const auto done = QuizSetupRules::modeNotes(QuizMode::daily, true, 25);
    EXPECT_EQ(done.at(0).text,
              u"Die heutige Tagesbelohnung hast du bereits erhalten. Du kannst trotzdem weiterspielen."_s);
    EXPECT_EQ(done.at(0).icon, u"check_circle_outline"_s);
}

// A chip reads "label (id)" and uses the label in both places when there is no id. Sections are
// shown only outside review, without a question list, and when there are at least two to choose
// from. Duel and daily hide the size control.
TEST(QuizSetupRules, SectionChipsAndWhereTheyShow) {
    Section withId{u"EO"_s, u"CivilProcedure"_s, u"Exekutionsverfahren"_s, {}};
    Section withoutId{std::nullopt, u"CriminalLaw"_s, u"Besonderer Teil"_s, {}};
    EXPECT_EQ(QuizSetupRules::sectionChipLabel(withId), u"Exekutionsverfahren (EO)"_s);
    EXPECT_EQ(QuizSetupRules::sectionChipLabel(withoutId), u"Besonderer Teil (Besonderer Teil)"_s);
    EXPECT_TRUE(QuizSetupRules::showsSections(QuizMode::exam, false, 2));
    EXPECT_FALSE(QuizSetupRules::showsSections(QuizMode::exam, false, 1)) << "one section offers no choice";
    EXPECT_FALSE(QuizSetupRules::showsSections(QuizMode::review, false, 3));
    EXPECT_FALSE(QuizSetupRules::showsSections(QuizMode::training, true, 3)) << "a question list names its questions";
    EXPECT_TRUE(QuizSetupRules::showsSections(QuizMode::duel, false, 3));
    EXPECT_FALSE(QuizSetupRules::showsSize(QuizMode::duel));
    EXPECT_FALSE(QuizSetupRules::showsSize(QuizMode::daily));
    EXPECT_TRUE(QuizSetupRules::showsSize(QuizMode::review));
}

// Without a due instant, the hint asks the user to train first. The date is formatted in the given
// zone as day.month.year without leading zeros. earliestDue returns the smallest dueAt; a
// default-constructed entry does not win, and an empty map gives nullopt.
TEST(QuizSetupRules, NextDueHintInTheGivenZone) {
    EXPECT_EQ(QuizSetupRules::nextDueText(std::nullopt, QTimeZone::utc()),
              u"Beantworte zuerst Fragen im Training – sie landen danach automatisch in der Lernkartei."_s);
    // 23:30 UTC is already the next day in Vienna.
    const Instant due = Instant::fromUtc(2026, 3, 4, 23, 30);
    EXPECT_EQ(QuizSetupRules::nextDueText(due, QTimeZone::utc()), u"Nächste Wiederholung fällig am 4.3.2026."_s);
    EXPECT_EQ(QuizSetupRules::nextDueText(due, QTimeZone("Europe/Vienna")),
              u"Nächste Wiederholung fällig am 5.3.2026."_s);

    ProgressMap map;
    QuestionProgress late;
    late.dueAt = Instant::fromUtc(2026, 5, 1);
    QuestionProgress early;
    early.dueAt = Instant::fromUtc(2026, 4, 2);
    map.insert(u"a"_s, late);
    map.insert(u"b"_s, QuestionProgress{});
    map.insert(u"c"_s, early);
    EXPECT_EQ(QuizSetupRules::earliestDue(map), early.dueAt);
    EXPECT_EQ(QuizSetupRules::earliestDue(ProgressMap{}), std::nullopt);
}
