#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace lumora {

/// The month grid of the date picker: six weeks from Monday to Sunday around
/// one month, with German (de_AT) month and weekday names and the range of
/// dates that may be picked. The picker only lays out what this gives it.
class MonthCalendar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY monthChanged)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY monthChanged)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate NOTIFY rangeChanged)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate NOTIFY rangeChanged)
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QDate today READ today WRITE setToday NOTIFY daysChanged)
    Q_PROPERTY(QString title READ title NOTIFY monthChanged)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)
    Q_PROPERTY(QVariantList days READ days NOTIFY daysChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY daysChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY daysChanged)

public:
    explicit MonthCalendar(QObject *parent = nullptr);

    int year() const { return _year; }
    void setYear(int year);
    /// 1 to 12; other values move into the neighbouring years.
    int month() const { return _month; }
    void setMonth(int month);
    QDate minimumDate() const { return _minimum; }
    void setMinimumDate(const QDate &date);
    QDate maximumDate() const { return _maximum; }
    void setMaximumDate(const QDate &date);

    QDate selectedDate() const { return _selected; }
    /// Selects `date` and shows its month; an invalid date clears the selection.
    void setSelectedDate(const QDate &date);
    /// The day marked as today; the system's date unless set.
    QDate today() const { return _today; }
    void setToday(const QDate &date);

    /// "März 2026".
    QString title() const;
    /// "Mo" to "So".
    QStringList weekdayNames() const;
    /// 42 cells, each a map with date, day (number), inMonth, enabled,
    /// selected, today and label (the date in words, for screen readers).
    QVariantList days() const;

    /// Whether the month before, or after, holds a date that may be picked.
    bool canGoBack() const;
    bool canGoForward() const;
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    /// Shows the month of `date`.
    Q_INVOKABLE void showDate(const QDate &date);
    /// Whether `date` is valid and within the range.
    Q_INVOKABLE bool isSelectable(const QDate &date) const;
    /// Selects the date of cell `index` when it may be picked; returns whether it was.
    Q_INVOKABLE bool select(int index);

signals:
    void monthChanged();
    void rangeChanged();
    void daysChanged();
    void selectedDateChanged();

private:
    void setYearMonth(int year, int month);
    QDate firstOfMonth() const { return QDate(_year, _month, 1); }
    QDate firstCell() const;

    int _year;
    int _month;
    QDate _minimum;
    QDate _maximum;
    QDate _selected;
    QDate _today;
};

} // namespace lumora
