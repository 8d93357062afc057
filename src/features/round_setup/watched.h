#pragma once

#include "data/db/watch.h"

namespace lumora {

/// The watch's last result, or an empty value while the first one is still
/// on its way (a page may open before the session's queries have delivered).
template <class T>
const T &watched(const db::Watch<T> &watch) {
    static const T empty{};
    return watch.hasValue() ? watch.value() : empty;
}

} // namespace lumora
