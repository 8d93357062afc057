#pragma once

#include "dashboard_view_model.h"

#include <QDate>
#include <QFuture>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <functional>

namespace lumora {

class AppSettings;

/// The study plan page of the chosen subject: the countdown, the exam date
/// with the bounds of its picker, the study weekdays, the plan ledger and the
/// daily goal the plan suggests. Every change goes through the settings
/// controller; a write that does not land is reported with `message`, and the
/// changed value is put back to what is stored.
class StudyPlanModel : public DashboardViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    /// dateSection, weekdaySection, remove, hint.
    Q_PROPERTY(QVariantMap labels READ labels CONSTANT)
    Q_PROPERTY(QString subjectLabel READ subjectLabel NOTIFY changed)
    /// hasPlan, days, unit, title, text, spoken.
    Q_PROPERTY(QVariantMap countdown READ countdown NOTIFY changed)
    /// band, day, weekday, year.
    Q_PROPERTY(QVariantMap sheet READ sheet NOTIFY changed)
    Q_PROPERTY(bool hasExamDate READ hasExamDate NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString dateSpoken READ dateSpoken NOTIFY changed)
    Q_PROPERTY(QDate pickerFirst READ pickerFirst NOTIFY changed)
    Q_PROPERTY(QDate pickerInitial READ pickerInitial NOTIFY changed)
    Q_PROPERTY(QDate pickerLast READ pickerLast NOTIFY changed)
    Q_PROPERTY(QDate today READ today NOTIFY changed)
    /// Each: day (1 … 7), label ("Mo"), name ("Montag"), selected.
    Q_PROPERTY(QVariantList weekdays READ weekdays NOTIFY changed)
    /// rows (label, value, tone), closing, closingText, division, perDay, perDayCaption, spoken.
    Q_PROPERTY(QVariantMap ledger READ ledger NOTIFY changed)
    /// label, enabled, note.
    Q_PROPERTY(QVariantMap adopt READ adopt NOTIFY changed)
public:
    static constexpr int kMessageMs = 4000;

    explicit StudyPlanModel(QObject *parent = nullptr);

    QString title() const;
    QString emptyTitle() const;
    QString emptyText() const;
    QVariantMap labels() const;
    QString subjectLabel() const { return _subjectLabel; }
    QVariantMap countdown() const { return _countdown; }
    QVariantMap sheet() const { return _sheet; }
    bool hasExamDate() const { return _hasExamDate; }
    QString dateText() const { return _dateText; }
    QString dateSpoken() const { return _dateSpoken; }
    QDate pickerFirst() const { return _pickerFirst; }
    QDate pickerInitial() const { return _pickerInitial; }
    QDate pickerLast() const { return _pickerLast; }
    QDate today() const { return _today; }
    QVariantList weekdays() const { return _weekdays; }
    QVariantMap ledger() const { return _ledger; }
    QVariantMap adopt() const { return _adopt; }

    /// Stores a picked exam date of the chosen subject; a date outside the
    /// picker's bounds is refused.
    Q_INVOKABLE void pickDate(const QDate &date);
    Q_INVOKABLE void removeDate();
    Q_INVOKABLE void toggleWeekday(int day);
    /// Takes the plan's questions per study day as the daily goal.
    Q_INVOKABLE void adoptPlan();
    Q_INVOKABLE int tileSize(qreal width) const;
    Q_INVOKABLE void back();

signals:
    /// A note for the snack bar.
    void message(const QString &text, int durationMs);

protected:
    void rebuild() override;
    void clear() override;

private:
    using Settings = std::function<AppSettings(const AppSettings &)>;
    /// Writes `apply`; when the write fails, says so and runs `restore` on
    /// the settings then current, which puts back what is stored.
    QFuture<void> write(const Settings &apply, const Settings &restore);

    QString _subjectLabel;
    QVariantMap _countdown;
    QVariantMap _sheet;
    bool _hasExamDate = false;
    QString _dateText;
    QString _dateSpoken;
    QDate _pickerFirst;
    QDate _pickerInitial;
    QDate _pickerLast;
    QDate _today;
    QVariantList _weekdays;
    QVariantMap _ledger;
    QVariantMap _adopt;
    qint64 _perDay = 0;
};

} // namespace lumora
