/*
 * Maps round sounds onto the app's sound effects and forwards each haptic call to the session's
 * haptics. The platform selection click goes to the session's separate haptic-feedback object
 * instead of its haptics.
 */
#include "session_round_effects.h"

#include "app/session/app_session.h"

namespace lumora {

namespace {
Sfx effectOf(RoundSound sound) {
    switch (sound) {
    case RoundSound::Select: return Sfx::Select;
    case RoundSound::Correct: return Sfx::Correct;
    case RoundSound::Wrong: return Sfx::Wrong;
    case RoundSound::Success: return Sfx::Success;
    // Coin breaks out of the switch, so the fallback return covers it and any value outside the
    // enum.
    case RoundSound::Coin: break;
    }
    return Sfx::Coin;
}
} // namespace

void SessionRoundEffects::play(RoundSound sound) { _session.sound().play(effectOf(sound)); }
void SessionRoundEffects::selection() { _session.haptics().selection(); }
void SessionRoundEffects::success() { _session.haptics().success(); }
void SessionRoundEffects::error() { _session.haptics().error(); }
void SessionRoundEffects::platformSelectionClick() { _session.hapticFeedback().selectionClick(); }

} // namespace lumora
