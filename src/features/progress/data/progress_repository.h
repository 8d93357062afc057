#pragma once

#include "core/time/clock.h"
#include "data/db/db.h"
#include "data/db/tables/learning_state_tables.h"
#include "data/db/tables/progress_tables.h"
#include "features/progress/data/progress_map.h"
#include "features/quiz/domain/question_picker.h"
#include "features/quiz/domain/question_progress.h"

#include <QString>

#include <optional>
#include <vector>

namespace lumora {

class Catalog;

/// The gateway between the stored per-question learning state and everything
/// that shows or uses it: the progress map, favourites and notes, the daily
/// statistics, the XP total and the answer history; it reconciles the stored
/// state with a newly loaded catalog and wipes the learning progress. Works
/// on a connection of the database worker; the reads need no clock and are
/// static so that watched queries can run them.
class ProgressRepository {
public:
    /// `clock` stamps favourites and notes. `stampClock` stamps the
    /// reconciliation, which runs at start-up on the system's time.
    ProgressRepository(db::Db &db, const Clock &clock, const Clock &stampClock = systemClock());

    /// The in-memory progress of a stored row; times in UTC. A stored outcome
    /// that names no outcome reads as none.
    static QuestionProgress toProgress(const db::QuestionStateRow &row);

    /// Every stored row as progress, in the order the rows are stored.
    static ProgressMap loadAll(db::Db &db);
    /// The same states by question id, as the question picker takes them:
    /// only the columns a pick reads, straight into the table it looks in.
    static QHash<QString, QuestionProgress> loadForPicking(db::Db &db);
    /// The same states of the catalog's playable questions (the only ones a
    /// pick looks at), as a round start hands them to the picker; a row of a
    /// question the catalog lacks or does not play is left out.
    static ProgressByQuestion loadForPicking(db::Db &db, const Catalog &catalog);

    /// Resets, in one transaction, every question whose stored solution hash
    /// is set and differs from the catalog's: box 0, due now, the new hash,
    /// marked as changed; counts, outcome, favourite and first times stay.
    /// Questions the catalog lacks and rows without a hash are left alone.
    /// Returns how many questions were reset.
    int reconcileWithCatalog(const Catalog &catalog);

    /// Sets the mark; a question without a row gets a never-answered row
    /// holding only the mark. Clearing it keeps the row.
    void setFavorite(const QString &questionId, bool favorite);

    /// The note's body, or none when the question has no note.
    static std::optional<QString> note(db::Db &db, const QString &questionId);
    /// Stores the text without its surrounding white space; a text that is
    /// empty after trimming deletes the note.
    void saveNote(const QString &questionId, const QString &text);

    /// Wipes the learning progress in one transaction: answers, rounds, daily
    /// statistics, XP, achievements, Akten and duel records, and every
    /// question's state back to never answered. Favourites, solution hashes,
    /// notes, the coin ledger and everything outside learning stay.
    void resetLearningProgress();

    /// Every day's counters, newest day first.
    static std::vector<db::DailyStatRow> dailyStats(db::Db &db);
    /// The sum of all XP grants; 0 without any.
    static qint64 totalXp(db::Db &db);
    /// Every recorded answer, oldest first.
    static std::vector<db::AttemptRow> attempts(db::Db &db);

private:
    static const Clock &systemClock();

    db::Db &_db;
    const Clock &_clock;
    const Clock &_stampClock;
};

} // namespace lumora
