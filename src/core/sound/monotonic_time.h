#pragma once

#include <QtGlobal>

#include <chrono>

namespace lumora {

/// A clock that only moves forward, in microseconds from an arbitrary start.
/// The repeat guard of the effects measures with it, so a wall-clock jump
/// (a time sync, a zone change) can neither mute an effect nor let a burst through.
class MonotonicTime {
public:
    virtual ~MonotonicTime() = default;
    virtual qint64 nowMicros() const = 0;
};

/// The system's steady clock.
class SteadyMonotonicTime final : public MonotonicTime {
public:
    qint64 nowMicros() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

} // namespace lumora
