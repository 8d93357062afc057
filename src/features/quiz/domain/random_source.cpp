#include "features/quiz/domain/random_source.h"

#include <QRandomGenerator>

namespace lumora {

SeededRandomSource SeededRandomSource::unseeded() {
    return SeededRandomSource(QRandomGenerator::system()->generate64());
}

std::uint64_t SeededRandomSource::next() {
    _state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t SeededRandomSource::nextBelow(std::uint64_t bound) {
    if (bound <= 1)
        return 0;
    // Rejection removes the modulo bias: draws from the incomplete top block
    // of the 64-bit range are thrown away.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x = next();
    while (x >= limit)
        x = next();
    return x % bound;
}

} // namespace lumora
