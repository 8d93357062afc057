/*
 * Maps each mood to its German label and builds two accessible texts from that label.
 */
#include "features/avatar/domain/character_mood.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QString characterMoodLabel(CharacterMood mood)
{
    switch (mood) {
    case CharacterMood::idle:
        return u"wartet ruhig"_s;
    case CharacterMood::thinking:
        return u"denkt nach"_s;
    case CharacterMood::happy:
        return u"freut sich"_s;
    case CharacterMood::motivate:
        return u"motiviert dich"_s;
    case CharacterMood::encourage:
        return u"macht dir Mut"_s;
    }
    // Reached only for a value outside the enum, which gets an empty label.
    return {};
}

QString avatarSemanticLabel(CharacterMood mood)
{
    return u"Dein Avatar "_s + characterMoodLabel(mood);
}

QString stageSemanticLabel(CharacterMood mood)
{
    return u"Dein Charakter "_s + characterMoodLabel(mood);
}

} // namespace lumora
