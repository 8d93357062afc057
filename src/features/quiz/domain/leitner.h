#pragma once

#include "core/time/instant.h"
#include "features/quiz/domain/question_progress.h"

#include <array>

namespace lumora {

/// Where one graded answer puts a question: its new box (1 to 5) and the
/// Vienna midnight, in UTC, at which it is due again.
struct LeitnerUpdate {
    int box = 1;
    Instant dueAt;

    friend bool operator==(const LeitnerUpdate &, const LeitnerUpdate &) = default;
};

/// The five-box card file ("Lernkartei"): a fully correct answer moves a
/// question one box up and spaces its next review by the box's interval;
/// anything else sends it back to box 1 for tomorrow. Due times are always
/// the start of a learning day, never a time of day.
class Leitner {
public:
    /// Days until the next review, indexed by the box reached with a fully
    /// correct answer; entry 0 is never used.
    static constexpr std::array<int, 6> intervalDays{0, 1, 3, 7, 14, 30};

    /// `weak` marks a correct answer given with reservations (unsure, hint
    /// used, solution revealed): the question keeps its box and is due tomorrow.
    static LeitnerUpdate apply(int box, Instant now, Outcome outcome, bool weak);
};

} // namespace lumora
