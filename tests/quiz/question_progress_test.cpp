/*
 * Checks how QuestionProgress decides, at one fixed instant, whether a question is due and which
 * LearningStatus it reports, and then checks status labels and outcome parsing. Each table row is
 * built by make, which sets the fields the rows vary. The parameterized suite names each generated
 * test after its row, so a failing case can be found by that name.
 */
#include "features/quiz/domain/question_progress.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;

// A fixed reference instant keeps the due comparisons independent of the wall clock, and rows
// place their due times relative to it with addSecs.
const Instant now = Instant::fromUtc(2025, 3, 14, 9, 0);

// One table row holds the progress record and the isDue and status results expected at now.
struct Case {
    const char *name;
    QuestionProgress progress;
    bool due;
    LearningStatus status;
};

// unsure and solutionChanged default to false, so most rows give only attempts, box, last outcome
// and due time.
QuestionProgress make(int attempts, int box, std::optional<Outcome> last, std::optional<Instant> dueAt,
                      bool unsure = false, bool changed = false) {
    QuestionProgress p;
    p.attempts = attempts;
    p.box = box;
    p.lastOutcome = last;
    p.dueAt = dueAt;
    p.unsure = unsure;
    p.solutionChanged = changed;
    return p;
}

// What the rows pin down: with zero attempts the question stays unanswered even with a past due
// time. A due time equal to now counts as due, while one second later does not. A wrong, partial
// or skipped outcome reports wrong even while due. The unsure flag or a revealed outcome reports
// unsure even in box 5. A changed solution makes an answered question due at once despite a due
// time a day ahead, but not one with no attempts.
const Case cases[] = {
    {"neverAnswered", QuestionProgress{}, false, LearningStatus::unanswered},
    {"neverAnsweredButDueTimeSet", make(0, 0, std::nullopt, now.addSecs(-10)), false, LearningStatus::unanswered},
    {"dueExactlyNow", make(1, 2, Outcome::correct, now), true, LearningStatus::due},
    {"dueOneSecondLater", make(1, 2, Outcome::correct, now.addSecs(1)), false, LearningStatus::learning},
    {"noDueTime", make(3, 3, Outcome::correct, std::nullopt), false, LearningStatus::learning},
    {"masteredInBox4", make(4, 4, Outcome::correct, now.addSecs(86400)), false, LearningStatus::mastered},
    {"wrongEvenWhileDue", make(2, 1, Outcome::wrong, now.addSecs(-1)), true, LearningStatus::wrong},
    {"partialCountsAsWrong", make(2, 1, Outcome::partial, now.addSecs(60)), false, LearningStatus::wrong},
    {"skippedCountsAsWrong", make(2, 1, Outcome::skipped, now.addSecs(60)), false, LearningStatus::wrong},
    {"unsureEvenInBox5", make(9, 5, Outcome::correct, now.addSecs(60), true), false, LearningStatus::unsure},
    {"revealedIsUnsure", make(1, 1, Outcome::revealed, now.addSecs(60)), false, LearningStatus::unsure},
    {"changedSolutionIsDueAtOnce", make(5, 0, Outcome::correct, now.addSecs(86400), false, true), true,
     LearningStatus::due},
    {"changedSolutionButWrongFirst", make(5, 0, Outcome::wrong, now.addSecs(86400), false, true), true,
     LearningStatus::wrong},
    {"changedAfterResetIsNotDue", make(0, 0, std::nullopt, std::nullopt, false, true), false,
     LearningStatus::learning},
};

class ProgressStatus : public ::testing::TestWithParam<Case> {};

TEST_P(ProgressStatus, DueAndStatus) {
    const Case &c = GetParam();
    // Both isDue and status are evaluated at the same instant, so each row checks one consistent
    // moment.
    EXPECT_EQ(c.progress.isDue(now), c.due);
    EXPECT_EQ(c.progress.status(now), c.status);
}

// The fourth argument turns each row's name into the test name, so names must stay unique and
// valid as test identifiers.
INSTANTIATE_TEST_SUITE_P(Table, ProgressStatus, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &p) { return std::string(p.param.name); });

// parseOutcome matches exact lowercase names, so "Correct" gives an empty optional rather than an
// exception.
TEST(LearningStatus, LabelsAndOutcomeNames) {
    EXPECT_EQ(learningStatusLabel(LearningStatus::due), u"Wiederholung fällig"_s);
    EXPECT_EQ(learningStatusLabel(LearningStatus::learning), u"In der Lernkartei"_s);
    EXPECT_EQ(learningStatusLabel(LearningStatus::wrong), u"Falsch beantwortet"_s);
    EXPECT_EQ(parseOutcome(u"revealed"_s), Outcome::revealed);
    EXPECT_FALSE(parseOutcome(u"Correct"_s).has_value());
}

} // namespace
} // namespace lumora
