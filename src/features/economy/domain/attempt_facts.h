#pragma once

#include "features/quiz/domain/question_progress.h"
#include "features/quiz/domain/quiz_mode.h"

#include <QString>

namespace lumora {

/// What the learning engine knows about one recorded answer when it asks the
/// reward rules for coins. The ledger's part (held reward, the day's counts)
/// is read inside the answer's transaction.
struct AttemptFacts {
    QString questionId;
    QuizMode mode = QuizMode::training;
    Outcome outcome = Outcome::wrong;
    bool playable = false;
    bool revealed = false;
    bool hintUsed = false;
    /// The outcome is the learner's own verdict on a typed answer.
    bool selfAssessed = false;
    /// Due as the progress stood before this answer, at the answer's instant.
    bool wasDue = false;
    bool firstRewardHeld = false;
    /// The learning day of the answer.
    QString dayKey;
    int firstClaimsToday = 0;
    int reviewClaimsToday = 0;
};

} // namespace lumora
