/*
 * Exercises MonthCalendar as a plain C++ object, without QML. It covers German month and weekday
 * names, a 42-cell grid that starts on Monday, month steps across year ends, and how minimum and
 * maximum dates limit both selection and navigation. Each entry of days() is a QVariantMap with
 * keys such as date, inMonth, label and selected.
 */
#include "month_calendar.h"

#include <QVariantMap>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// Converts one grid entry to a map. The index must lie in 0 to 41.
QVariantMap cell(const MonthCalendar &calendar, int index) {
    return calendar.days().at(index).toMap();
}

TEST(MonthCalendar, GermanNamesAndAGridFromMonday) {
    MonthCalendar calendar;
    calendar.setYear(2026);
    calendar.setMonth(3);
    EXPECT_EQ(calendar.title(), u"März 2026"_s);
    EXPECT_EQ(calendar.weekdayNames(), (QStringList{u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s, u"Sa"_s, u"So"_s}));

    const QVariantList days = calendar.days();
    // Six weeks of seven days, always starting on a Monday.
    ASSERT_EQ(days.size(), 42);
    // 1 March 2026 is a Sunday: the grid starts on Monday 23 February.
    EXPECT_EQ(cell(calendar, 0).value(u"date"_s).toDate(), QDate(2026, 2, 23));
    EXPECT_FALSE(cell(calendar, 0).value(u"inMonth"_s).toBool());
    // Index 6 is the Sunday column of the first week.
    EXPECT_EQ(cell(calendar, 6).value(u"date"_s).toDate(), QDate(2026, 3, 1));
    EXPECT_TRUE(cell(calendar, 6).value(u"inMonth"_s).toBool());
    EXPECT_EQ(cell(calendar, 6).value(u"label"_s).toString(), u"Sonntag, 1. März 2026"_s);
}

TEST(MonthCalendar, MonthsStepAcrossYearEnds) {
    MonthCalendar calendar;
    calendar.setYear(2026);
    calendar.setMonth(1);
    calendar.previousMonth();
    EXPECT_EQ(calendar.year(), 2025);
    EXPECT_EQ(calendar.month(), 12);
    calendar.nextMonth();
    // From December 2025, nextMonth gives January 2026, and setMonth(13) then rolls over to
    // January 2027.
    calendar.setMonth(13);
    EXPECT_EQ(calendar.year(), 2027);
    EXPECT_EQ(calendar.month(), 1);
}

TEST(MonthCalendar, RangeLimitsPicksAndMonthSteps) {
    MonthCalendar calendar;
    calendar.setMinimumDate(QDate(2026, 3, 10));
    calendar.setMaximumDate(QDate(2026, 4, 5));
    // Shows March 2026; the minimum falls in March and the maximum in April.
    calendar.showDate(QDate(2026, 3, 14));

    EXPECT_FALSE(calendar.canGoBack());
    EXPECT_TRUE(calendar.canGoForward());
    // Cell 6 is 1 March, so index 6 + 8 is 9 March, one day before the minimum.
    EXPECT_FALSE(calendar.select(6 + 8));  // 9 March, before the minimum
    EXPECT_FALSE(calendar.selectedDate().isValid());
    EXPECT_TRUE(calendar.select(6 + 9));  // 10 March
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 3, 10));
    EXPECT_TRUE(cell(calendar, 15).value(u"selected"_s).toBool());
    // 42 is one past the last cell and must be refused.
    EXPECT_FALSE(calendar.select(42));

    calendar.nextMonth();
    EXPECT_EQ(calendar.month(), 4);
    EXPECT_FALSE(calendar.canGoForward());
    calendar.nextMonth();
    // The maximum date is in April, so a further step is refused and the month stays.
    EXPECT_EQ(calendar.month(), 4);
    EXPECT_FALSE(calendar.isSelectable(QDate(2026, 4, 6)));
    EXPECT_TRUE(calendar.isSelectable(QDate(2026, 4, 5)));
}

} // namespace
} // namespace lumora
