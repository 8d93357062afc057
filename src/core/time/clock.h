#pragma once

#include "core/time/instant.h"

namespace lumora {

/// The source of the current instant, always UTC. Injected everywhere so tests
/// can fix the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
};

/// The system's current time in UTC.
class SystemClock final : public Clock {
public:
    Instant now() const override;
};

} // namespace lumora
