#pragma once

#include "features/quiz/domain/question_progress.h"

#include <QString>

#include <optional>

namespace lumora {

/// What the statistics read of one stored answer. An outcome name that names
/// no outcome is kept as none: such an answer counts, but never as correct.
struct AnswerFact {
    QString questionId;
    std::optional<Outcome> outcome;
    bool firstAttempt = false;
    std::optional<qint64> durationMs;

    friend bool operator==(const AnswerFact &, const AnswerFact &) = default;
};

} // namespace lumora
