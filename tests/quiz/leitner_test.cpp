/*
 * Checks Leitner::apply, which maps a stored box, answer instant, outcome and weak flag to a new
 * box and a due instant at a Vienna midnight expressed in UTC. A parameterised suite runs each
 * Step of the table as its own named test and compares box, due text and the UTC flag. A second
 * test feeds apply results into QuestionProgress::status to see how the status changes when the
 * due instant arrives.
 */
#include "features/quiz/domain/leitner.h"

#include "features/quiz/domain/question_progress.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// One row of the table: input box, answer time, outcome and weak flag, then expected box and due
// instant.
struct Step {
    const char *name;
    int box;
    Instant answeredAt;
    Outcome outcome;
    // Weak correct answers do not advance a box above 1, but box 0 still reaches box 1.
    bool weak;
    int newBox;
    // Due is the local midnight starting the day that lies an interval after the answer day, 1, 3,
    // 7, 14 or 30 days for new boxes 1 to 5; 25 March +7 is the start of 1 April, summer time, so
    // 31 March 22:00 UTC.
    Instant dueAt;
};

// Vienna is UTC+1 in winter and UTC+2 in summer; clocks go forward on
// 2026-03-29 and back on 2026-10-25, so those learning days last 23 and 25 hours.
const Step steps[] = {
    {"correctFromBox0GoesToBox1ForTomorrow", 0, Instant::fromUtc(2026, 3, 10, 12), Outcome::correct, false, 1,
     Instant::fromUtc(2026, 3, 10, 23)},
    {"weakCorrectFromBox0AlsoBox1", 0, Instant::fromUtc(2026, 3, 10, 12), Outcome::correct, true, 1,
     Instant::fromUtc(2026, 3, 10, 23)},
    {"weakCorrectKeepsBox3ForTomorrow", 3, Instant::fromUtc(2026, 3, 10, 12), Outcome::correct, true, 3,
     Instant::fromUtc(2026, 3, 10, 23)},
    {"box1To2IsThreeDaysAcrossSpringChange", 1, Instant::fromUtc(2026, 3, 28, 12), Outcome::correct, false, 2,
     Instant::fromUtc(2026, 3, 30, 22)},
    {"box2To3IsSevenDays", 2, Instant::fromUtc(2026, 3, 25, 12), Outcome::correct, false, 3,
     Instant::fromUtc(2026, 3, 31, 22)},
    {"box3To4IsFourteenDays", 3, Instant::fromUtc(2026, 3, 20, 10), Outcome::correct, false, 4,
     Instant::fromUtc(2026, 4, 2, 22)},
    {"box5StaysAndIsThirtyDaysAcrossAutumnChange", 5, Instant::fromUtc(2026, 10, 10, 10), Outcome::correct, false, 5,
     Instant::fromUtc(2026, 11, 8, 23)},
    {"box4To5IsThirtyDays", 4, Instant::fromUtc(2026, 6, 1, 10), Outcome::correct, false, 5,
     Instant::fromUtc(2026, 6, 30, 22)},
    {"damagedBoxAboveFiveStaysFive", 9, Instant::fromUtc(2026, 6, 1, 10), Outcome::correct, false, 5,
     Instant::fromUtc(2026, 6, 30, 22)},
    {"negativeBoxGivesBox1", -2, Instant::fromUtc(2026, 6, 1, 10), Outcome::correct, false, 1,
     Instant::fromUtc(2026, 6, 1, 22)},
    {"wrongInBox4BackToBox1", 4, Instant::fromUtc(2026, 6, 1, 10), Outcome::wrong, false, 1,
     Instant::fromUtc(2026, 6, 1, 22)},
    {"partialInBox4BackToBox1", 4, Instant::fromUtc(2026, 6, 1, 10), Outcome::partial, false, 1,
     Instant::fromUtc(2026, 6, 1, 22)},
    {"revealedInBox4BackToBox1", 4, Instant::fromUtc(2026, 6, 1, 10), Outcome::revealed, true, 1,
     Instant::fromUtc(2026, 6, 1, 22)},
    {"skippedInBox4BackToBox1", 4, Instant::fromUtc(2026, 6, 1, 10), Outcome::skipped, false, 1,
     Instant::fromUtc(2026, 6, 1, 22)},
    // 23:59 Vienna on the day before the spring change: due one minute later.
    {"lateEveningBeforeSpringChange", 2, Instant::fromUtc(2026, 3, 28, 22, 59), Outcome::wrong, false, 1,
     Instant::fromUtc(2026, 3, 28, 23)},
    // 00:01 Vienna on the 23-hour day: due at the next local midnight, 22:59 later.
    {"justAfterMidnightOnSpringChangeDay", 2, Instant::fromUtc(2026, 3, 28, 23, 1), Outcome::wrong, false, 1,
     Instant::fromUtc(2026, 3, 29, 22)},
    {"lateEveningBeforeAutumnChange", 2, Instant::fromUtc(2026, 10, 24, 21, 59), Outcome::wrong, false, 1,
     Instant::fromUtc(2026, 10, 24, 22)},
    // 00:01 Vienna on the 25-hour day.
    {"justAfterMidnightOnAutumnChangeDay", 2, Instant::fromUtc(2026, 10, 24, 22, 1), Outcome::wrong, false, 1,
     Instant::fromUtc(2026, 10, 25, 23)},
};

