/*
 * Turns the streak calendar from the home inputs into the properties of the streak page. rebuild
 * works out today from the learning calendar's day key at the session's ticker instant, then fills
 * the head, the month that lies _offset months from today's month, its day cells and the freeze
 * card. previousMonth and nextMonth move _offset only within its range, never above 0 and
 * backwards only while canGoBack holds. reshow rebuilds when inputs exist and emits changed in
 * either case, and clear resets everything except _offset.
 */
#include "streak_calendar_model.h"

#include "app/session/app_session.h"
#include "core/time/learning_calendar.h"
#include "features/plan/domain/streak_page.h"
#include "features/progress/domain/day_keys.h"
#include "home_inputs.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// Gives the strings of the days' "state" key; plain falls through to the return after the switch,
// as does any value outside the enum.
QString stateName(streak_page::DayState state) {
    using streak_page::DayState;
    switch (state) {
    case DayState::goal: return u"goal"_s;
    case DayState::frist: return u"frist"_s;
    case DayState::today: return u"today"_s;
    case DayState::missed: return u"missed"_s;
    case DayState::future: return u"future"_s;
    case DayState::plain: break;
    }
    return u"plain"_s;
}

} // namespace

StreakCalendarModel::StreakCalendarModel(QObject *parent) : DashboardViewModel(parent) {}

QString StreakCalendarModel::title() const { return u"Lernserie"_s; }
QString StreakCalendarModel::previousTip() const { return u"Voriger Monat"_s; }
QString StreakCalendarModel::nextTip() const { return u"Nächster Monat"_s; }
QStringList StreakCalendarModel::weekdayHeader() const { return streak_page::weekdayHeader(); }

QVariantList StreakCalendarModel::legend() const {
    return {QVariantMap{{u"label"_s, u"Tagesziel erreicht"_s}, {u"kind"_s, u"goal"_s}},
            QVariantMap{{u"label"_s, u"Fristverlängerung"_s}, {u"kind"_s, u"frist"_s}},
            QVariantMap{{u"label"_s, u"heute"_s}, {u"kind"_s, u"today"_s}}};
}

void StreakCalendarModel::previousMonth() {
    // _canGoBack is the result of the last rebuild, so once the shown month reaches the earliest
    // month streak_page reports, further clicks are ignored.
    if (!_canGoBack)
        return;
    --_offset;
    reshow();
}

void StreakCalendarModel::nextMonth() {
    // Offset 0 is the current month; refusing to go past it keeps the offset at 0 or below, so no
    // future month is ever shown.
    if (_offset >= 0)
        return;
    ++_offset;
    reshow();
}

void StreakCalendarModel::reshow() {
    if (inputs())
        rebuild();
    emit changed();
}

QVariantMap StreakCalendarModel::gridMetrics(qreal width) const {
    const streak_page::GridMetrics m = streak_page::gridMetrics(width);
    return {{u"cellWidth"_s, m.cellWidth}, {u"disc"_s, m.disc}, {u"cellHeight"_s, m.cellHeight}};
}

void StreakCalendarModel::back() {
    if (session())
        session()->router()->pop();
}

void StreakCalendarModel::rebuild() {
    const HomeInputs &in = *inputs();
    const StreakCalendar &calendar = in.streakCalendar();
    // Today is taken from the learning calendar's day key, not from the raw instant, so the shown
    // month and today's cell follow the learning day.
    const QDate today = parseDayKey(LearningCalendar::instance().dayKey(session()->nowTicker()->now()));

    const streak_page::Head head = streak_page::head(calendar, in.stats().answeredToday, in.stats().dailyGoal);
    // An absent best becomes an empty string, which the page treats as not shown.
    _head = {{u"figure"_s, head.figure},
             {u"label"_s, head.label},
             {u"progress"_s, head.progress},
             {u"best"_s, head.best.value_or(QString())},
             {u"spoken"_s, head.spoken}};

    const QDate shown = streak_page::shownMonth(today, _offset);
    _monthTitle = streak_page::monthTitle(shown);
    // Months are compared as dates: with the earliest month two months back, the current month
    // gives true, and after two previousMonth calls the comparison gives false, which stops
    // further paging.
    _canGoBack = shown > streak_page::earliestMonth(calendar, shown);
    const streak_page::MonthGrid grid = streak_page::monthGrid(shown, today, calendar.marks);
    _leadingBlanks = grid.leadingBlanks;
    _days.clear();
    for (const streak_page::DayCell &cell : grid.days)
        _days << QVariantMap{{u"day"_s, cell.day},
                             {u"state"_s, stateName(cell.state)},
                             {u"ring"_s, cell.todayRing},
                             {u"spoken"_s, cell.spoken}};

    const streak_page::FristCard card = streak_page::fristCard(calendar);
    _frist = {{u"kicker"_s, card.kicker},
              {u"title"_s, card.title},
              {u"filled"_s, card.filled},
              {u"explanation"_s, card.explanation},
              {u"lastUsed"_s, card.lastUsed.value_or(QString())}};
}

void StreakCalendarModel::clear() {
    _head.clear();
    _monthTitle.clear();
    // _offset is left as it is, so the learner keeps the month they paged to.
    _canGoBack = false;
    _leadingBlanks = 0;
    _days.clear();
    _frist.clear();
}

} // namespace lumora
