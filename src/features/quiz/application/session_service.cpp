/*
 * Starts quiz rounds by picking questions and storing them, and finishes them in one database
 * transaction before running achievements outside it. `start` loads the learning state only when
 * the configuration needs it, hands it to `QuestionPicker` and stores the picked ids with their
 * option order through `SessionRepository`. `finish` runs `finishInTransaction`. For an exam it
 * first grades and records the saved drafts through `LearningEngine`. It then counts the attempts
 * and sums XP and coins from rows keyed by those attempts. Next it writes the daily, duel or Akte
 * results and the day's statistics, and stores the summary with `markFinished`. Only a round
 * closed by this very call goes on to `withAchievements`, which adds the unlocked achievements and
 * their coins and rewrites the stored result.
 */
#include "features/quiz/application/session_service.h"

#include "core/time/learning_calendar.h"
#include "core/util/saturating.h"
#include "data/db/tables/coin_tables.h"
#include "data/db/tables/learning_state_tables.h"
#include "data/db/tables/progress_tables.h"
#include "data/db/tables/round_result_tables.h"
#include "features/akten/domain/akten_rules.h"
#include "features/economy/data/ledger_repository.h"
#include "features/economy/data/ledger_status.h"
#include "features/economy/domain/reward_keys.h"
#include "features/progress/data/progress_repository.h"
#include "features/quiz/data/learning_engine.h"
#include "features/quiz/data/session_repository.h"
#include "features/quiz/domain/grader.h"
#include "features/quiz/domain/question_picker.h"
#include "features/quiz/domain/quiz_format_error.h"

#include <QDebug>
#include <QHash>
#include <QSet>

#include <stdexcept>