class LeitnerSteps : public ::testing::TestWithParam<Step> {};

TEST_P(LeitnerSteps, BoxAndViennaMidnight) {
    const Step &s = GetParam();
    // Boxes above 5 clamp to 5 and negative boxes act like box 0; any outcome but correct returns
    // to box 1.
    const LeitnerUpdate update = Leitner::apply(s.box, s.answeredAt, s.outcome, s.weak);
    EXPECT_EQ(update.box, s.newBox);
    // Compared as ISO text, so a failure prints readable instants.
    EXPECT_EQ(update.dueAt.toIsoText().toStdString(), s.dueAt.toIsoText().toStdString());
    // The due instant must be in UTC, not in Vienna local time.
    EXPECT_TRUE(update.dueAt.isUtc());
}

// Each row's name becomes the test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Table, LeitnerSteps, ::testing::ValuesIn(steps),
                         [](const ::testing::TestParamInfo<Step> &p) { return std::string(p.param.name); });

TEST(LeitnerProgress, StatusFollowsTheBoxesUntilTheDueMidnight) {
    // Box 3 → 4 with a correct answer: mastered until the due midnight, then due.
    const Instant answered = Instant::fromUtc(2026, 3, 20, 10);
    // From 20 March, box 4 is due at the start of 3 April, 14 days later.
    const LeitnerUpdate update = Leitner::apply(3, answered, Outcome::correct, false);
    QuestionProgress p;
    p.box = update.box;
    p.dueAt = update.dueAt;
    p.lastOutcome = Outcome::correct;
    p.lastAnsweredAt = answered;
    p.attempts = 4;
    p.correctCount = 4;
    // One second before the due instant the question counts as mastered; at the instant it is due.
    EXPECT_EQ(p.status(update.dueAt.addSecs(-1)), LearningStatus::mastered);
    EXPECT_EQ(p.status(update.dueAt), LearningStatus::due);

    // The same question answered with reservations keeps box 3 and stays unsure even when due.
    const LeitnerUpdate weak = Leitner::apply(3, answered, Outcome::correct, true);
    // A weak answer keeps box 3 and is due the next midnight.
    p.box = weak.box;
    p.dueAt = weak.dueAt;
    p.unsure = true;
    // The unsure flag wins over due: the status stays unsure at the due instant.
    EXPECT_EQ(p.status(weak.dueAt), LearningStatus::unsure);
    p.unsure = false;
    // Without the flag and before its due instant, box 3 reports learning rather than mastered.
    EXPECT_EQ(p.status(weak.dueAt.addSecs(-1)), LearningStatus::learning);
}

} // namespace
} // namespace lumora
