#pragma once

// The avatar's moods as QML reads them: `CharacterMood.Happy` and so on,
// in the order of `lumora::CharacterMood`.

#include "features/avatar/domain/character_mood.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace lumora::qml {

namespace CharacterMoodQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(CharacterMood)

enum Mood { Idle, Thinking, Happy, Motivate, Encourage };
Q_ENUM_NS(Mood)

inline lumora::CharacterMood toMood(Mood mood)
{
    return static_cast<lumora::CharacterMood>(mood);
}

} // namespace CharacterMoodQml

} // namespace lumora::qml
