#pragma once

#include <QList>

#include <cstdint>
#include <utility>

namespace lumora {

/// Where the question picker draws its random numbers from. Injected, so tests
/// fix the sequence and rounds in the app differ.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A uniformly distributed integer in [0, bound); `bound` is at least 1.
    virtual std::uint64_t nextBelow(std::uint64_t bound) = 0;
};

/// A small, fast generator (SplitMix64) whose sequence depends on the seed
/// alone, so a seeded run gives the same rounds with every compiler and
/// standard library.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : _state(seed) {}
    /// A source seeded from the system's entropy: rounds are not reproducible.
    static SeededRandomSource unseeded();

    std::uint64_t nextBelow(std::uint64_t bound) override;

private:
    std::uint64_t next();

    std::uint64_t _state;
};

/// Uniform random permutation in place (Fisher–Yates), drawn from `random`.
template <typename T>
void shuffleInPlace(QList<T> &list, RandomSource &random) {
    for (qsizetype i = list.size() - 1; i > 0; --i) {
        const auto j = qsizetype(random.nextBelow(std::uint64_t(i) + 1));
        std::swap(list[i], list[j]);
    }
}

} // namespace lumora
