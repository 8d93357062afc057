#pragma once

#include <cstdint>
#include <initializer_list>

namespace lumora {

/// A set of values of a small enumeration (at most 32 values), kept as a bit
/// mask: the filter sets of the catalog query compare and copy for free.
template <typename E>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> values) {
        for (E v : values)
            _bits |= bit(v);
    }

    constexpr bool contains(E v) const { return (_bits & bit(v)) != 0; }
    constexpr bool isEmpty() const { return _bits == 0; }
    constexpr EnumSet inserted(E v) const { return fromBits(_bits | bit(v)); }
    constexpr EnumSet removed(E v) const { return fromBits(_bits & ~bit(v)); }
    constexpr EnumSet toggled(E v) const { return contains(v) ? removed(v) : inserted(v); }
    constexpr std::uint32_t bits() const { return _bits; }

    friend constexpr bool operator==(EnumSet, EnumSet) = default;

private:
    static constexpr std::uint32_t bit(E v) { return std::uint32_t{1} << static_cast<unsigned>(v); }
    static constexpr EnumSet fromBits(std::uint32_t b) {
        EnumSet s;
        s._bits = b;
        return s;
    }

    std::uint32_t _bits = 0;
};

} // namespace lumora
