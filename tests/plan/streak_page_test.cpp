/*
 * Tests the streak page's pure functions on hand-built StreakCalendar values, with no session or
 * database. They cover the head texts, the month grid's blanks and day states, paging limits, grid
 * metrics and the card for stored freezes.
 */
#include "features/plan/domain/streak_page.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::streak_page;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a calendar with only the current and best counts set and everything else at its default.
StreakCalendar calendar(int current, int best) {
    StreakCalendar c;
    c.current = current;
    c.best = best;
    return c;
}

TEST(StreakHead, DayWordsBestLineAndSpokenLabel) {
    struct Case {
        const char *name;
        int current, best;
        qint64 answered;
        int goal;
        QString label;
        QString best_;
        QString spoken;
    };
    // The label is singular only at 1, and the best line appears only when best exceeds current.
    // In the broken case 10 − 3 = 7 questions are still to go.
    const Case cases[] = {
        {"nothing yet", 0, 0, 0, 10, u"TAGE IN SERIE"_s, {},
         u"0 Tage in Serie. Heute 0 von 10 Fragen, noch 10 bis zum Stempel."_s},
        {"broken after one day", 0, 1, 3, 10, u"TAGE IN SERIE"_s, u"Bestleistung: 1 Tag"_s,
         u"0 Tage in Serie. Heute 3 von 10 Fragen, noch 7 bis zum Stempel."_s},
        {"one day, the best", 1, 1, 10, 10, u"TAG IN SERIE"_s, {},
         u"1 Tag in Serie. Heute geschafft: Der Stempel ist gesetzt."_s},
        {"one day below the best", 1, 5, 12, 10, u"TAG IN SERIE"_s, u"Bestleistung: 5 Tage"_s,
         u"1 Tag in Serie. Heute geschafft: Der Stempel ist gesetzt."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Head h = head(calendar(c.current, c.best), c.answered, c.goal);
        EXPECT_EQ(h.figure, QString::number(c.current));
        EXPECT_EQ(h.label, c.label);
        EXPECT_EQ(h.best.value_or(QString()), c.best_);
        EXPECT_EQ(h.spoken, c.spoken);
    }
}

TEST(StreakMonthGrid, BlanksBeforeDayOneAndDayCount) {
    struct Case {
        QDate month;
        int blanks;
        int days;
    };
    // Blanks are the first day's ISO weekday minus 1: Sunday gives 6, Monday 0, Tuesday 1. The
    // leap February has 29 cells.
    const Case cases[] = {
        {QDate(2026, 3, 1), 6, 31},  // a Sunday
        {QDate(2026, 6, 1), 0, 30},  // a Monday
        {QDate(2026, 2, 1), 6, 28},
        {QDate(2028, 2, 1), 1, 29},  // leap year, a Tuesday
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.month.toString(Qt::ISODate).toStdString());
        // Today and the empty marks do not affect the blanks or the day count.
        const MonthGrid grid = monthGrid(c.month, QDate(2026, 3, 14), {});
        EXPECT_EQ(grid.leadingBlanks, c.blanks);
        EXPECT_EQ(grid.days.size(), c.days);
    }
}

TEST(StreakMonthGrid, FirstMatchingStateWinsWithItsLabel) {
    const QDate today(2026, 3, 14);
    // A missed mark is also placed on today, to show that the today state takes precedence over
    // it.
    const QMap<QString, DayMark> marks{{u"2026-03-10"_s, DayMark::goal},
                                       {u"2026-03-11"_s, DayMark::frist},
                                       {u"2026-03-12"_s, DayMark::missed},
                                       {u"2026-03-14"_s, DayMark::missed}};
    const MonthGrid grid = monthGrid(QDate(2026, 3, 1), today, marks);
    struct Case {
        int day;
        DayState state;
        QString spoken;
        qreal ring;
    };
    const Case cases[] = {
        {10, DayState::goal, u"10. März, Tagesziel erreicht"_s, 0},
        {11, DayState::frist, u"11. März, Fristverlängerung eingesetzt"_s, 0},
        {12, DayState::missed, u"12. März, verpasst"_s, 0},
        {13, DayState::plain, u"13. März"_s, 0},
        // A missed mark on today still shows today, with the thinner ring.
        {14, DayState::today, u"14. März, heute"_s, 1.5},
        {15, DayState::future, u"15. März"_s, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day);
        // Cells are indexed from 0, so day d is at d − 1.
        const DayCell &cell = grid.days[c.day - 1];
        EXPECT_EQ(cell.state, c.state);
        EXPECT_EQ(cell.spoken, c.spoken);
        EXPECT_EQ(cell.todayRing, c.ring);
    }
    // Today without a mark gets the wide ring; a goal met today fills it.
    EXPECT_EQ(monthGrid(QDate(2026, 3, 1), today, {}).days[13].todayRing, 2.0);
    const MonthGrid met = monthGrid(QDate(2026, 3, 1), today, {{u"2026-03-14"_s, DayMark::goal}});
    EXPECT_EQ(met.days[13].state, DayState::goal);
    EXPECT_EQ(met.days[13].spoken, u"14. März, Tagesziel erreicht"_s);
}

