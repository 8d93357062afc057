#pragma once

#include "core/time/clock.h"
#include "data/db/app_database.h"
#include "data/db/db.h"
#include "data/db/tables/learning_state_tables.h"
#include "features/quiz/data/stored_session.h"
#include "features/quiz/domain/question_response.h"
#include "features/quiz/domain/quiz_config.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumora {

/// The only reader and writer of stored rounds and their unsubmitted drafts:
/// lets a round be left at any point and resumed with position, marks, timer
/// and entries intact, and runs the duel stopwatch. Works on a connection of
/// the database worker; every write stamps the round's `updated_at`.
class SessionRepository {
public:
    SessionRepository(db::Db &db, const Clock &clock);

    /// Stores a new active round. Only an exam with a time limit gets a fixed
    /// deadline; only a duel starts its stopwatch.
    void create(const QString &id, const QuizConfig &config, const QString &catalogVersion,
                const QList<SessionItem> &items);
    /// The stored round, or none for an unknown id.
    std::optional<StoredSession> load(const QString &id);
    /// The answers recorded in the round, in no particular order.
    std::vector<db::AttemptRow> attempts(const QString &id);

    /// The round's drafts by question id. A draft that cannot be read is left
    /// out (logged) instead of keeping the round from opening.
    std::map<QString, QuestionResponse> drafts(const QString &id);
    /// Stores the entry; an absent or empty one removes the question's draft.
    void saveDraft(const QString &id, const QString &questionId, const std::optional<QuestionResponse> &response);

    void setFlags(const QString &id, const SessionFlags &flags);
    void setIndex(const QString &id, int index);

    /// Folds the running stretch into the stored time of an active round whose stopwatch runs.
    void pauseTimer(const QString &id);
    /// Restarts the stopwatch of an active duel that is paused.
    void resumeTimer(const QString &id);

    /// Finishes an active round with its summary and removes its drafts.
    /// False, with nothing changed, when the round is unknown or no longer active.
    bool markFinished(const QString &id, const QString &resultJson);
    /// Replaces the stored summary of a finished round and nothing else, not
    /// even its `updated_at`: the achievements unlocked after the finish join it.
    void setResult(const QString &id, const QString &resultJson);
    /// Ends an active round without a result; the round's drafts go in any
    /// case. Its recorded answers stay, as they already counted.
    void abandon(const QString &id);

    /// The active round written last, or none.
    static std::optional<StoredSession> latestActive(db::Db &db);
    /// The configuration of the newest free-training round of the area that
    /// was not started from a question list, among the newest 20 training rounds.
    static std::optional<QuizConfig> lastTraining(db::Db &db, const QString &areaId);

    /// `latestActive`, re-read after every write to the rounds.
    static std::unique_ptr<db::Watch<std::optional<StoredSession>>> watchLatestActive(db::AppDatabase &database);
    /// `lastTraining`, re-read after every write to the rounds.
    static std::unique_ptr<db::Watch<std::optional<QuizConfig>>> watchLastTraining(db::AppDatabase &database,
                                                                                    const QString &areaId);

private:
    int updateActive(const QString &id, db::QuizSessionsCompanion change);
    void removeDrafts(const QString &id);

    db::Db &_db;
    const Clock &_clock;
};

} // namespace lumora
