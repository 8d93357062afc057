#pragma once

namespace lumora {

/// The counters every achievement measures its progress on, gathered afresh
/// on each request.
struct AchievementStats {
    int finishedRounds = 0;
    /// Recorded answers that were not skipped.
    int answers = 0;
    /// Answers in the Leitner review to questions that were due.
    int dueReviews = 0;
    /// Sections of the best-covered subject that hold an answered question.
    int coveredSections = 0;
    /// Sections of that subject; 1 when no subject has more than one.
    int sectionCount = 1;
    /// Questions in Leitner box 4 or higher.
    int masteredQuestions = 0;
    /// Correct answers in the mistakes training.
    int mistakesCorrected = 0;
    int bestStreak = 0;
    /// Distinct Akten whose completion claim is in the coin ledger.
    int completedAkten = 0;
    int finishedExams = 0;
    /// Most correct answers in one time duel.
    int bestDuel = 0;
    /// Equipped cosmetics that are owned and not free.
    int stylesEquipped = 0;

    friend bool operator==(const AchievementStats &, const AchievementStats &) = default;
};

} // namespace lumora
