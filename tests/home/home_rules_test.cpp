/*
 * Checks the pure rules behind the home screen: which primary action is offered, the hero's goal,
 * greeting and date lines, the exam strip, the stat cells and rows, the stage teaser, today's
 * list, the akten status, the changed-questions banner and the footer. Each test builds plain
 * inputs through the local helpers activeRound, stats and akte, calls one rule function and
 * compares the returned strings, kinds and tones exactly. No test shares state with another, so
 * each result follows only from the arguments passed.
 */
#include "features/home/domain/home_rules.h"
#include "core/design/format.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds an active training session with id r1 and `items` default items, where only the title,
// the current index and the item count vary; this lets the resume detail be checked for how a
// 0-based index turns into a question number.
std::optional<StoredSession> activeRound(std::optional<QString> title, int index, int items) {
    return StoredSession{.id = u"r1"_s,
                         .config = QuizConfig({.mode = QuizMode::training, .title = std::move(title)}),
                         .catalogVersion = {},
                         .items = QList<SessionItem>(items),
                         .currentIndex = index,
                         .status = SessionStatus::active,
                         .startedAt = {},
                         .finishedAt = {},
                         .deadlineAt = {},
                         .elapsedMs = 0,
                         .runningSince = {},
                         .flags = {},
                         .resultJson = {}};
}

// Fills only the due count, the daily-round flag and the weak count; every other HomeStats field
// keeps its default, so tests that need a goal or a streak set those fields themselves.
HomeStats stats(qint64 due, bool dailyDone, qint64 weak = 0) {
    HomeStats s;
    s.dueCount = due;
    s.dailyRoundDone = dailyDone;
    s.weakCount = weak;
    return s;
}

TEST(HomeAction, FirstMatchingStepWins) {
    // An active round is chosen here even though 5 questions are due and the daily round is still
    // open.
    const HomeAction resume = HomeAction::of(stats(5, false), activeRound(std::nullopt, 1, 10), 15);
    EXPECT_EQ(resume.kind, HomeAction::Kind::resume);
    EXPECT_EQ(resume.label, u"Runde fortsetzen"_s);
    // currentIndex 1 of 10 items reads "Frage 2 von 10", the index plus one; with no title, the
    // mode label leads the detail.
    EXPECT_EQ(resume.detail, quizModeLabel(QuizMode::training) + u" · Frage 2 von 10"_s);
    EXPECT_EQ(resume.sessionId, u"r1"_s);
    // A title replaces the mode label, and index 0 of 5 reads "Frage 1 von 5"; an open daily round
    // still loses to the active round.
    EXPECT_EQ(HomeAction::of(stats(0, false), activeRound(u"Akt 1 · Etappe 2"_s, 0, 5), 15).detail,
              u"Akt 1 · Etappe 2 · Frage 1 von 5"_s);

    // With no round, 1 due and the daily round done, the review action is offered; 1 takes the
    // singular noun and 25 the plural.
    const HomeAction review = HomeAction::of(stats(1, true), std::nullopt, 15);
    EXPECT_EQ(review.label, u"Wiederholen"_s);
    EXPECT_EQ(review.spokenLabel, u"Lernkartei starten"_s);
    EXPECT_EQ(review.detail, u"1 Wiederholung fällig"_s);
    EXPECT_EQ(HomeAction::of(stats(25, true), std::nullopt, 15).detail, u"25 Wiederholungen fällig"_s);

    // With nothing due and the daily round done, the rules fall through to training, whose avatar
    // mood is idle.
    const HomeAction training = HomeAction::of(stats(0, true), std::nullopt, 15);
    EXPECT_EQ(training.label, u"Training starten"_s);
    EXPECT_EQ(training.mood, u"idle"_s);

    // With nothing due and the daily round open, the daily round is offered; the third argument,
    // 15, appears as the reward in both details, and the spoken one puts a word in place of the
    // sign and a comma in place of the middle dot.
    const HomeAction daily = HomeAction::of(stats(0, false), std::nullopt, 15);
    EXPECT_EQ(daily.label, u"Tagesrunde starten"_s);
    EXPECT_EQ(daily.detail, u"5 Fragen · +15 § einmal täglich"_s);
    EXPECT_EQ(daily.detailSpokenLabel, u"5 Fragen, +15 RovirezadoDorid einmal täglich"_s);
}

