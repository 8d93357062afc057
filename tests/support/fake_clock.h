#pragma once

#include "core/time/clock.h"

namespace lumora::test {

/// A clock that stands still until a test moves it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(Instant start = Instant::fromUtc(2026, 5, 4, 8, 0)) : _now(start) {}
    Instant now() const override { return _now; }
    void set(Instant t) { _now = t; }
    void advanceMs(qint64 ms) { _now = _now.addMillis(ms); }

private:
    Instant _now;
};

} // namespace lumora::test
