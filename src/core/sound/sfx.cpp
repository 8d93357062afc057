/*
 * Maps each effect to its log name and its asset file; the file name follows the log name, except
 * for LevelUp, whose file uses an underscore.
 */
#include "core/sound/sfx.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QString sfxName(Sfx sfx) {
    switch (sfx) {
    case Sfx::Select: return u"select"_s;
    case Sfx::Correct: return u"correct"_s;
    case Sfx::Wrong: return u"wrong"_s;
    case Sfx::Success: return u"success"_s;
    case Sfx::Unlock: return u"unlock"_s;
    case Sfx::Coin: return u"coin"_s;
    case Sfx::Stamp: return u"stamp"_s;
    case Sfx::LevelUp: return u"levelUp"_s;
    }
    // Reached only by a value outside the enumerators, which yields an empty name.
    return {};
}

QString sfxAsset(Sfx sfx) {
    if (sfx == Sfx::LevelUp)
        return u"sounds/level_up.wav"_s;
    return u"sounds/"_s + sfxName(sfx) + u".wav"_s;
}

QString musicAsset() { return u"sounds/music_loop.wav"_s; }

} // namespace lumora