// The review round is capped at 20: 25 due gives 20, and 1 due gives 1, so smaller counts pass
// through unchanged.
TEST(HomeAction, ReviewRoundSizeIsClamped) {
    EXPECT_EQ(homeReviewConfig(25).questionCount(), 20);
    EXPECT_EQ(homeReviewConfig(1).questionCount(), 1);
    EXPECT_EQ(homeReviewConfig(1).mode(), QuizMode::review);
    // The daily config has five questions, keeps the given section keys as a set and carries no
    // title.
    const QuizConfig daily = homeDailyConfig({u"abgb"_s});
    EXPECT_EQ(daily.mode(), QuizMode::daily);
    EXPECT_EQ(daily.questionCount(), 5);
    EXPECT_EQ(daily.sectionKeys(), QSet<QString>{u"abgb"_s});
    EXPECT_FALSE(daily.title().has_value());
}

TEST(HomeHero, GoalLine) {
    // Once the goal is met the headline reports success and the line counts today's answers; goal
    // 0 with 1 answer also takes that form, in the singular.
    EXPECT_EQ(homeGoalLine(10, 10).headline, u"Tagesziel erreicht"_s);
    EXPECT_EQ(homeGoalLine(10, 10).line, u"10 Fragen heute beantwortet"_s);
    EXPECT_EQ(homeGoalLine(1, 0).line, u"1 Frage heute beantwortet"_s);
    // Below the goal the headline names the remainder: 10 - 9 = 1 in the singular, 10 - 0 = 10 in
    // the plural.
    EXPECT_EQ(homeGoalLine(9, 10).headline, u"Noch 1 Frage"_s);
    EXPECT_EQ(homeGoalLine(9, 10).line, u"bis zum Tagesziel"_s);
    EXPECT_EQ(homeGoalLine(0, 10).headline, u"Noch 10 Fragen"_s);
}

TEST(HomeHero, Greeting) {
    struct Case {
        QTime time;
        std::optional<qint64> away;
        QString greeting;
    };
    // The cases pin the boundaries: 10:59 is still morning, 11:00 and 17:59 get the neutral
    // greeting, and 18:00 is evening. An away value of 3 gives the welcome-back greeting, while 2,
    // 0 and no value leave the greeting to the time of day.
    const Case cases[] = {{QTime(6, 0), 3, u"Schön, dass du wieder da bist."_s},
                          {QTime(10, 59), 2, u"Guten Morgen."_s},
                          {QTime(11, 0), 2, u"Servus."_s},
                          {QTime(17, 59), std::nullopt, u"Servus."_s},
                          {QTime(18, 0), 0, u"Guten Abend."_s}};
    for (const Case &c : cases)
        EXPECT_EQ(homeGreeting(c.time, c.away), c.greeting) << c.time.toString().toStdString();
}

TEST(HomeHero, DateLineInCapitalsWithAustrianMonths) {
    // The date line is upper-cased with the weekday, a day without a leading zero and the Austrian
    // month name for January.
    EXPECT_EQ(homeDateLine(QDate(2026, 3, 14)), u"SAMSTAG, 14. MÄRZ"_s);
    EXPECT_EQ(homeDateLine(QDate(2027, 1, 4)), u"MONTAG, 4. JÄNNER"_s);
}

