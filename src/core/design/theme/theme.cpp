/*
 * Holds the app's design tokens and animates a change between the light and dark variants. setMode
 * and setSystemDark both end in updateVariant, which works out the effective variant. When that
 * variant changes, updateVariant saves the on-screen palette in _from, puts the target in _to,
 * sets progress to 0 and emits transitionStarted. The UI then drives setTransitionProgress, which
 * blends _from toward _to into _shown. With reduced motion the target is shown at once. The text
 * scale and the reduced-motion flag are separate settings, each with its own change signal.
 */
#include "core/design/theme/theme.h"

#include <algorithm>
#include <cmath>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

Theme::Theme(QObject *parent)
    : QObject(parent),
      _from(ThemePalette::light()),
      _to(_from),
      _shown(_from),
      _text(TypeScale::interfaceScale()),
      _questionText(TypeScale::questionScale()),
      _metrics(ComponentMetrics::standard()) {}

void Theme::setMode(Mode mode) {
    if (mode == _mode)
        return;
    _mode = mode;
    emit modeChanged();
    // modeChanged can fire without darkChanged, for example when switching from System to Light
    // while the platform is light.
    updateVariant();
}

Theme::Mode Theme::modeFromName(const QString &name) {
    if (name == u"light"_s)
        return Mode::Light;
    if (name == u"dark"_s)
        return Mode::Dark;
    // Any unknown name, including an empty one, maps to System.
    return Mode::System;
}

void Theme::setModeName(const QString &name) {
    setMode(modeFromName(name));
}

void Theme::setSystemDark(bool dark) {
    if (dark == _systemDark)
        return;
    _systemDark = dark;
    emit systemDarkChanged();
    updateVariant();
}

void Theme::updateVariant() {
    // System follows the platform, so System with _systemDark true gives dark; Light and Dark
    // ignore _systemDark.
    const bool dark = _mode == Mode::System ? _systemDark : _mode == Mode::Dark;
    if (dark == _dark)
        return;
    _dark = dark;
    // Start from what is on screen, so a change in the middle of an
    // animation turns back smoothly instead of jumping to the other end.
    _from = _shown;
    _to = ThemePalette::forDark(dark);
    // No transitionStarted is emitted here, and progress is already 1, so a later finishTransition
    // changes nothing.
    if (_reducedMotion) {
        _from = _to;
        _shown = _to;
        _progress = 1.0;
        emit darkChanged();
        emit colorsChanged();
        return;
    }
    // _from equals _shown, so progress 0 shows exactly what was on screen and the first frame does
    // not jump.
    _progress = 0.0;
    emit darkChanged();
    emit colorsChanged();
    emit transitionStarted();
}

void Theme::setTransitionProgress(qreal progress) {
    // Clamps to 0 to 1, so 1.4 becomes 1.0 and -0.2 becomes 0.0; NaN counts as finished.
    progress = std::isnan(progress) ? 1.0 : std::clamp(progress, 0.0, 1.0);
    if (progress == _progress)
        return;
    _progress = progress;
    _shown = animatedColors(_from, _to, _progress);
    emit colorsChanged();
}

void Theme::setTextScale(qreal scale) {
    // NaN, infinity, 0 and negative values all become 1.0.
    if (!std::isfinite(scale) || scale <= 0.0)
        scale = 1.0;
    if (scale == _textScale)
        return;
    _textScale = scale;
    emit textScaleChanged();
}

void Theme::setReducedMotion(bool reduced) {
    if (reduced == _reducedMotion)
        return;
    _reducedMotion = reduced;
    emit reducedMotionChanged();
}

bool Theme::isWideWidth(qreal width) {
    // Reads the breakpoint from default-constructed metrics, so it can be called without a Theme
    // instance.
    return width >= ComponentMetrics{}.wideBreakpoint;
}

bool Theme::isWide(qreal width) const {
    return width >= _metrics.wideBreakpoint;
}

} // namespace lumora
