#include "core/time/clock.h"

#include <chrono>

namespace lumora {

Instant SystemClock::now() const {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // Stored instants carry milliseconds; sub-millisecond noise would only make
    // equal-looking times compare unequal.
    return Instant::fromMillis(us.count() / 1000);
}

} // namespace lumora
