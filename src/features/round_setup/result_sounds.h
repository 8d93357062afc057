#pragma once

#include "core/sound/sfx.h"

namespace lumora {

class SoundControl;

/// The sounds of the result page's celebration. Fire-and-forget; a page
/// without a session plays nothing.
class ResultSounds {
public:
    virtual ~ResultSounds() = default;
    virtual void play(Sfx sfx) = 0;
};

/// Plays nothing.
class SilentResultSounds final : public ResultSounds {
public:
    void play(Sfx) override {}
};

/// Plays through the app session's effects, which follow the sound setting.
class SessionResultSounds final : public ResultSounds {
public:
    explicit SessionResultSounds(SoundControl &sound) : _sound(sound) {}
    void play(Sfx sfx) override;

private:
    SoundControl &_sound;
};

} // namespace lumora
