#pragma once

#include "features/catalog/domain/question_type.h"
#include "features/quiz/domain/question_progress.h"

#include <QString>

#include <optional>

namespace lumora {

/// The verdict on one answer with the counts behind it. Counters that do not
/// belong to the question's type stay 0.
struct Grade {
    Outcome outcome = Outcome::skipped;
    /// Choice questions: chosen options that are correct.
    int hits = 0;
    /// Choice questions: chosen options that are not correct.
    int extra = 0;
    /// Choice questions: correct options not chosen.
    int missed = 0;
    /// Ordering questions: pieces in the right position.
    int matches = 0;
    /// Ordering questions: pieces of the solution.
    int total = 0;
    /// Typed questions: the accepted answer, as written in the catalog, that the input matched.
    std::optional<QString> matchedAnswer = std::nullopt;

    static Grade skipped() { return Grade{Outcome::skipped}; }
    static Grade revealed() { return Grade{Outcome::revealed}; }
    /// The grade of a typed answer the user accepted as correct.
    static Grade correct() { return Grade{Outcome::correct}; }

    /// The feedback line shown for a question of `type`, for example
    /// "Teilweise richtig: 1 von 2 richtigen gewählt, 1 falsche gewählt".
    QString describe(QuestionType type) const;

    friend bool operator==(const Grade &, const Grade &) = default;
};

} // namespace lumora
