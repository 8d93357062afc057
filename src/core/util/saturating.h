#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace lumora {

/// a + b, held at the limits of qint64 instead of wrapping around: sums of
/// stored amounts must never turn a large total into a negative one.
inline qint64 saturatingAdd(qint64 a, qint64 b) {
    qint64 out = 0;
    if (!__builtin_add_overflow(a, b, &out))
        return out;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

/// a − b, held at the limits of qint64 like `saturatingAdd`: how much a
/// price exceeds the coins must not wrap for a balance at the limit.
inline qint64 saturatingSub(qint64 a, qint64 b) {
    qint64 out = 0;
    if (!__builtin_sub_overflow(a, b, &out))
        return out;
    return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

/// The value within the range of int.
inline int clampToInt(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace lumora
