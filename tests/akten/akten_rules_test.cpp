/*
 * Checks AktenRules::passed over a table: sixty percent passes (3 of 5, 6 of 10), 59 of 100 fails,
 * 599999999 of 1000000000 still passes within rounding, and a zero total never passes.
 */
#include "features/akten/domain/akten_rules.h"

#include <gtest/gtest.h>

using namespace lumora;

namespace {

TEST(AktenRulesPassed, sixtyPercentWithRoundingTolerance) {
    struct Case {
        int correct;
        int total;
        bool passed;
    };
    const Case cases[] = {
        {3, 5, true},  {5, 9, false}, {0, 0, false}, {6, 10, true},  {59, 100, false},
        {5, 8, true},  {8, 8, true},  {0, 8, false}, {3, 0, false},  {599999999, 1000000000, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AktenRules::passed(c.correct, c.total), c.passed) << c.correct << " of " << c.total;
}

} // namespace
