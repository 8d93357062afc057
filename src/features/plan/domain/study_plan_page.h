#pragma once

#include "features/progress/domain/exam_plan_view.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora::study_plan_page {

QString emptyTitle();
QString emptyText();

/// The head beside the tear-off sheet: the days left while a plan exists,
/// else a title and a text.
struct Countdown {
    bool hasPlan = false;
    QString days;
    QString unit; ///< "TAG BIS ZUR PRÜFUNG" / "TAGE BIS ZUR PRÜFUNG"
    QString title;
    QString text;
    QString spoken;
};
Countdown countdown(const ExamPlanView &view);

/// The tear-off calendar sheet: "TERMIN" and "?" without a date.
struct DateSheet {
    QString band;
    QString day;
    QString weekday;
    QString year;
};
DateSheet dateSheet(const std::optional<QDate> &date);

/// The date field's text ("Termin wählen" without a date) and its spoken label.
QString dateFieldText(const std::optional<QDate> &date);
QString dateFieldSpoken(const std::optional<QDate> &date);

/// What the date picker may offer, in calendar days of the learning day:
/// from tomorrow to 31 December three years on, opening on the stored date
/// or, without a usable one, 30 days from today.
struct PickerBounds {
    QDate first;
    QDate initial;
    QDate last;
};
PickerBounds pickerBounds(QDate today, const std::optional<QDate> &stored);

/// "Mo" … "So" and "Montag" … "Sonntag" for the ISO weekdays 1 … 7.
QStringList weekdayShortNames();
/// The set with `day` removed when present, added when absent, in weekday order.
QList<int> toggled(const QList<int> &weekdays, int day);
/// ⌊(width − 36) / 7⌋ kept within 36 … 60.
int toggleTileSize(qreal width);

/// One row of the ledger; tone "correct" draws the value in the correct colour.
struct LedgerRow {
    QString label;
    QString value;
    QString tone;
};

/// The closing line: "none" (no plan), "noDay" (no study weekday), "allDone"
/// or "division".
struct Ledger {
    QList<LedgerRow> rows;
    QString closing;
    QString closingText;
    QString division; ///< "40 offen ÷ 8 Tage"
    QString perDay;
    QString perDayCaption;
    QString spoken;
};
Ledger ledger(const QString &subjectLabel, const ExamPlanView &view);

struct AdoptBar {
    QString label;
    bool enabled = false;
    QString note;
    std::optional<qint64> perDay; ///< the figure the button adopts
};
AdoptBar adoptBar(const ExamPlanView &view, int dailyGoal);
QString adoptedMessage(qint64 perDay);

/// The snack bar text after a settings write that did not land.
QString writeFailedMessage(const QString &cause);

} // namespace lumora::study_plan_page
