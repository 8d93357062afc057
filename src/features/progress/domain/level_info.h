#pragma once

#include <QtGlobal>

namespace lumora {

/// The learner's level from the total XP, with the progress inside it.
/// Level L takes 50 × L + 50 XP, so level L begins at 25 × (L − 1) × (L + 2).
struct LevelInfo {
    int level = 1;
    qint64 xpIntoLevel = 0;   ///< 0 up to one below xpForLevel
    qint64 xpForLevel = 100;

    /// A negative total (which only a damaged ledger could give) counts as 0.
    static LevelInfo fromTotal(qint64 total);

    static qint64 xpNeededFor(int level) { return 50 * qint64(level) + 50; }

    friend bool operator==(const LevelInfo &, const LevelInfo &) = default;
};

} // namespace lumora
