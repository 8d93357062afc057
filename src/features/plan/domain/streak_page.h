#pragma once

#include "features/progress/domain/streak_calendar.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace lumora::streak_page {

/// The big figure at the top and the lines beside it.
struct Head {
    QString figure;              ///< the current streak
    QString label;               ///< "TAG IN SERIE" / "TAGE IN SERIE"
    QString progress;            ///< today's progress towards the daily goal
    std::optional<QString> best; ///< only while the current streak is below the best
    QString spoken;
};
Head head(const StreakCalendar &calendar, qint64 answeredToday, int dailyGoal);

/// Compares the counts only, not whether the day's goal flag is stored.
QString progressSentence(qint64 answeredToday, int dailyGoal);

/// Day 1 of the month `offset` months from today's.
QDate shownMonth(QDate today, int offset);
/// Day 1 of the month of the first marked day; `shown` while nothing is marked.
QDate earliestMonth(const StreakCalendar &calendar, QDate shown);
/// "Jänner 2027".
QString monthTitle(QDate month);

/// How a day cell is drawn, first matching case wins.
enum class DayState { goal, frist, today, missed, future, plain };

struct DayCell {
    int day = 0;
    DayState state = DayState::plain;
    /// The ring around today: 2 without a mark, 1.5 on a missed day.
    qreal todayRing = 0;
    QString spoken; ///< "3. März, Tagesziel erreicht"
};

struct MonthGrid {
    int leadingBlanks = 0; ///< Monday first
    QList<DayCell> days;
};
MonthGrid monthGrid(QDate month, QDate today, const QMap<QString, DayMark> &marks);

/// The weekday header, Monday first ("MO" … "SO").
QStringList weekdayHeader();

/// A seventh of the width per cell, the disc 6 less, kept within 24 … 40.
struct GridMetrics {
    qreal cellWidth = 0;
    qreal disc = 0;
    qreal cellHeight = 0;
};
GridMetrics gridMetrics(qreal width);

struct FristCard {
    QString kicker;
    QString title;  ///< "1 von 2 auf Vorrat"
    int filled = 0; ///< discs drawn full, 0 … 2
    QString explanation;
    std::optional<QString> lastUsed; ///< "Zuletzt eingesetzt am …"
};
FristCard fristCard(const StreakCalendar &calendar);

} // namespace lumora::streak_page
