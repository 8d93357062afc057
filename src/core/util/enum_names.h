#pragma once

#include <QStringView>

#include <initializer_list>
#include <optional>

namespace lumora {

/// The value among `values` whose stored name is `name` (names compare
/// exactly), or none. Enumerations are stored by name; this is the one way
/// they are read back.
template <class E, class Values, class NameOf>
std::optional<E> enumByName(const Values &values, NameOf nameOf, QStringView name) {
    for (const E value : values) {
        if (name == nameOf(value))
            return value;
    }
    return std::nullopt;
}

template <class E, class NameOf>
std::optional<E> enumByName(std::initializer_list<E> values, NameOf nameOf, QStringView name) {
    return enumByName<E, std::initializer_list<E>, NameOf>(values, nameOf, name);
}

} // namespace lumora
