/*
 * Forwards each celebration sound to the session's sound control.
 */
#include "result_sounds.h"

#include "app/session/app_services.h"

namespace lumora {

void SessionResultSounds::play(Sfx sfx) { _sound.play(sfx); }

} // namespace lumora
