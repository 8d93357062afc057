/*
 * Builds the texts, day cells and sizes for the streak calendar page from a StreakCalendar. The
 * page's month navigation uses shownMonth and earliestMonth, which always return day 1 of a month.
 * monthGrid classifies each day against the stored marks and today, and gridMetrics sizes the
 * cells from the available width.
 */
#include "streak_page.h"

#include "core/design/format.h"
#include "features/progress/domain/day_keys.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora::streak_page {

namespace {

// Converts the count to plain decimal text.
QString n(qint64 value) { return QString::number(value); }

// Future and plain days have no spoken state, so the empty string tells the caller to add nothing.
QString stateLabel(DayState state) {
    switch (state) {
    case DayState::goal: return u"Tagesziel erreicht"_s;
    case DayState::frist: return u"Fristverlängerung eingesetzt"_s;
    case DayState::today: return u"heute"_s;
    case DayState::missed: return u"verpasst"_s;
    case DayState::future:
    case DayState::plain: break;
    }
    return {};
}

} // namespace

// With 7 answered and a goal of 20, remaining is 13, giving "noch 13". A goal of 0, or any count
// at or above the goal, gives the done sentence.
QString progressSentence(qint64 answeredToday, int dailyGoal) {
    const qint64 remaining = dailyGoal - answeredToday;
    if (remaining > 0)
        return u"Heute "_s + n(answeredToday) + u" von "_s + n(dailyGoal) + u" Fragen, noch "_s + n(remaining)
               + u" bis zum Stempel."_s;
    return u"Heute geschafft: Der Stempel ist gesetzt."_s;
}

// The singular label applies only at exactly 1. The best line is set only while the current streak
// is below the best, so a record streak shows none.
Head head(const StreakCalendar &calendar, qint64 answeredToday, int dailyGoal) {
    Head out;
    const bool one = calendar.current == 1;
    out.figure = n(calendar.current);
    out.label = one ? u"TAG IN SERIE"_s : u"TAGE IN SERIE"_s;
    out.progress = progressSentence(answeredToday, dailyGoal);
    if (calendar.current < calendar.best)
        out.best = u"Bestleistung: "_s + n(calendar.best) + (calendar.best == 1 ? u" Tag"_s : u" Tage"_s);
    out.spoken = n(calendar.current) + (one ? u" Tag in Serie. "_s : u" Tage in Serie. "_s) + out.progress;
    return out;
}

// Starting from day 1 keeps addMonths from clamping a day such as the 31st to a shorter month's
// end.
QDate shownMonth(QDate today, int offset) {
    // addMonths rolls over into the neighbouring years.
    return QDate(today.year(), today.month(), 1).addMonths(offset);
}

// An unparsable first key also falls back to shown.
QDate earliestMonth(const StreakCalendar &calendar, QDate shown) {
    if (calendar.marks.isEmpty())
        return shown;
    // Keys sort as text in date order, so the first key is the first goal day.
    const std::optional<QDate> first = tryParseDayKey(calendar.marks.firstKey());
    if (!first)
        return shown;
    return QDate(first->year(), first->month(), 1);
}

// Joins the month's name and the year with a space.
QString monthTitle(QDate month) { return monthName(month.month()) + u' ' + n(month.year()); }

// Qt numbers Monday 1, so a month starting on a Wednesday gets 2 leading blanks. A goal or frist
// mark wins even on today. Today without those marks gets the ring. Any other mark means missed.
// Unmarked later days are future, and unmarked earlier days stay plain.
MonthGrid monthGrid(QDate month, QDate today, const QMap<QString, DayMark> &marks) {
    MonthGrid grid;
    const QDate first(month.year(), month.month(), 1);
    grid.leadingBlanks = first.dayOfWeek() - 1;
    const QString name = monthName(first.month());
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const QDate date(first.year(), first.month(), day);
        const auto mark = marks.constFind(dayKeyOf(date));
        const bool marked = mark != marks.cend();
        DayCell cell;
        cell.day = day;
        if (marked && *mark == DayMark::goal)
            cell.state = DayState::goal;
        else if (marked && *mark == DayMark::frist)
            cell.state = DayState::frist;
        else if (date == today) {
            cell.state = DayState::today;
            // The ring is thinner when today carries a mark that is neither goal nor frist.
            cell.todayRing = marked ? 1.5 : 2.0;
        } else if (marked)
            cell.state = DayState::missed;
        else if (date > today)
            cell.state = DayState::future;
        const QString label = stateLabel(cell.state);
        // A day without a state label is spoken as just "3. März", without a trailing comma.
        cell.spoken = n(day) + u". "_s + name + (label.isEmpty() ? QString() : u", "_s + label);
        grid.days << cell;
    }
    return grid;
}

// The first two letters of each weekday name, uppercased, Monday first.
QStringList weekdayHeader() {
    QStringList out;
    for (int day = 1; day <= 7; ++day)
        out << weekdayName(day).left(2).toUpper();
    return out;
}

// A width of 350 gives cells of 50 and a disc of 44, clamped to 40, so the height is 46. A
// negative width counts as 0, which still gives a disc of 24.
GridMetrics gridMetrics(qreal width) {
    GridMetrics m;
    m.cellWidth = std::max<qreal>(0, width) / 7;
    m.disc = std::clamp<qreal>(m.cellWidth - 6, 24, 40);
    m.cellHeight = m.disc + 6;
    return m;
}

// The filled discs are clamped to 0 … maxFreezes, while the title prints the raw freeze count.
FristCard fristCard(const StreakCalendar &calendar) {
    FristCard card;
    card.kicker = u"FRISTVERLÄNGERUNG"_s;
    card.filled = std::clamp(calendar.freezes, 0, StreakCalendar::maxFreezes);
    card.title = n(calendar.freezes) + u" von 2 auf Vorrat"_s;
    card.explanation = u"Verpasst du einen Tag, springt eine Fristverlängerung ein und deine Serie bleibt. "
                       u"Für jede Woche mit 5 erreichten Tageszielen bekommst du eine dazu, höchstens 2 auf "
                       u"Vorrat. Fristverlängerungen kann man nicht kaufen."_s;
    // lastUsed stays empty unless a last freeze exists and its key parses as a date.
    if (calendar.lastFreeze)
        if (const std::optional<QDate> day = tryParseDayKey(*calendar.lastFreeze))
            card.lastUsed = u"Zuletzt eingesetzt am "_s + formatLongDate(*day);
    return card;
}

} // namespace lumora::streak_page
