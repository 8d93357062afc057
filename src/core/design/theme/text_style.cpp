/*
 * Implements the style's family list and its helpers, which return changed copies and leave the
 * original style untouched.
 */
#include "core/design/theme/text_style.h"

namespace lumora {

QStringList TextStyle::families() const {
    QStringList list{family};
    list += fallbacks;
    return list;
}

TextStyle TextStyle::withSize(qreal size) const {
    TextStyle copy = *this;
    copy.pixelSize = size;
    return copy;
}

TextStyle TextStyle::withWeight(int value) const {
    TextStyle copy = *this;
    copy.weight = value;
    return copy;
}

} // namespace lumora
