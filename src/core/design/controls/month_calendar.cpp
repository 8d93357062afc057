/*
 * Models a Monday-first six-week month grid for a date picker. The state is the shown year and
 * month, the selected date, today and an optional minimum and maximum. Every setter that changes
 * what a cell shows emits daysChanged, so QML rebuilds the 42 cell maps from days(). Month
 * navigation goes through setYearMonth, which normalises out-of-range months. Titles and labels
 * always use Austrian German, whatever the system locale.
 */
#include "month_calendar.h"

#include <QLocale>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {
QLocale austrian() { return QLocale(QLocale::German, QLocale::Austria); }
// Six Monday-start weeks cover any month; even a 31-day month starting on a Sunday fits in 6 rows.
constexpr int kCells = 42;
} // namespace

MonthCalendar::MonthCalendar(QObject *parent) : QObject(parent) {
    _today = QDate::currentDate();
    _year = _today.year();
    _month = _today.month();
}

void MonthCalendar::setSelectedDate(const QDate &date) {
    // Any invalid date clears the selection.
    const QDate value = date.isValid() ? date : QDate();
    if (value == _selected)
        return;
    _selected = value;
    // Selecting a date also moves the view to that date's month.
    if (value.isValid())
        setYearMonth(value.year(), value.month());
    emit selectedDateChanged();
    emit daysChanged();
}

void MonthCalendar::setToday(const QDate &date) {
    if (date == _today)
        return;
    _today = date;
    emit daysChanged();
}

QDate MonthCalendar::firstCell() const {
    const QDate first = firstOfMonth();
    // Steps back to the Monday on or before the first. Example: the first falls on a Wednesday
    // (dayOfWeek 3), so the grid starts 2 days earlier; on a Monday it starts on the first itself.
    return first.addDays(-(first.dayOfWeek() - Qt::Monday));
}

bool MonthCalendar::select(int index) {
    // Indices outside 0..41 and dates outside the range are rejected without changing anything.
    if (index < 0 || index >= kCells)
        return false;
    const QDate date = firstCell().addDays(index);
    if (!isSelectable(date))
        return false;
    setSelectedDate(date);
    return true;
}

void MonthCalendar::setYear(int year) { setYearMonth(year, _month); }

void MonthCalendar::setMonth(int month) { setYearMonth(_year, month); }

void MonthCalendar::setYearMonth(int year, int month) {
    // Month 0 is December of the year before, 13 January of the next, so
    // stepping needs no special case at the year's ends.
    const int index = year * 12 + (month - 1);
    // Floor division for negative indices. Example: year 2024, month 0 gives index 24287, so year
    // 2023, month 12; month 13 gives index 24300, so year 2025, month 1.
    const int y = index >= 0 ? index / 12 : (index - 11) / 12;
    const int m = index - y * 12 + 1;
    if (y == _year && m == _month)
        return;
    _year = y;
    _month = m;
    emit monthChanged();
    emit daysChanged();
}

void MonthCalendar::setMinimumDate(const QDate &date) {
    if (date == _minimum)
        return;
    _minimum = date;
    emit rangeChanged();
    emit daysChanged();
}

void MonthCalendar::setMaximumDate(const QDate &date) {
    if (date == _maximum)
        return;
    _maximum = date;
    emit rangeChanged();
    emit daysChanged();
}

QString MonthCalendar::title() const {
    // Uses the standalone month name, the form shown on its own in a title.
    return austrian().standaloneMonthName(_month, QLocale::LongFormat) % u' ' % QString::number(_year);
}

QStringList MonthCalendar::weekdayNames() const {
    const QLocale locale = austrian();
    QStringList names;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        names << locale.standaloneDayName(day, QLocale::ShortFormat).remove(u'.').left(2);
    return names;
}

QVariantList MonthCalendar::days() const {
    const QLocale locale = austrian();
    const QDate start = firstCell();
    QVariantList cells;
    cells.reserve(kCells);
    for (int i = 0; i < kCells; ++i) {
        const QDate date = start.addDays(i);
        // `inMonth` is false for the leading and trailing days from neighbouring months, which
        // still fill the grid.
        cells.append(QVariantMap{
            {u"date"_s, date},
            {u"day"_s, date.day()},
            {u"inMonth"_s, date.month() == _month},
            {u"enabled"_s, isSelectable(date)},
            {u"selected"_s, date == _selected},
            {u"today"_s, date == _today},
            {u"label"_s, locale.toString(date, u"dddd, d. MMMM yyyy"_s)},
        });
    }
    return cells;
}

bool MonthCalendar::isSelectable(const QDate &date) const {
    if (!date.isValid())
        return false;
    if (_minimum.isValid() && date < _minimum)
        return false;
    if (_maximum.isValid() && date > _maximum)
        return false;
    return true;
}

bool MonthCalendar::canGoBack() const {
    // Back is allowed while the last day of the previous month is not before the minimum. Example:
    // with a minimum of 15 March, April can go back and March cannot.
    return !_minimum.isValid() || firstOfMonth().addDays(-1) >= _minimum;
}

bool MonthCalendar::canGoForward() const {
    // Forward is allowed while the first of the next month is not after the maximum.
    return !_maximum.isValid() || firstOfMonth().addMonths(1) <= _maximum;
}

void MonthCalendar::previousMonth() {
    if (canGoBack())
        setYearMonth(_year, _month - 1);
}

void MonthCalendar::nextMonth() {
    if (canGoForward())
        setYearMonth(_year, _month + 1);
}

// Only moves the view; the selection is untouched, and an invalid date is ignored.
void MonthCalendar::showDate(const QDate &date) {
    if (date.isValid())
        setYearMonth(date.year(), date.month());
}

} // namespace lumora
