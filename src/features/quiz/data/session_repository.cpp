/*
 * Persists quiz rounds and their per-question drafts through a database handle and a clock, both
 * held by reference, so the repository must not outlive them. Writes meant only for a round still
 * in progress go through updateActive, which stamps updated_at and filters on the active status.
 * Its returned row count lets markFinished detect a round that is unknown or already closed.
 * Finishing and abandoning each run in one transaction, so the status change and the draft removal
 * land together. The static readers take any Db connection, which lets the watch functions re-run
 * them whenever the sessions table changes.
 */
#include "features/quiz/data/session_repository.h"

#include "data/db/tables/round_tables.h"
#include "features/quiz/domain/quiz_format_error.h"

#include <QDebug>

#include <algorithm>

namespace lumora {

using db::DraftRow;
using db::SessionRow;
using db::col;
using namespace Qt::Literals::StringLiterals;

namespace {

// Caps how many training rows lastTraining reads, newest start first; a matching configuration
// older than these is not found.
constexpr qint64 kLastTrainingWindow = 20;

QString activeName() { return sessionStatusName(SessionStatus::active); }

} // namespace

SessionRepository::SessionRepository(db::Db &db, const Clock &clock) : _db(db), _clock(clock) {}

// Both timestamps start equal to now. An exam's deadline is absolute and keeps approaching while
// the round is paused or left, whereas a duel records runningSince so that only stopwatch time
// counts. Example: a 600-second exam started at 10:00:00 gets deadlineAt 10:10:00.
void SessionRepository::create(const QString &id, const QuizConfig &config, const QString &catalogVersion,
                               const QList<SessionItem> &items) {
    const Instant now = _clock.now();
    auto row = db::QuizSessions::insert(id, quizModeName(config.mode()), config.encode(), catalogVersion,
                                        SessionItem::encodeList(items), activeName(), now, now);
    // Only the presence of a limit is checked, so a limit of 0 gives a deadline equal to the
    // start.
    if (config.mode() == QuizMode::exam && config.timeLimitSeconds())
        row.set(&SessionRow::deadlineAt, now.addSecs(*config.timeLimitSeconds()));
    if (config.mode() == QuizMode::duel)
        row.set(&SessionRow::runningSince, now);
    _db.insert(row);
}

std::optional<StoredSession> SessionRepository::load(const QString &id) {
    const auto row = _db.selectOneOrNone<SessionRow>(col(&SessionRow::id) == id);
    if (!row)
        return std::nullopt;
    // fromRow throws QuizFormatError for an unreadable configuration or status, and load lets it
    // through, unlike latestActive.
    return StoredSession::fromRow(*row);
}

std::vector<db::AttemptRow> SessionRepository::attempts(const QString &id) {
    // The empty order part and nullopt limit request all matching rows in whatever order the
    // database returns.
    return _db.select<db::AttemptRow>({col(&db::AttemptRow::sessionId) == id, {}, std::nullopt});
}

std::map<QString, QuestionResponse> SessionRepository::drafts(const QString &id) {
    std::map<QString, QuestionResponse> out;
    for (const DraftRow &row : _db.select<DraftRow>({col(&DraftRow::sessionId) == id, {}, std::nullopt})) {
        try {
            // A decode that yields nothing also drops the draft without a log line;
            // insert_or_assign keeps the later row if a question id appears twice.
            if (auto response = QuestionResponse::decode(row.responseJson))
                out.insert_or_assign(row.questionId, std::move(*response));
        } catch (const QuizFormatError &e) {
            qDebug().noquote() << u"Entwurf zu "_s + row.questionId + u" nicht lesbar, verworfen: "_s + e.message();
        }
    }
    return out;
}

void SessionRepository::saveDraft(const QString &id, const QString &questionId,
                                  const std::optional<QuestionResponse> &response) {
    // An empty response is handled like an absent one, so clearing an entry deletes its row
    // instead of storing an empty draft.
    if (!response || response->isEmpty()) {
        _db.remove<DraftRow>(col(&DraftRow::sessionId) == id && col(&DraftRow::questionId) == questionId);
        return;
    }
    const Instant now = _clock.now();
    const QString json = response->encode();
    db::SessionDraftsCompanion change;
    change.set(&DraftRow::responseJson, json).set(&DraftRow::updatedAt, now);
    // Inserts a new draft, or, when the insert conflicts with an existing draft, overwrites only
    // its JSON and updatedAt.
    _db.upsert(db::SessionDrafts::insert(id, questionId, json, now), change);
}

void SessionRepository::setFlags(const QString &id, const SessionFlags &flags) {
    db::QuizSessionsCompanion change;
    change.set(&SessionRow::markedJson, flags.encode()).set(&SessionRow::updatedAt, _clock.now());
    // No status filter here, unlike updateActive, so flags can still change on a finished or
    // abandoned round.
    _db.update<SessionRow>(col(&SessionRow::id) == id, change);
}

void SessionRepository::setIndex(const QString &id, int index) {
    db::QuizSessionsCompanion change;
    change.set(&SessionRow::currentIndex, qint64(index)).set(&SessionRow::updatedAt, _clock.now());
    // Also unfiltered by status; the index is stored as given, without a range check against the
    // items.
    _db.update<SessionRow>(col(&SessionRow::id) == id, change);
}

// Folds the running stretch so the stored time is exact at the pause. Example: elapsedMs 30000 and
// runningSince 12 s ago gives elapsedMs 42000. A second call finds no runningSince and does
// nothing.
void SessionRepository::pauseTimer(const QString &id) {
    const auto session = load(id);
    if (!session || session->status != SessionStatus::active || !session->runningSince)
        return;
    db::QuizSessionsCompanion change;
    change.set(&SessionRow::elapsedMs, session->elapsed(_clock.now()))
        .set(&SessionRow::runningSince, std::optional<Instant>());
    updateActive(id, change);
}

// Leaving a running stopwatch alone matters: setting runningSince again would discard the stretch
// not yet folded into elapsedMs.
void SessionRepository::resumeTimer(const QString &id) {
    const auto session = load(id);
    if (!session || session->status != SessionStatus::active || session->config.mode() != QuizMode::duel ||
        session->runningSince)
        return;
    db::QuizSessionsCompanion change;
    change.set(&SessionRow::runningSince, _clock.now());
    updateActive(id, change);
}

// The time is read once, so finishedAt and the folded elapsed time use the same instant. A missing
// round still yields an update attempt without elapsedMs, which matches no row and returns false.
bool SessionRepository::markFinished(const QString &id, const QString &resultJson) {
    const Instant now = _clock.now();
    return _db.transaction([&](db::Db &) {
        const auto session = load(id);
        db::QuizSessionsCompanion change;
        change.set(&SessionRow::status, sessionStatusName(SessionStatus::finished))
            .set(&SessionRow::finishedAt, now)
            .set(&SessionRow::runningSince, std::optional<Instant>())
            .set(&SessionRow::resultJson, resultJson);
        if (session)
            change.set(&SessionRow::elapsedMs, session->elapsed(now));
        if (updateActive(id, change) == 0)
            return false;
        // Reached only after a successful update, so a second call on the finished round leaves
        // its drafts question moot and changes nothing.
        removeDrafts(id);
        return true;
    });
}

void SessionRepository::setResult(const QString &id, const QString &resultJson) {
    db::QuizSessionsCompanion change;
    change.set(&SessionRow::resultJson, resultJson);
    // Matches finished rows only; on an active, abandoned or unknown round it changes nothing.
    _db.update<SessionRow>(
        col(&SessionRow::id) == id && col(&SessionRow::status) == sessionStatusName(SessionStatus::finished), change);
}

void SessionRepository::abandon(const QString &id) {
    // Unlike markFinished, elapsedMs is not folded, so the stopwatch keeps its last stored value,
    // and drafts go even when no active row matched.
    _db.transaction([&](db::Db &) {
        db::QuizSessionsCompanion change;
        change.set(&SessionRow::status, sessionStatusName(SessionStatus::abandoned))
            .set(&SessionRow::runningSince, std::optional<Instant>());
        updateActive(id, change);
        removeDrafts(id);
    });
}

// Takes the change by value so adding updatedAt does not alter the caller's set. Returns the
// number of updated rows, 0 for an unknown id or a round that has left active.
int SessionRepository::updateActive(const QString &id, db::QuizSessionsCompanion change) {
    change.set(&SessionRow::updatedAt, _clock.now());
    return _db.update<SessionRow>(col(&SessionRow::id) == id && col(&SessionRow::status) == activeName(), change);
}

void SessionRepository::removeDrafts(const QString &id) { _db.remove<DraftRow>(col(&DraftRow::sessionId) == id); }

std::optional<StoredSession> SessionRepository::latestActive(db::Db &db) {
    // Compared as parsed instants: the stored text only sorts correctly while
    // every stamp has the same number of fraction digits.
    auto rows = db.select<SessionRow>({col(&SessionRow::status) == activeName(), {}, std::nullopt});
    // Newest updatedAt first; stable_sort keeps the database's order among equal stamps.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SessionRow &a, const SessionRow &b) { return a.updatedAt > b.updatedAt; });
    for (const SessionRow &row : rows) {
        // A round that cannot be read is passed over, so that it never takes
        // the offer to resume the others with it.
        try {
            return StoredSession::fromRow(row);
        } catch (const QuizFormatError &e) {
            qDebug().noquote() << u"Offene Runde "_s + row.id + u" nicht lesbar, übergangen: "_s + e.message();
        }
    }
    return std::nullopt;
}

std::optional<QuizConfig> SessionRepository::lastTraining(db::Db &db, const QString &areaId) {
    // Mode is filtered in the query but area in code, so rounds of other areas use up the window:
    // 20 newer training rounds elsewhere hide this area's configuration.
    const auto rows = db.select<SessionRow>({col(&SessionRow::mode) == quizModeName(QuizMode::training),
                                             {desc(col(&SessionRow::startedAt))},
                                             kLastTrainingWindow});
    for (const SessionRow &row : rows) {
        try {
            QuizConfig config = QuizConfig::decode(row.configJson);
            // A configuration carrying a question list is passed over, so only free training is
            // offered again.
            if (config.areaId() == areaId && !config.questionIds())
                return config;
        } catch (const QuizFormatError &e) {
            qDebug().noquote() << u"Rundenkonfiguration von "_s + row.id + u" nicht lesbar: "_s + e.message();
        }
    }
    return std::nullopt;
}

std::unique_ptr<db::Watch<std::optional<StoredSession>>>
SessionRepository::watchLatestActive(db::AppDatabase &database) {
    // Only the sessions table is listed, so saving or removing drafts triggers no re-read.
    return database.watch<std::optional<StoredSession>>({std::string(db::QuizSessions::name)},
                                                        [](db::Db &db) { return latestActive(db); });
}

std::unique_ptr<db::Watch<std::optional<QuizConfig>>>
SessionRepository::watchLastTraining(db::AppDatabase &database, const QString &areaId) {
    // areaId is captured by value, so the query stays valid after the caller's string is gone.
    return database.watch<std::optional<QuizConfig>>({std::string(db::QuizSessions::name)},
                                                     [areaId](db::Db &db) { return lastTraining(db, areaId); });
}

} // namespace lumora
