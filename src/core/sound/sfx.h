#pragma once

#include <QString>

#include <array>

namespace lumora {

/// The feedback sound effects, in declared order (the order they are preloaded in).
enum class Sfx { Select, Correct, Wrong, Success, Unlock, Coin, Stamp, LevelUp };

inline constexpr std::array<Sfx, 8> kAllSfx{Sfx::Select, Sfx::Correct, Sfx::Wrong, Sfx::Success,
                                            Sfx::Unlock, Sfx::Coin,    Sfx::Stamp, Sfx::LevelUp};

/// The effect's name as the log shows it: "select", "correct", …, "levelUp".
QString sfxName(Sfx sfx);

/// The effect's file relative to the asset folder, e.g. "sounds/correct.wav".
QString sfxAsset(Sfx sfx);

/// The music loop relative to the asset folder.
QString musicAsset();

} // namespace lumora
