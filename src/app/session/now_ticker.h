#pragma once

#include "core/time/clock.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace lumora {

/// The current instant, refreshed every 60 seconds, so views of the learning
/// day and of due questions follow the clock without user action. Ticks count
/// from creation, not from minute boundaries.
class NowTicker : public QObject {
    Q_OBJECT
    Q_PROPERTY(QDateTime now READ nowDateTime NOTIFY ticked)
public:
    static constexpr int kIntervalMs = 60'000;

    explicit NowTicker(const Clock &clock, QObject *parent = nullptr);

    /// Never empty: the clock's time from the start.
    Instant now() const { return _now; }
    QDateTime nowDateTime() const { return _now.toDateTime(); }
    /// Reads the clock again (what the timer does).
    void tick();

signals:
    void ticked();

private:
    const Clock &_clock;
    Instant _now;
    QTimer _timer;
};

} // namespace lumora
