#pragma once

#include "dashboard_view_model.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace lumora {

/// The streak calendar page: the head with today's progress, one month of
/// marked days the learner pages through (from the first goal day's month to
/// the current one), the legend and the freeze card. The month offset is the
/// page's only state; it stays relative to the current month when the
/// learning day moves on.
class StreakCalendarModel : public DashboardViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString previousTip READ previousTip CONSTANT)
    Q_PROPERTY(QString nextTip READ nextTip CONSTANT)
    Q_PROPERTY(QStringList weekdayHeader READ weekdayHeader CONSTANT)
    Q_PROPERTY(QVariantList legend READ legend CONSTANT)
    /// figure, label, progress, best (empty when not shown), spoken.
    Q_PROPERTY(QVariantMap head READ head NOTIFY changed)
    Q_PROPERTY(int monthOffset READ monthOffset NOTIFY changed)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    Q_PROPERTY(int leadingBlanks READ leadingBlanks NOTIFY changed)
    /// Each: day, state ("goal", "frist", "today", "missed", "future", "plain"), ring, spoken.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    /// kicker, title, filled, explanation, lastUsed (empty when never used).
    Q_PROPERTY(QVariantMap frist READ frist NOTIFY changed)
public:
    explicit StreakCalendarModel(QObject *parent = nullptr);

    QString title() const;
    QString previousTip() const;
    QString nextTip() const;
    QStringList weekdayHeader() const;
    QVariantList legend() const;
    QVariantMap head() const { return _head; }
    int monthOffset() const { return _offset; }
    QString monthTitle() const { return _monthTitle; }
    bool canGoBack() const { return _canGoBack; }
    bool canGoForward() const { return _offset < 0; }
    int leadingBlanks() const { return _leadingBlanks; }
    QVariantList days() const { return _days; }
    QVariantMap frist() const { return _frist; }

    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    /// cellWidth, disc and cellHeight of the grid for `width`.
    Q_INVOKABLE QVariantMap gridMetrics(qreal width) const;
    Q_INVOKABLE void back();

protected:
    void rebuild() override;
    void clear() override;

private:
    void reshow();

    int _offset = 0;
    QVariantMap _head;
    QString _monthTitle;
    bool _canGoBack = false;
    int _leadingBlanks = 0;
    QVariantList _days;
    QVariantMap _frist;
};

} // namespace lumora
