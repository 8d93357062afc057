/*
 * Keeps a cached instant that a repeating timer refreshes from the clock and announces through
 * ticked.
 */
#include "app/session/now_ticker.h"

namespace lumora {

// The clock is read once here, so now() holds a value before the first timeout.
NowTicker::NowTicker(const Clock &clock, QObject *parent) : QObject(parent), _clock(clock), _now(clock.now()) {
    _timer.setInterval(kIntervalMs);
    connect(&_timer, &QTimer::timeout, this, &NowTicker::tick);
    _timer.start();
}

void NowTicker::tick() {
    _now = _clock.now();
    emit ticked();
}

} // namespace lumora
