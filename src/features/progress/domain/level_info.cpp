/*
 * Subtracts the level costs 100, 150, 200, … from the total until the rest falls short.
 */
#include "features/progress/domain/level_info.h"

#include <algorithm>

namespace lumora {

LevelInfo LevelInfo::fromTotal(qint64 total) {
    int level = 1;
    qint64 rest = std::max<qint64>(total, 0);
    while (rest >= xpNeededFor(level)) {
        rest -= xpNeededFor(level);
        ++level;
    }
    return {level, rest, xpNeededFor(level)};
}

} // namespace lumora
