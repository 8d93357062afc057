/*
 * Passes each of the three QML-callable functions straight to the matching InlineMarkup function,
 * adding no logic of its own.
 */
#include "features/catalog/ui/markup_formatter.h"

#include "features/catalog/domain/inline_markup.h"

namespace lumora {

bool MarkupFormatter::hasMarkup(const QString &text) {
    return InlineMarkup::hasMarkup(text);
}

QString MarkupFormatter::styledText(const QString &text) {
    return InlineMarkup::toStyledText(text);
}

QString MarkupFormatter::plain(const QString &text) {
    return InlineMarkup::plain(text);
}

} // namespace lumora
