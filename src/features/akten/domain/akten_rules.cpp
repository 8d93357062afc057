/*
 * Compares against 0.599999999, so 3 of 5 (exactly 0.6) passes.
 */
#include "features/akten/domain/akten_rules.h"

namespace lumora {

bool AktenRules::passed(int correct, int total) {
    if (total <= 0)
        return false;
    return double(correct) / double(total) >= 0.599999999;
}

} // namespace lumora
