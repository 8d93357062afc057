#pragma once

#include "core/time/instant.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace lumora {

/// The verdict on one recorded answer, stored by name.
enum class Outcome { correct, partial, wrong, revealed, skipped };

QString outcomeName(Outcome outcome);
/// The German label shown for an outcome.
QString outcomeLabel(Outcome outcome);
/// The outcome with exactly this name; none for any other text.
std::optional<Outcome> parseOutcome(QStringView name);

/// The learning status derived from a question's progress, in declared order.
enum class LearningStatus { unanswered, wrong, unsure, due, learning, mastered };

inline constexpr int learningStatusCount = 6;

QString learningStatusName(LearningStatus status);
/// The German label of a status ("Wiederholung fällig", …).
QString learningStatusLabel(LearningStatus status);

/// The in-memory learning state of one question (its Leitner box, due time,
/// counts and flags). A default-constructed value is the state of a question
/// that was never answered.
struct QuestionProgress {
    int box = 0;
    std::optional<Instant> dueAt;
    std::optional<Outcome> lastOutcome;
    std::optional<Instant> lastAnsweredAt;
    int attempts = 0;
    int correctCount = 0;
    bool unsure = false;
    bool favorite = false;
    bool solutionChanged = false;

    /// Whether the question is due for review at `now`: only once answered,
    /// at once when its solution changed, otherwise when its due time is not after `now`.
    bool isDue(Instant now) const;
    LearningStatus status(Instant now) const;

    friend bool operator==(const QuestionProgress &, const QuestionProgress &) = default;
};

} // namespace lumora