TEST(StreakMonths, PagingStopsAtTheFirstGoalMonthAcrossTheYear) {
    const QDate today(2027, 1, 20);
    StreakCalendar c;
    c.marks.insert(u"2026-11-28"_s, DayMark::goal);
    c.marks.insert(u"2027-01-02"_s, DayMark::goal);
    EXPECT_EQ(monthTitle(shownMonth(today, 0)), u"Jänner 2027"_s);
    EXPECT_EQ(monthTitle(shownMonth(today, -1)), u"Dezember 2026"_s);
    EXPECT_EQ(monthTitle(shownMonth(today, -2)), u"November 2026"_s);
    // earliestMonth is the first day of the month of the earliest mark.
    EXPECT_EQ(earliestMonth(c, shownMonth(today, 0)), QDate(2026, 11, 1));
    // Going back is allowed while the shown month lies after the earliest one. At −2 the two are
    // equal, so paging stops.
    EXPECT_GT(shownMonth(today, -1), earliestMonth(c, shownMonth(today, -1)));
    EXPECT_FALSE(shownMonth(today, -2) > earliestMonth(c, shownMonth(today, -2)));
    // Without marks the shown month is the earliest: no way back.
    EXPECT_EQ(earliestMonth(StreakCalendar{}, shownMonth(today, 0)), QDate(2027, 1, 1));
}

TEST(StreakGrid, DiscStaysWithin24And40) {
    struct Case {
        qreal width, cell, disc;
    };
    // The cases fit cellWidth = width / 7 and disc = cellWidth − 6, held between 24 and 40. For
    // example, 280 gives 40 and 34, while 700 gives 100 and is capped at 40.
    const Case cases[] = {{140, 20, 24}, {280, 40, 34}, {700, 100, 40}, {0, 0, 24}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        const GridMetrics m = gridMetrics(c.width);
        EXPECT_DOUBLE_EQ(m.cellWidth, c.cell);
        EXPECT_DOUBLE_EQ(m.disc, c.disc);
        EXPECT_DOUBLE_EQ(m.cellHeight, c.disc + 6);
    }
    EXPECT_EQ(weekdayHeader(), (QStringList{u"MO"_s, u"DI"_s, u"MI"_s, u"DO"_s, u"FR"_s, u"SA"_s, u"SO"_s}));
}

TEST(StreakFristCard, StockAndLastUse) {
    // The title counts the stock out of 2, and without a lastFreeze there is no last-use line.
    for (int freezes : {0, 1, 2}) {
        StreakCalendar c;
        c.freezes = freezes;
        const FristCard card = fristCard(c);
        EXPECT_EQ(card.title, QString::number(freezes) + u" von 2 auf Vorrat"_s);
        EXPECT_EQ(card.filled, freezes);
        EXPECT_FALSE(card.lastUsed);
    }
    StreakCalendar used;
    used.lastFreeze = u"2026-03-11"_s;
    // The last use is written as a long date with its weekday.
    EXPECT_EQ(fristCard(used).lastUsed.value_or(QString()), u"Zuletzt eingesetzt am Mittwoch, 11. März 2026"_s);
}

} // namespace
