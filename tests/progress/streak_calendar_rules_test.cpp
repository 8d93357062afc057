/*
 * Tests StreakCalendar's streak and freeze rules by turning day offsets into day keys and
 * comparing every field of the result with hand-traced expectations. Each helper goes through
 * LearningCalendar::shiftDayKey, so expected keys follow the same calendar arithmetic the walk
 * uses. The parameterised table covers empty input, order and duplicates, freezes earned per
 * Monday-based week, frist and missed marks on gaps, and broken streaks. Separate tests feed daily
 * stat rows through fromDailyStats and streaks, step across clock changes, and pass compute a
 * shift function that does not advance.
 */
#include "features/progress/domain/streak_calendar.h"

#include "core/time/learning_calendar.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// Offsets count days from Monday 1 June 2026, so offset 0, 7, 14 … are Mondays.
QString day(int offset) {
    // Offset 0 is the Monday key itself, and offset 7 is the following Monday.
    return LearningCalendar::shiftDayKey(u"2026-06-01", offset);
}

// Keeps the given order and any repeats, so a case such as anyOrderAndDuplicates can hand compute
// unsorted, doubled keys.
QStringList days(std::initializer_list<int> offsets) {
    QStringList keys;
    for (int offset : offsets)
        keys.append(day(offset));
    return keys;
}

// Both ends are inclusive: dayRange(0, 6) yields seven keys, Monday to Sunday. It yields none when
// first > last.
QStringList dayRange(int first, int last) {
    QStringList keys;
    for (int offset = first; offset <= last; ++offset)
        keys.append(day(offset));
    return keys;
}

// QMap::insert replaces the value of an existing key, so a later pair for the same offset wins.
QMap<QString, DayMark> marks(std::initializer_list<std::pair<int, DayMark>> entries) {
    QMap<QString, DayMark> result;
    for (const auto &[offset, mark] : entries)
        result.insert(day(offset), mark);
    return result;
}

// Inclusive like dayRange: goalMarks(0, 4) marks five days as goal.
QMap<QString, DayMark> goalMarks(int first, int last) {
    QMap<QString, DayMark> result;
    for (int offset = first; offset <= last; ++offset)
        result.insert(day(offset), DayMark::goal);
    return result;
}

// Gives compute the calendar's own day step. The last test in this file passes a different step
// function to show that compute moves between days only through the function it is given.
StreakCalendar computeWithCalendarShift(const QStringList &goals, const QString &today) {
    return StreakCalendar::compute(goals, today,
                                   [](QStringView key, int n) { return LearningCalendar::shiftDayKey(key, n); });
}

// today is an offset, not a key. expected is brace-initialised in the field order marks, current,
// best, freezes, lastFreeze, and an empty {} leaves it at StreakCalendar's defaults.
struct StreakCase {
    const char *name;
    QStringList goals;
    int today;
    StreakCalendar expected;
};

// Takes a by value so neither argument is changed. On a shared key, b's mark overrides a's.
QMap<QString, DayMark> unite(QMap<QString, DayMark> a, const QMap<QString, DayMark> &b) {
    a.insert(b);
    return a;
}

class StreakCalendarCases : public testing::TestWithParam<StreakCase> {};

// Each field is checked on its own, so a failure names the field that differs.
TEST_P(StreakCalendarCases, matchesTheWalk) {
    const StreakCase &c = GetParam();
    const StreakCalendar actual = computeWithCalendarShift(c.goals, day(c.today));
    EXPECT_EQ(actual.marks, c.expected.marks);
    EXPECT_EQ(actual.current, c.expected.current);
    EXPECT_EQ(actual.best, c.expected.best);
    EXPECT_EQ(actual.freezes, c.expected.freezes);
    EXPECT_EQ(actual.lastFreeze, c.expected.lastFreeze);
}