TEST(HomeExamStrip, Situations) {
    // Only today is set, so with no exam date the strip invites the learner to enter one.
    ExamPlanView view;
    view.today = QDate(2026, 3, 14);
    EXPECT_EQ(homeExamStrip(view, u"Zivilrecht"_s).title, u"Prüfungstermin eintragen"_s);
    EXPECT_EQ(homeExamStrip(view, u"Zivilrecht"_s).line, u"Lumora rechnet dir einen Lernplan aus"_s);
    // An exam on the same day gives the good-luck text, and an earlier date gives the "over"
    // title.
    view.examDate = QDate(2026, 3, 14);
    EXPECT_EQ(homeExamStrip(view, u"Zivilrecht"_s).spokenLabel(), u"Heute ist die Zivilrecht. Viel Erfolg!"_s);
    view.examDate = QDate(2026, 3, 1);
    EXPECT_EQ(homeExamStrip(view, u"Zivilrecht"_s).title, u"Der Prüfungstermin ist vorbei"_s);
    // One day before the exam the title uses the singular "Tag". Across these three plans, a third
    // field of 0 reads as everything mastered, a value as questions per study day, and no value
    // asks the learner to choose study days.
    view.examDate = QDate(2026, 3, 15);
    view.plan = StudyPlan{1, 1, 0};
    EXPECT_EQ(homeExamStrip(view, u"Zivilrecht"_s).title, u"Noch 1 Tag bis zur Zivilrecht"_s);
    EXPECT_EQ(homeExamStrip(view, u"Zivilrecht"_s).line, u"Lernplan: alles gefestigt"_s);
    view.plan = StudyPlan{12, 8, 1};
    EXPECT_EQ(homeExamStrip(view, u"Zivilrecht"_s).line, u"Lernplan: 1 Frage pro Lerntag"_s);
    view.plan = StudyPlan{12, 0, std::nullopt};
    EXPECT_EQ(homeExamStrip(view, u"Zivilrecht"_s).line, u"Lernplan: Lerntage wählen"_s);
}

TEST(HomeStatStrip, CellsAndSpokenLabels) {
    // Going by the outputs, these values give 3 answered of a goal of 10, a streak of 1, no
    // freezes, and 12 of 50 mastered in the named subject.
    HomeStatInput in{3, 10, 1, 0, 12, 50, u"Zivilrecht"_s};
    auto cells = homeStatCells(in);
    EXPECT_EQ(cells[0].spokenLabel, u"Tagesziel: 3 von 10 Fragen"_s);
    EXPECT_EQ(cells[0].suffix, u"/10"_s);
    EXPECT_EQ(cells[1].caption, u"Tag in Serie"_s);
    // With zero freezes the streak cell has no note, and its caption is singular for 1.
    EXPECT_TRUE(cells[1].note.isEmpty());
    EXPECT_EQ(cells[1].spokenLabel, u"Lernserie: 1 Tag. Lernkalender öffnen"_s);
    EXPECT_EQ(cells[2].spokenLabel, u"Gefestigt: 12 von 50 Fragen in Zivilrecht"_s);
    in.streak = 4;
    in.freezes = 2;
    cells = homeStatCells(in);
    EXPECT_EQ(cells[1].caption, u"Tage in Serie"_s);
    EXPECT_EQ(cells[1].note, u"2 Fristen auf Vorrat"_s);
    // A streak of 4 with 2 freezes makes the caption plural and adds a note. The spoken label
    // keeps the singular word for the freezes even at 2.
    EXPECT_EQ(cells[1].spokenLabel, u"Lernserie: 4 Tage, 2 Fristverlängerung auf Vorrat. Lernkalender öffnen"_s);
    // The rows give the same three figures as plain text, for the layout that shows rows instead
    // of cells.
    const auto rows = homeStatRows(in);
    EXPECT_EQ(rows[0].second, u"3 / 10"_s);
    EXPECT_EQ(rows[1].second, u"4 Tage"_s);
    EXPECT_EQ(rows[2].second, u"12 von 50"_s);
}

TEST(HomeTeaser, LineUntilEverythingIsMastered) {
    // In a first instance of 25 with stages 10, 10 and 5, 12 mastered lies in stage 2, which ends
    // at 20, so 20 - 12 = 8 questions remain.
    EXPECT_EQ(homeInstanzTeaser(Instanzenzug::compute(12, 100)).spokenLabel,
              u"Instanzenzug: Bezirksgericht, Etappe 2 von 3 · noch 8 Fragen bis Etappe 3"_s);
    EXPECT_EQ(homeInstanzTeaser(Instanzenzug::compute(100, 100)).line, u"alle Instanzen durchlaufen"_s);
    // An empty subject is not reported as finished; it shows stage 1 of 1 with 0 remaining.
    EXPECT_EQ(homeInstanzTeaser(Instanzenzug::compute(0, 0)).line, u"Etappe 1 von 1 · noch 0 Fragen bis zum Abschluss"_s);
}

