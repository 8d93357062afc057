#pragma once

#include <QString>

#include <array>

namespace lumora {

/// The expression a screen asks the avatar to show.
enum class CharacterMood { idle, thinking, happy, motivate, encourage };

inline constexpr std::array<CharacterMood, 5> allCharacterMoods{
    CharacterMood::idle, CharacterMood::thinking, CharacterMood::happy, CharacterMood::motivate,
    CharacterMood::encourage};

/// The German label of a mood, e.g. "freut sich".
QString characterMoodLabel(CharacterMood mood);

/// The still view's accessible text when a screen gives none: "Dein Avatar " and the label.
QString avatarSemanticLabel(CharacterMood mood);

/// The result screen's text for its stage: "Dein Charakter " and the label.
QString stageSemanticLabel(CharacterMood mood);

} // namespace lumora
