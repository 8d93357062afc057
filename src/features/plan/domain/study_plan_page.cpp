/*
 * Builds the study plan page's German texts and figures from an ExamPlanView: the countdown, the
 * date sheet and field, the picker bounds, the weekday toggles, the ledger, the adopt bar and the
 * result messages. Each function is a pure mapping from its inputs, with no shared state. The
 * picker and toggle helpers also return the values the page feeds back, such as a toggled weekday
 * list.
 */
#include "study_plan_page.h"

#include "core/design/format.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace lumora::study_plan_page {

namespace {
// Converts the count to plain decimal text.
QString n(qint64 value) { return QString::number(value); }
} // namespace

QString emptyTitle() { return u"Noch kein Fach gewählt"_s; }
QString emptyText() { return u"Wähle auf der Startseite, wofür du lernst. Dann rechnet Lumora deinen Lernplan aus."_s; }

// With a plan, only the day count, unit and spoken text are set. Without one there are three
// cases: no date, the exam is today, or otherwise the "vorbei" text. hasPlan stays false in all
// three.
Countdown countdown(const ExamPlanView &view) {
    Countdown out;
    if (view.plan) {
        const qint64 days = view.plan->daysLeft;
        out.hasPlan = true;
        out.days = n(days);
        out.unit = days == 1 ? u"TAG BIS ZUR PRÜFUNG"_s : u"TAGE BIS ZUR PRÜFUNG"_s;
        out.spoken = u"Noch "_s + n(days) + (days == 1 ? u" Tag"_s : u" Tage"_s) + u" bis zur Prüfung am "_s
                     + formatLongDate(view.examDate.value_or(QDate()));
        return out;
    }
    if (!view.examDate) {
        out.title = u"Noch kein Termin"_s;
        out.text = u"Trag deinen Prüfungstermin ein. Lumora verteilt die offenen Fragen auf deine Lerntage."_s;
    } else if (view.examToday()) {
        out.title = u"Heute ist die Prüfung."_s;
        out.text = u"Viel Erfolg! Kurz vorher helfen am ehesten ein paar Wiederholungen."_s;
    } else {
        out.title = u"Der Termin ist vorbei."_s;
        out.text = u"Trag den nächsten Termin ein, sobald du ihn kennst."_s;
    }
    out.spoken = out.title + u' ' + out.text;
    return out;
}

// A missing or invalid date gives the "TERMIN" / "?" placeholder, with no weekday or year.
DateSheet dateSheet(const std::optional<QDate> &date) {
    if (!date || !date->isValid())
        return {u"TERMIN"_s, u"?"_s, {}, {}};
    return {monthName(date->month()).toUpper(), n(date->day()), weekdayName(date->dayOfWeek()).toUpper(),
            n(date->year())};
}

QString dateFieldText(const std::optional<QDate> &date) {
    return date && date->isValid() ? formatLongDate(*date) : u"Termin wählen"_s;
}

QString dateFieldSpoken(const std::optional<QDate> &date) { return u"Prüfungstermin: "_s + dateFieldText(date); }

// The range runs from tomorrow to 31 December three years ahead. A stored date counts only if it
// is valid and not before tomorrow; otherwise the picker opens 30 days out.
PickerBounds pickerBounds(QDate today, const std::optional<QDate> &stored) {
    PickerBounds out;
    out.first = today.addDays(1);
    out.last = QDate(today.year() + 3, 12, 31);
    out.initial = stored && stored->isValid() && *stored >= out.first ? *stored : today.addDays(30);
    // A stored date beyond the last offered day opens on the last one.
    out.initial = std::min(out.initial, out.last);
    return out;
}

QStringList weekdayShortNames() {
    QStringList out;
    for (int day = 1; day <= 7; ++day)
        out << weekdayName(day).left(2);
    return out;
}

// The list is rebuilt by walking 1 … 7, so it comes out sorted, without duplicates, and without
// values outside that range. Toggling 5 on {3, 1} gives {1, 3, 5}.
QList<int> toggled(const QList<int> &weekdays, int day) {
    QList<int> out;
    const bool present = weekdays.contains(day);
    for (int d = 1; d <= 7; ++d)
        if (d == day ? !present : weekdays.contains(d))
            out << d;
    return out;
}

// A width of 400 gives floor(364 / 7) = 52. A width of 200 gives 23, which is raised to 36.
int toggleTileSize(qreal width) { return std::clamp(int(std::floor((width - 36) / 7)), 36, 60); }

// The closing case is picked in order: no plan, no per-day figure, nothing open, then the
// division. Because open is playable minus mastered, a negative value also lands in allDone.
Ledger ledger(const QString &subjectLabel, const ExamPlanView &view) {
    Ledger out;
    out.rows << LedgerRow{u"Fragen in der "_s + subjectLabel, n(view.playable), {}};
    out.rows << LedgerRow{u"davon schon gefestigt"_s, u"− "_s + n(view.mastered), u"correct"_s};
    if (view.plan)
        out.rows << LedgerRow{u"Lerntage bis zur Prüfung"_s, n(view.plan->studyDays), {}};
    const qint64 open = view.playable - view.mastered;
    if (!view.plan) {
        out.closing = u"none"_s;
        out.closingText = u"Mit einem Termin siehst du hier, wie viele Fragen pro Lerntag reichen."_s;
    } else if (!view.plan->perDay) {
        out.closing = u"noDay"_s;
        out.closingText = u"Wähle mindestens einen Lerntag."_s;
    } else if (open <= 0) {
        out.closing = u"allDone"_s;
        out.closingText = u"Alles gefestigt. Bis zur Prüfung hält dich die Lernkartei frisch."_s;
    } else {
        const qint64 days = view.plan->studyDays;
        out.closing = u"division"_s;
        out.division = n(open) + u" offen ÷ "_s + n(days) + (days == 1 ? u" Tag"_s : u" Tage"_s);
        out.perDay = n(*view.plan->perDay);
        out.perDayCaption = u"pro Lerntag"_s;
        out.spoken = n(open) + u" offene Fragen auf "_s + n(days) + u" Lerntage: "_s + out.perDay
                     + u" Fragen pro Lerntag"_s;
    }
    return out;
}

// Without a plan or per-day figure, perDay is 0, so the button stays disabled and shows no number.
// With perDay 15 and a goal of 20, it reads "(15)", is enabled, and notes the old goal of 20.
AdoptBar adoptBar(const ExamPlanView &view, int dailyGoal) {
    AdoptBar out;
    const qint64 perDay = view.plan && view.plan->perDay ? *view.plan->perDay : 0;
    out.label = perDay >= 1 ? u"Als Tagesziel übernehmen ("_s + n(perDay) + u')' : u"Als Tagesziel übernehmen"_s;
    out.enabled = perDay >= 1 && perDay != dailyGoal;
    if (perDay >= 1)
        out.perDay = perDay;
    out.note = perDay == dailyGoal ? u"Dein Tagesziel entspricht dem Plan."_s
                                   : u"Dein Tagesziel bisher: "_s + n(dailyGoal) + u" Fragen"_s;
    return out;
}

QString adoptedMessage(qint64 perDay) { return u"Tagesziel auf "_s + n(perDay) + u" Fragen gesetzt."_s; }

// The cause is appended after a space only when it is not empty.
QString writeFailedMessage(const QString &cause) {
    const QString text = u"Die Änderung konnte nicht gespeichert werden."_s;
    return cause.isEmpty() ? text : text + u' ' + cause;
}

} // namespace lumora::study_plan_page