namespace lumora {

using db::AkteProgressRow;
using db::AttemptRow;
using db::DailyStatRow;
using db::DuelRecordRow;
using db::LedgerRow;
using db::XpEventRow;
using db::col;
using namespace Qt::Literals::StringLiterals;

namespace {

/// The round changed under the finish; thrown to roll its writes back.
struct NotFinished {};

// Tally of a round's outcomes. `skipped` gathers both attempts graded as skipped and items that
// have no attempt at all.
struct Counts {
    int correct = 0;
    int partial = 0;
    int wrong = 0;
    int revealed = 0;
    int skipped = 0;
};

// Counts each attempt under its parsed outcome, then adds one skip for every item with no attempt.
// Example: 10 items and 7 attempts (5 correct, 1 wrong, 1 skipped) give correct 5, wrong 1,
// skipped 1 + 3 = 4.
Counts countOutcomes(const QList<SessionItem> &items, const std::vector<AttemptRow> &attempts) {
    Counts c;
    QSet<QString> answered;
    for (const AttemptRow &attempt : attempts) {
        answered.insert(attempt.questionId);
        // An outcome text that `parseOutcome` cannot read falls into `skipped` instead of being
        // dropped, so every attempt lands in exactly one count.
        switch (parseOutcome(attempt.outcome).value_or(Outcome::skipped)) {
        case Outcome::correct:
            ++c.correct;
            break;
        case Outcome::partial:
            ++c.partial;
            break;
        case Outcome::wrong:
            ++c.wrong;
            break;
        case Outcome::revealed:
            ++c.revealed;
            break;
        case Outcome::skipped:
            ++c.skipped;
            break;
        }
    }
    // Items are matched to attempts by question id only.
    for (const SessionItem &item : items) {
        if (!answered.contains(item.q))
            ++c.skipped;
    }
    return c;
}

// A draft of another kind than its question takes (stored by an older
// version, or a question whose type the catalog changed) must not keep the
// exam from being handed in: it counts as not answered.
Grade gradeDraft(const Question &question, std::optional<QuestionResponse> &draft) {
    try {
        return Grader::grade(question, draft);
    } catch (const std::invalid_argument &e) {
        qDebug().noquote() << u"Entwurf zu "_s + question.id + u" passt nicht zur Frage, als nicht beantwortet gewertet: "_s
                                  + QString::fromUtf8(e.what());
        // The draft is taken by reference, so this reset reaches the caller, which then stores the
        // attempt without the mismatched response.
        draft.reset();
        return Grade::skipped();
    }
}

// Whether picking for the configuration reads the learning state: its
// filters (only new, due, wrong or unsure) and its orders (newest answer,
// due time, the daily mix of due and new questions).
bool needsProgress(const QuizConfig &config) {
    switch (config.mode()) {
    case QuizMode::mistakes:
    case QuizMode::review:
    case QuizMode::daily:
        return true;
    case QuizMode::training:
    case QuizMode::exam:
    case QuizMode::duel:
    case QuizMode::akte:
        break;
    }
    // The other modes read the state only when the round is limited to new questions.
    return config.onlyNew();
}

} // namespace

// `_deps` is a copy of the struct, but its reference members still point at the caller's clock,
// rules, Akten, uuid source and random source, which must outlive the service.
SessionService::SessionService(db::Db &db, const Dependencies &dependencies) : _db(db), _deps(dependencies) {}

QString SessionService::roundXpReason() { return u"Runde abgeschlossen"_s; }

StartResult SessionService::start(const QuizConfig &config) {
    // When the state is not loaded, the picker gets the progress built from the catalog alone.
    ProgressByQuestion progress(*_deps.catalog);
    // Reading every question's state is most of a start's time on a large
    // catalog; a shuffled or listed round without "only new" never looks at it.
    if (needsProgress(config))
        progress = ProgressRepository::loadForPicking(_db, *_deps.catalog);
    const Instant now = _deps.clock.now();

    // The progress is moved into the picker, which also draws from the shared random source held
    // in the dependencies.
    const QuestionPicker picker(_deps.catalog, std::move(progress), now, &_deps.random);
    const QStringList ids = picker.pick(config).ids;
    // `requested` comes from the configuration and `picked` from what actually fitted. `sessionId`
    // stays empty unless a round is stored below.
    StartResult result{std::nullopt, config.questionCount(), int(ids.size())};
    if (ids.isEmpty())
        return result;

    QList<SessionItem> items;
    items.reserve(ids.size());
    for (const QString &questionId : ids)
        items.push_back(SessionItem{questionId, picker.displayOrder(*_deps.catalog->questionById(questionId))});
    const QString id = _deps.uuids.next();
    // The round keeps the catalog version it started with, and an exam's attempts are later
    // recorded under that version.
    SessionRepository(_db, _deps.clock).create(id, config, _deps.catalog->catalogVersion(), items);
    result.sessionId = id;
    return result;
}

std::optional<SessionSummary> SessionService::finish(const QString &id, bool timedOut) {
    Finished finished;
    try {
        // Any exception other than `NotFinished` leaves this call and reaches the caller.
        finished = _db.transaction([&](db::Db &tx) { return finishInTransaction(tx, id, timedOut); });
    } catch (const NotFinished &) {
        return std::nullopt;
    }
    // A missing summary, or a round finished by an earlier call (`now` false), returns without
    // evaluating achievements again.
    if (!finished.summary || !finished.now)
        return finished.summary;
    return withAchievements(id, *finished.summary);
}

SessionService::Finished SessionService::finishInTransaction(db::Db &tx, const QString &id, bool timedOut) {
    SessionRepository sessions(tx, _deps.clock);
    const std::optional<StoredSession> session = sessions.load(id);
    // An unknown or abandoned round yields no summary and writes nothing.
    if (!session || session->status == SessionStatus::abandoned)
        return {};
    // A round finished before returns its stored result unchanged. A missing or unreadable result
    // gives no summary rather than finishing the round again.
    if (session->status == SessionStatus::finished) {
        if (!session->resultJson)
            return {};
        try {
            return {SessionSummary::decode(*session->resultJson), false};
        } catch (const QuizFormatError &e) {
            qDebug().noquote() << u"Gespeichertes Rundenergebnis von "_s + id + u" nicht lesbar: "_s + e.message();
            return {};
        }
    }

    const Instant now = _deps.clock.now().toUtc();
    const QString day = LearningCalendar::instance().dayKey(now);
    const QuizConfig &config = session->config;
    const QuizMode mode = config.mode();
    LedgerRepository ledger(tx, _deps.clock, _deps.uuids);

    // An exam keeps only drafts during the round. They are graded and recorded here, inside this
    // transaction, through the same ledger.
    if (mode == QuizMode::exam) {
        LearningEngine engine(tx, _deps.clock, ledger, _deps.rules, _deps.dailyGoal, _deps.uuids);
        auto drafts = sessions.drafts(id);
        for (const SessionItem &item : session->items) {
            const Question *question = _deps.catalog->questionById(item.q);
            // A question no longer in the catalog gets no attempt, so `countOutcomes` counts it as
            // skipped.
            if (!question)
                continue;
            std::optional<QuestionResponse> draft;
            if (const auto it = drafts.find(item.q); it != drafts.end())
                draft = it->second;
            AttemptInput input;
            input.sessionId = id;
            input.mode = QuizMode::exam;
            input.question = question;
            input.grade = gradeDraft(*question, draft);
            input.response = std::move(draft);
            input.catalogVersion = session->catalogVersion;
            input.unsure = session->flags.unsure().contains(item.q);
            engine.record(input);
        }
    }

    // This is read after the exam recording above, so the list includes the attempts just written.
    const std::vector<AttemptRow> attempts = sessions.attempts(id);
    const int n = int(session->items.size());
    const Counts counts = countOutcomes(session->items, attempts);
    // A duel takes the round's own elapsed measure; every other mode takes the span from start to
    // now.
    const qint64 durationMs =
        mode == QuizMode::duel ? session->elapsed(now) : session->startedAt.msecsTo(now);

    // `xpKeys` match the `attempt:<id>` refKey that `LearningEngine` gives each answer's XP event.
    // Each attempt also maps its first-answer and per-day review reward keys to the time it was
    // answered.
    QStringList xpKeys;
    QHash<QString, Instant> answeredByKey;
    for (const AttemptRow &attempt : attempts) {
        xpKeys.push_back(u"attempt:"_s + attempt.id);
        answeredByKey.insert(RewardKeys::first(attempt.questionId), attempt.answeredAt);
        answeredByKey.insert(RewardKeys::review(attempt.questionId, attempt.dayKey), attempt.answeredAt);
    }
    // Answers that earned no XP have no event, so they add nothing. With no events at all, the sum
    // is 0.
    const qint64 answerXp = tx.sum(&XpEventRow::amount, db::isIn(col(&XpEventRow::refKey), xpKeys)).value_or(0);
    qint64 coins = 0;
    const QStringList coinKeys = answeredByKey.keys();
    for (const LedgerRow &row : tx.select<LedgerRow>({db::isIn(col(&LedgerRow::rewardKey), coinKeys), {}, {}})) {
        // Only a claim booked by this round's answer counts: one booked before
        // the answer belongs to another round, even one that began later.
        const Instant answeredAt = answeredByKey.value(*row.rewardKey);
        // Example: the round starts at 10:00 and its answer at 10:05. A row for that key created
        // at 09:00 or at 10:02 is not counted, while one created at 10:05 or later is.
        if (row.status != LedgerStatus::rejected() && !(row.createdAt < session->startedAt) &&
            !(row.createdAt < answeredAt))
            coins = saturatingAdd(coins, row.amount);
    }
    // Books a claim and adds its coins only when the ledger reports it booked, and returns that
    // result.
    const auto book = [&](const RewardClaim &claim) {
        if (!ledger.addClaim(claim))
            return false;
        coins = saturatingAdd(coins, claim.amount);
        return true;
    };

    SessionSummary summary;
    summary.total = n;
    summary.correct = counts.correct;
    summary.partial = counts.partial;
    summary.wrong = counts.wrong;
    summary.revealed = counts.revealed;
    summary.skipped = counts.skipped;
    summary.durationMs = durationMs;
    summary.timedOut = timedOut;

    // The daily reward needs a non-empty round with no skipped item.
    if (mode == QuizMode::daily && counts.skipped == 0 && n > 0) {
        summary.dailyRewarded = book(_deps.rules.dailyRound(day));
        db::DailyStatsCompanion done;
        done.set(&DailyStatRow::dailyRoundDone, true);
        tx.update<DailyStatRow>(col(&DailyStatRow::dayKey) == day, done);
    }

    if (mode == QuizMode::duel) {
        const QString key = config.comparisonKey();
        const auto best = tx.selectOneOrNone<DuelRecordRow>(col(&DuelRecordRow::configKey) == key);
        if (best) {
            summary.previousRecordCorrect = int(best->correct);
            summary.previousRecordTimeMs = best->timeMs;
        }
        // A record needs at least one correct answer. It must beat the best either by more correct
        // answers, or by the same number in less time. Example: the best is 8 correct in 60000 ms.
        // A round with 8 correct in 55000 ms is a new record, but one with 7 correct in 30000 ms
        // is not.
        summary.newRecord = counts.correct >= 1 &&
                            (!best || counts.correct > best->correct ||
                             (counts.correct == best->correct && durationMs < best->timeMs));
        if (summary.newRecord)
            tx.upsert(db::DuelRecordsCompanion::fromRow(DuelRecordRow{key, counts.correct, n, durationMs, now, id}));
    }

    if (mode == QuizMode::akte && config.akteId()) {
        const QString &akteId = *config.akteId();
        // Without a stage in the configuration, stage 1 is assumed.
        const int stage = config.akteStage().value_or(1);
        summary.akteStage = stage;
        summary.akteStagePassed = AktenRules::passed(counts.correct, n);
        const auto old = tx.selectOneOrNone<AkteProgressRow>(col(&AkteProgressRow::akteId) == akteId &&
                                                             col(&AkteProgressRow::stage) == qint64(stage));
        // The stored best (correct and total) is replaced only by a higher correct count.
        // Otherwise the old best is written back unchanged.
        const bool improved = !old || counts.correct > old->bestCorrect;
        // Once a stamp is set it is kept. Otherwise it is set to now only when this round passed.
        const bool stamped = old && old->stampedAt;
        summary.akteStampedNow = summary.akteStagePassed && !stamped;
        AkteProgressRow row{akteId, stage, improved ? counts.correct : old->bestCorrect,
                            improved ? n : old->bestTotal,
                            stamped ? old->stampedAt : (summary.akteStagePassed ? std::optional(now) : std::nullopt)};
        tx.upsert(db::AkteProgressCompanion::fromRow(row));
        // Claims are booked only for a stamp set in this round, and only when the Akte id is found
        // among the dependencies' Akten.
        if (const AkteDef *akte = summary.akteStampedNow ? akteById(akteId) : nullptr) {
            // Stage 0 books only the completion claim. Any other stage books its stage claim, and
            // also completion when the Akte's `finalStage` tests false.
            if (stage != 0)
                book(_deps.rules.akteStage(akteId, stage));
            if (stage == 0 || !akte->finalStage)
                summary.akteCompletedNow = book(_deps.rules.akteComplete(akteId));
        }
    }

    auto roundEvent = db::XpEvents::insert(_deps.uuids.next(), roundXp, roundXpReason(), now);
    roundEvent.set(&XpEventRow::refKey, u"round:"_s + id);
    // With `OrIgnore`, a round event already stored under the same key does not make the insert
    // fail.
    tx.insert(roundEvent, db::InsertMode::OrIgnore);

    // The day's row is read again here, after the exam answers and the daily flag above have
    // changed it.
    DailyStatRow today =
        tx.selectOneOrNone<DailyStatRow>(col(&DailyStatRow::dayKey) == day).value_or(DailyStatRow{day});
    today.rounds += 1;
    today.xp += roundXp;
    // Reads back the flag written above and also sets it when the daily reward was booked in this
    // round.
    today.dailyRoundDone = today.dailyRoundDone || summary.dailyRewarded;
    tx.upsert(db::DailyStatsCompanion::fromRow(today));

    // The summary's XP is the answers' XP plus the round bonus. Goal XP is not part of it.
    summary.xp = int(answerXp) + roundXp;
    summary.coins = clampToInt(coins);
    // When `markFinished` reports false, the throw discards every write above, the exam's attempts
    // included.
    if (!sessions.markFinished(id, summary.encode()))
        throw NotFinished{};
    return {summary, true};
}

// Runs on the plain connection after the finish has committed. It uses the injected evaluator, or
// else an `AchievementService` built here.
SessionSummary SessionService::withAchievements(const QString &id, SessionSummary summary) {
    try {
        AchievementEvaluation evaluation;
        if (_deps.evaluateAchievements) {
            evaluation = _deps.evaluateAchievements(_db);
        } else {
            LedgerRepository ledger(_db, _deps.clock, _deps.uuids);
            evaluation = AchievementService(_db, _deps.clock, *_deps.catalog, ledger, _deps.rules, _deps.uuids)
                             .evaluate();
        }
        // With nothing unlocked, the stored result stays as the finish wrote it.
        if (evaluation.isEmpty())
            return summary;
        SessionSummary extended = summary;
        extended.achievements = evaluation.ids();
        // An achievement unlocked again after a reset of the learning progress
        // finds its claim in the ledger and pays nothing this time.
        extended.coins = clampToInt(qint64(extended.coins) + evaluation.coins());
        // Rewrites the stored result, so a later finish of the round returns the achievements too.
        SessionRepository(_db, _deps.clock).setResult(id, extended.encode());
        return extended;
    } catch (const std::exception &e) {
        qDebug().noquote() << u"Erfolge nach der Runde nicht ausgewertet: "_s + QString::fromUtf8(e.what());
        return summary;
    }
}

// A linear search of the Akten held in the dependencies. The pointer refers into that list.
const AkteDef *SessionService::akteById(const QString &akteId) const {
    for (const AkteDef &akte : _deps.akten) {
        if (akte.id == akteId)
            return &akte;
    }
    return nullptr;
}

} // namespace lumora
