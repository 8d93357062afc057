/*
 * Maps selection, success and error to a click, a light and a medium impact, each sent only while
 * the enabled check is set and returns true.
 */
#include "core/sound/haptics.h"

namespace lumora {

Haptics::Haptics(HapticFeedback &feedback, EnabledCheck isEnabled)
    : _feedback(feedback), _isEnabled(std::move(isEnabled)) {}

bool Haptics::enabled() const { return _isEnabled && _isEnabled(); }

void Haptics::selection() const {
    if (enabled())
        _feedback.selectionClick();
}

void Haptics::success() const {
    if (enabled())
        _feedback.lightImpact();
}

void Haptics::error() const {
    if (enabled())
        _feedback.mediumImpact();
}

} // namespace lumora
