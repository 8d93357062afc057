#pragma once

// The round controller reaches the round pages without QML macros of its own.

#include "features/quiz/application/quiz_controller.h"

#include <QtQml/qqml.h>

namespace lumora::qml {

struct QuizControllerForeign {
    Q_GADGET
    QML_FOREIGN(lumora::QuizController)
    QML_NAMED_ELEMENT(QuizController)
    QML_UNCREATABLE("Made per round by the round services")
};

} // namespace lumora::qml
