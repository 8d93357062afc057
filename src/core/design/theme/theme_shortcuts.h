#pragma once

#include "core/design/theme/theme.h"

namespace lumora {

/// The short ways from C++ view code to the tokens of the one theme,
/// named as screens ask for them.
class ThemeShortcuts {
public:
    explicit ThemeShortcuts(const Theme &theme) : _theme(theme) {}

    const ColorScheme &colors() const { return _theme.colors(); }
    const TypeScale &text() const { return _theme.text(); }
    const FeedbackColors &feedback() const { return _theme.feedback(); }
    const TypeScale &questionText() const { return _theme.questionText(); }
    bool isWide(qreal windowWidth) const { return _theme.isWide(windowWidth); }
    const Theme &theme() const { return _theme; }

private:
    const Theme &_theme;
};

} // namespace lumora
