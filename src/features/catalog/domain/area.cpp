/*
 * Sums topic counts into section and area totals.
 */
#include "features/catalog/domain/area.h"

namespace lumora {

int Section::questionCount() const {
    int sum = 0;
    for (const Topic &t : topics)
        sum += t.questionCount;
    return sum;
}

int Section::playableCount() const {
    int sum = 0;
    for (const Topic &t : topics)
        sum += t.playableCount;
    return sum;
}

// Each total rests on the counts written in the catalog file, not on questions counted here.
int Area::questionCount() const {
    int sum = 0;
    for (const Section &s : sections)
        sum += s.questionCount();
    return sum;
}

} // namespace lumora
