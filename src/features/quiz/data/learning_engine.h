#pragma once

#include "core/time/clock.h"
#include "core/util/uuid_source.h"
#include "data/db/db.h"
#include "features/catalog/domain/question.h"
#include "features/economy/data/ledger_repository.h"
#include "features/economy/domain/reward_claim.h"
#include "features/economy/domain/reward_rules.h"
#include "features/quiz/domain/grade.h"
#include "features/quiz/domain/question_response.h"
#include "features/quiz/domain/quiz_mode.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace lumora {

/// One graded answer as the round hands it to the engine.
struct AttemptInput {
    QString sessionId;
    QuizMode mode = QuizMode::training;
    /// The catalog question answered; never null, owned by the catalog.
    const Question *question = nullptr;
    std::optional<QuestionResponse> response;
    Grade grade;
    QString catalogVersion;
    /// The learner looked at the solution instead of answering.
    bool revealed = false;
    bool hintUsed = false;
    /// A typed answer the learner accepted as correct.
    bool selfAssessed = false;
    bool unsure = false;
    /// From showing the question to recording it.
    std::optional<qint64> durationMs;
};

/// What recording one answer added: the coin claims actually booked and
/// whether the question was new and due. Empty for a repeated answer.
struct AttemptRecord {
    QList<RewardClaim> claims;
    bool firstAttempt = false;
    bool wasDue = false;

    friend bool operator==(const AttemptRecord &, const AttemptRecord &) = default;
};

/// Records graded answers: the attempt, the Leitner step, the question's
/// learning state, the coins it earns, its XP and the day's statistics with
/// the daily goal, all in one transaction so that an answer counts entirely
/// or not at all. Keeps no state of its own; works on a connection of the
/// database worker.
class LearningEngine {
public:
    /// `dailyGoal` is asked at every answer, so a changed setting applies to the next one.
    LearningEngine(db::Db &db, const Clock &clock, LedgerRepository &ledger, const RewardRules &rules,
                   std::function<int()> dailyGoal, UuidSource &uuids);

    /// Records the answer, inside the caller's transaction when there is one.
    /// A second answer to the same question in the same round changes nothing
    /// and returns the empty record. Any failure stores nothing of the answer.
    AttemptRecord record(const AttemptInput &input);

    /// XP of an answer by its outcome; a self-assessed correct answer earns half.
    static int answerXp(Outcome outcome, bool selfAssessed);

    /// The most an answer adds to the day's active time: longer means the
    /// learner was away, not learning.
    static constexpr qint64 maxActiveMs = 300000;
    static constexpr int goalXp = 25;

private:
    AttemptRecord recordIn(db::Db &tx, const AttemptInput &input);

    db::Db &_db;
    const Clock &_clock;
    LedgerRepository &_ledger;
    const RewardRules &_rules;
    std::function<int()> _dailyGoal;
    UuidSource &_uuids;
};

} // namespace lumora