// Builds an akte with stages 1 to 4, an optional final stage numbered 0 and one stamp row for each
// listed stage number; every row carries the same stamp time.
AkteOverview akte(const QString &id, QList<int> stamped, bool withFinal = true) {
    AkteOverview o;
    o.akte.id = id;
    for (int i = 1; i <= 4; ++i)
        o.akte.stages << AkteStage{i, {}, {}};
    if (withFinal)
        o.akte.finalStage = AkteStage{0, {}, {}};
    for (int stage : stamped) {
        db::AkteProgressRow row;
        row.akteId = id;
        row.stage = stage;
        row.stampedAt = Instant::fromUtc(2026, 3, 1, 8, 0, 0, 0, 0);
        o.progress.insert(stage, row);
    }
    return o;
}

// Training kind, nothing due and the daily round done: all three rows are present, the box row is
// muted, the daily row is marked correct, and the akten row invites stamp collecting.
TEST(HomeTodayRows, DoneDailyRoundAndNothingDue) {
    const auto rows = homeTodayRows(HomeAction::Kind::training, stats(0, true), {});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].spokenLabel(), u"Lernkartei, nichts fällig"_s);
    EXPECT_EQ(rows[0].tone, HomeTodayRow::Tone::muted);
    EXPECT_EQ(rows[1].spokenLabel(), u"Tagesrunde, heute erledigt"_s);
    EXPECT_EQ(rows[1].tone, HomeTodayRow::Tone::correct);
    EXPECT_EQ(rows[2].spokenLabel(), u"Aktenlauf, Stempel sammeln"_s);
}

TEST(HomeTodayRows, TheMainActionsOwnRowIsLeftOut) {
    // The kind passed in drops that action's own row, so the review kind starts with the daily
    // row. A weak count of 2 adds a mistakes row with "2 offen"; with 0 weak, no such row appears.
    const auto review = homeTodayRows(HomeAction::Kind::review, stats(4, false, 2), {});
    EXPECT_EQ(review[0].label, u"Tagesrunde"_s);
    EXPECT_EQ(review[0].value, u"5 Fragen"_s);
    EXPECT_EQ(review[1].spokenLabel(), u"Fehlertraining, 2 offen"_s);
    const auto daily = homeTodayRows(HomeAction::Kind::daily, stats(0, false), {});
    EXPECT_EQ(daily[0].label, u"Lernkartei"_s);
    EXPECT_EQ(daily[1].label, u"Aktenlauf"_s);
}

TEST(HomeTodayRows, AktenStatus) {
    // A stamp on stage 0 marks an akte finished, so the first unfinished one, b, is reported. Its
    // stage is the stamp count plus one (one stamp gives Etappe 2), out of 5 with the final stage
    // or 4 without it.
    EXPECT_EQ(homeAktenStatus({akte(u"a"_s, {0}), akte(u"b"_s, {2}), akte(u"c"_s, {1, 2})}), u"Akt 2 · Etappe 2/5"_s);
    EXPECT_EQ(homeAktenStatus({akte(u"a"_s, {0}), akte(u"b"_s, {1}, false)}), u"Akt 2 · Etappe 2/4"_s);
    EXPECT_EQ(homeAktenStatus({akte(u"a"_s, {0}), akte(u"b"_s, {0})}), u"alle Akten abgeschlossen"_s);
    // An unfinished akte with no stamps yields the invitation rather than "Etappe 1".
    EXPECT_EQ(homeAktenStatus({akte(u"a"_s, {0}), akte(u"b"_s, {})}), u"Stempel sammeln"_s);
}

TEST(HomeBanner, SingularAndPlural) {
    // Zero changed questions gives an empty string; 1 and 2 switch the noun and the verbs between
    // singular and plural.
    EXPECT_EQ(homeChangedBanner(0), QString());
    EXPECT_EQ(homeChangedBanner(1), u"1 Frage wurde inhaltlich aktualisiert und ist zur Wiederholung vorgemerkt."_s);
    EXPECT_EQ(homeChangedBanner(2), u"2 Fragen wurden inhaltlich aktualisiert und sind zur Wiederholung vorgemerkt."_s);
}

TEST(HomeFooter, NoticeCountAndDate) {
    // The footer joins the notice, the question count and the import date, the date passed through
    // formatIsoDate.
    EXPECT_EQ(homeFooter(u"Ohne Gewähr."_s, 202, u"2026-03-01"_s),
              u"Ohne Gewähr. Fragenbestand: 202 Fragen, importiert am "_s + formatIsoDate(u"2026-03-01"_s) + u"."_s);
}

} // namespace