// The lambda turns each case's name into its gtest name, so names must stay unique and contain
// only letters, digits and underscores. Trace of workedExample: goals on offsets 0 to 4 give five
// goal days in the week and earn a freeze. Saturday (5) is missing, so the freeze is used there:
// the day is marked frist, lastFreeze is day(5), and the stock drops back to 0. Sunday (6)
// continues the streak, so current is 5 + 1 = 6. The frist day itself does not count, and today
// (7) has no goal yet, so it is left unmarked and the streak is not broken.
INSTANTIATE_TEST_SUITE_P(
    Rules, StreakCalendarCases,
    testing::Values(
        StreakCase{"noGoalDay", {}, 7, {}},
        StreakCase{"onlyGoalDaysAfterToday", days({8, 9}), 7, {}},
        StreakCase{"singleGoalDayToday", days({3}), 3, {marks({{3, DayMark::goal}}), 1, 1, 0, std::nullopt}},
        StreakCase{"todayNotYetMetKeepsStreak", days({0, 1, 2}), 3, {goalMarks(0, 2), 3, 3, 0, std::nullopt}},
        StreakCase{"anyOrderAndDuplicates", days({2, 0, 1, 0}), 3, {goalMarks(0, 2), 3, 3, 0, std::nullopt}},
        // Monday 1 to Sunday 7 with Saturday missing, today Monday 8 without goal.
        StreakCase{"workedExample",
                   days({0, 1, 2, 3, 4, 6}),
                   7,
                   {unite(goalMarks(0, 4), marks({{5, DayMark::frist}, {6, DayMark::goal}})), 6, 6, 0, day(5)}},
        StreakCase{"fullWeekEarnsOneFreeze", dayRange(0, 6), 7, {goalMarks(0, 6), 7, 7, 1, std::nullopt}},
        StreakCase{"twoFullWeeksEarnTwo", dayRange(0, 13), 14, {goalMarks(0, 13), 14, 14, 2, std::nullopt}},
        StreakCase{"thirdFullWeekKeepsStockAtTwo", dayRange(0, 20), 21, {goalMarks(0, 20), 21, 21, 2, std::nullopt}},
        // Only the first gap day is marked; the freeze earned the next week stays in stock.
        StreakCase{"gapWithoutFreezeBreaksStreak",
                   dayRange(0, 2) + dayRange(7, 11),
                   12,
                   {unite(unite(goalMarks(0, 2), marks({{3, DayMark::missed}})), goalMarks(7, 11)), 5, 5, 1,
                    std::nullopt}},
        StreakCase{"twoGapDaysWithOneFreeze",
                   dayRange(0, 4),
                   7,
                   {unite(goalMarks(0, 4), marks({{5, DayMark::frist}, {6, DayMark::missed}})), 0, 5, 0, day(5)}},
        StreakCase{"todayAsFifthGoalDayEarnsFreeze", dayRange(0, 3) + days({4}), 4,
                   {goalMarks(0, 4), 5, 5, 1, std::nullopt}},
        // Thursday to Sunday, then today a Monday: the new week has no goal day before today.
        StreakCase{"todayMondayEarnsNoFreeze", dayRange(3, 7), 7, {goalMarks(3, 7), 5, 5, 0, std::nullopt}},
        StreakCase{"goalDayAfterABreakStartsAgain",
                   dayRange(0, 4) + days({14}),
                   15,
                   {unite(goalMarks(0, 4), marks({{5, DayMark::frist}, {6, DayMark::missed}, {14, DayMark::goal}})),
                    1, 5, 0, day(5)}}),
    [](const testing::TestParamInfo<StreakCase> &param) { return std::string(param.param.name); });

} // namespace

namespace {

// answered is fixed, so only dayKey and goalMet differ between rows.
db::DailyStatRow statRow(const QString &key, bool goalMet) {
    db::DailyStatRow row;
    row.dayKey = key;
    row.goalMet = goalMet;
    row.answered = 20;
    return row;
}

// Day 1 has a row whose goal was not met, so it becomes missed and splits the goal days into runs
// of 1 and 2. That gives current 2 and best 2. The row with an unparsable key adds no mark.
TEST(StreakCalendarFromDailyStats, usesOnlyGoalDaysAndSkipsKeysThatNameNoDate) {
    const QList<db::DailyStatRow> rows{statRow(day(0), true), statRow(day(1), false), statRow(day(2), true),
                                       statRow(day(3), true), statRow(u"kein-tag-x"_s, true)};
    const StreakCalendar calendar = StreakCalendar::fromDailyStats(rows, day(3));
    EXPECT_EQ(calendar.marks, unite(marks({{0, DayMark::goal}, {1, DayMark::missed}}), goalMarks(2, 3)));
    EXPECT_EQ(StreakCalendar::streaks(rows, day(3)), std::make_pair(2, 2));
}

TEST(StreakCalendarFromDailyStats, walksAcrossTheClockChangesDayByDay) {
    // The clocks change on 29 March and 25 October 2026 in Vienna.
    QList<db::DailyStatRow> rows;
    // Each start key lies just before a clock change. Five consecutive goal days followed by today
    // as the sixth day must still count as one unbroken run of 5.
    for (const QString &from : {u"2026-03-27"_s, u"2026-10-23"_s}) {
        rows.clear();
        for (int i = 0; i < 5; ++i)
            rows.append(statRow(LearningCalendar::shiftDayKey(from, i), true));
        // Streaming from names which start key failed.
        EXPECT_EQ(StreakCalendar::streaks(rows, LearningCalendar::shiftDayKey(from, 5)), std::make_pair(5, 5)) << from.toStdString();
    }
}

// The step function returns its input, so the walk never gets past day 0. Only day 0 is marked,
// and current is 1. Day 1 is never reached, and the loop does not spin.
TEST(StreakCalendarCompute, aShiftThatDoesNotMoveForwardEndsTheWalk) {
    const StreakCalendar calendar =
        StreakCalendar::compute(days({0, 1}), day(3), [](QStringView key, int) { return key.toString(); });
    EXPECT_EQ(calendar.marks, marks({{0, DayMark::goal}}));
    EXPECT_EQ(calendar.current, 1);
}

} // namespace
