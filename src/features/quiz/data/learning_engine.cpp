/*
 * Records one graded answer in a single transaction. It reads the question's stored learning state
 * and ignores a second answer to the same question in the same session. It inserts the attempt,
 * moves the question through the Leitner boxes and writes its new state. It books the coin claims
 * that `RewardRules` derives, writes an XP event keyed `attempt:<id>`, and updates the day's
 * statistics, adding goal XP when the daily goal is first reached. Every decision is taken from
 * the state read before the first write. The attempt and its XP key are what `SessionService`
 * later sums into a round's summary.
 */
#include "features/quiz/data/learning_engine.h"

#include "core/time/learning_calendar.h"
#include "data/db/tables/learning_state_tables.h"
#include "data/db/tables/progress_tables.h"
#include "features/economy/domain/attempt_facts.h"
#include "features/progress/data/progress_repository.h"
#include "features/quiz/domain/leitner.h"

#include <algorithm>

namespace lumora {

using db::AttemptRow;
using db::DailyStatRow;
using db::QuestionStateRow;
using db::XpEventRow;
using db::col;
using namespace Qt::Literals::StringLiterals;

LearningEngine::LearningEngine(db::Db &db, const Clock &clock, LedgerRepository &ledger, const RewardRules &rules,
                               std::function<int()> dailyGoal, UuidSource &uuids)
    : _db(db), _clock(clock), _ledger(ledger), _rules(rules), _dailyGoal(std::move(dailyGoal)), _uuids(uuids) {}

// Example: a correct answer earns 10, or 5 when self-assessed. A skipped answer earns 0 and
// therefore gets no XP event.
int LearningEngine::answerXp(Outcome outcome, bool selfAssessed) {
    switch (outcome) {
    case Outcome::correct:
        return selfAssessed ? 5 : 10;
    case Outcome::partial:
        return 4;
    case Outcome::wrong:
        return 2;
    case Outcome::revealed:
        return 1;
    case Outcome::skipped:
        return 0;
    }
    // Returned for a value outside the listed outcomes.
    return 0;
}

AttemptRecord LearningEngine::record(const AttemptInput &input) {
    // Runs inside the caller's transaction when there is one, so an exam's answers commit or roll
    // back together with its finish.
    return _db.transaction([&](db::Db &tx) { return recordIn(tx, input); });
}

AttemptRecord LearningEngine::recordIn(db::Db &tx, const AttemptInput &input) {
    const Question &question = *input.question;
    const Instant now = _clock.now().toUtc();
    const QString day = LearningCalendar::instance().dayKey(now);
    const Outcome outcome = input.grade.outcome;

    // Everything below is decided from the state before this answer; the
    // first-correct reward in particular must not see the time written here.
    const auto stored = tx.selectOneOrNone<QuestionStateRow>(col(&QuestionStateRow::questionId) == question.id);
    // A question without stored state starts from default progress, which has zero attempts, so
    // the answer counts as a first attempt.
    const QuestionProgress progress = stored ? ProgressRepository::toProgress(*stored) : QuestionProgress{};
    const bool wasDue = progress.isDue(now);
    const bool firstAttempt = progress.attempts == 0;
    const bool isCorrect = outcome == Outcome::correct;

    // This duplicate check comes before any write, so a repeated answer returns the empty record
    // and stores nothing.
    if (tx.count<AttemptRow>(col(&AttemptRow::sessionId) == input.sessionId &&
                             col(&AttemptRow::questionId) == question.id) > 0)
        return {};

    const QString attemptId = _uuids.next();
    auto attempt = db::Attempts::insert(attemptId, input.sessionId, question.id, quizModeName(input.mode),
                                        outcomeName(outcome), now, day, input.catalogVersion, question.revision,
                                        question.solutionHash);
    attempt.set(&AttemptRow::responseJson,
                input.response ? std::optional<QString>(input.response->encode()) : std::nullopt)
        .set(&AttemptRow::revealed, input.revealed)
        .set(&AttemptRow::hintUsed, input.hintUsed)
        .set(&AttemptRow::selfAssessed, input.selfAssessed)
        .set(&AttemptRow::unsure, input.unsure)
        .set(&AttemptRow::durationMs, input.durationMs)
        .set(&AttemptRow::wasDue, wasDue)
        .set(&AttemptRow::firstAttempt, firstAttempt);
    tx.insert(attempt);

    // An unsure answer, a used hint or a revealed solution weakens the Leitner step.
    const bool weak = input.unsure || input.hintUsed || outcome == Outcome::revealed;
    // A question whose solution changed restarts from box 0, whatever box it had reached.
    const int currentBox = progress.solutionChanged ? 0 : progress.box;
    const LeitnerUpdate step = Leitner::apply(currentBox, now, outcome, weak);

    const std::optional<Instant> storedFirstAnswer = stored ? stored->firstAnsweredAt : std::nullopt;
    const std::optional<Instant> storedFirstCorrect = stored ? stored->firstCorrectAt : std::nullopt;
    std::optional<Instant> firstCorrectAt = storedFirstCorrect;
    // The first-correct time is set only by a correct answer that was not self-assessed, and once
    // set it is kept.
    if (!firstCorrectAt && isCorrect && !input.selfAssessed)
        firstCorrectAt = now;
    // The attempt count goes up by one and the correct count only on a correct answer. The
    // first-answer time is kept once stored.
    QuestionStateRow state{question.id,
                           step.box,
                           step.dueAt,
                           outcomeName(outcome),
                           now,
                           progress.attempts + 1,
                           progress.correctCount + (isCorrect ? 1 : 0),
                           isCorrect ? weak : outcome == Outcome::revealed,
                           progress.favorite,
                           question.solutionHash,
                           false,
                           storedFirstAnswer.value_or(now),
                           firstCorrectAt,
                           now};
    tx.upsert(db::QuestionStatesCompanion::fromRow(state));

    AttemptFacts facts;
    facts.questionId = question.id;
    facts.mode = input.mode;
    facts.outcome = outcome;
    facts.playable = question.playable;
    facts.revealed = input.revealed;
    facts.hintUsed = input.hintUsed;
    facts.selfAssessed = input.selfAssessed;
    facts.wasDue = wasDue;
    facts.firstRewardHeld = storedFirstCorrect.has_value();
    facts.dayKey = day;
    AttemptRecord result{{}, firstAttempt, wasDue};
    // Only claims the ledger actually booked are reported back in the record.
    for (const RewardClaim &claim : _rules.forAttempt(facts, _ledger, now)) {
        if (_ledger.addClaim(claim))
            result.claims.push_back(claim);
    }

    const int xp = answerXp(outcome, input.selfAssessed);
    if (xp > 0) {
        auto event = db::XpEvents::insert(_uuids.next(), xp, u"Antwort "_s + question.id, now);
        event.set(&XpEventRow::refKey, u"attempt:"_s + attemptId);
        tx.insert(event);
    }

    const DailyStatRow old =
        tx.selectOneOrNone<DailyStatRow>(col(&DailyStatRow::dayKey) == day).value_or(DailyStatRow{day});
    const bool counted = outcome != Outcome::skipped;
    // Example: with a goal of 20 and 19 answers so far today, a counted answer reaches 20 and
    // meets the goal now. A skipped answer never counts toward the goal, and a goal already met is
    // not rewarded again.
    const bool goalNow = counted && !old.goalMet && old.answered + 1 >= _dailyGoal();
    const bool reviewed = input.mode == QuizMode::review && wasDue;
    // A missing duration adds nothing, and time is held within 0 to `maxActiveMs`. For example,
    // 420000 ms adds 300000.
    const qint64 active = std::clamp<qint64>(input.durationMs.value_or(0), 0, maxActiveMs);
    const DailyStatRow today{day,
                             old.answered + (counted ? 1 : 0),
                             old.correct + (isCorrect ? 1 : 0),
                             old.firstAttempts + (firstAttempt && counted ? 1 : 0),
                             old.firstCorrect + (firstAttempt && isCorrect ? 1 : 0),
                             old.reviews + (reviewed ? 1 : 0),
                             old.rounds,
                             old.xp + xp + (goalNow ? goalXp : 0),
                             old.activeMs + active,
                             old.goalMet || goalNow,
                             old.dailyRoundDone};
    tx.upsert(db::DailyStatsCompanion::fromRow(today));

    if (goalNow) {
        auto event = db::XpEvents::insert(_uuids.next(), goalXp, u"Tagesziel erreicht"_s, now);
        event.set(&XpEventRow::refKey, u"goal:"_s + day);
        // Keyed by day with `OrIgnore`, so a goal event already stored for that day does not make
        // the insert fail.
        tx.insert(event, db::InsertMode::OrIgnore);
    }
    return result;
}

} // namespace lumora
