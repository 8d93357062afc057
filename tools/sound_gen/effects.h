#pragma once

#include "synth.h"

#include <string>
#include <vector>

namespace lumora::soundgen {

/// One rendered sound and the file name it is written under.
struct NamedSound {
    std::string fileName;
    Buffer buffer;
};

/// The eight feedback effects, in the app's declared order.
std::vector<NamedSound> renderEffects(int sampleRate);

/// The background music: a calm loop whose last sample joins its first.
NamedSound renderMusicLoop(int sampleRate);

} // namespace lumora::soundgen
