#include "features/progress/data/progress_repository.h"

#include "data/db/tables/round_result_tables.h"
#include "data/db/tables/round_tables.h"
#include "features/catalog/domain/catalog.h"

#include <algorithm>

namespace lumora {

using db::AttemptRow;
using db::NoteRow;
using db::QuestionStateRow;
using db::col;

namespace {

std::optional<Instant> utc(const std::optional<Instant> &instant) {
    return instant ? std::optional<Instant>(instant->toUtc()) : std::nullopt;
}

} // namespace

ProgressRepository::ProgressRepository(db::Db &db, const Clock &clock, const Clock &stampClock)
    : _db(db), _clock(clock), _stampClock(stampClock) {}

const Clock &ProgressRepository::systemClock() {
    static const SystemClock clock;
    return clock;
}

QuestionProgress ProgressRepository::toProgress(const QuestionStateRow &row) {
    QuestionProgress progress;
    progress.box = int(row.box);
    progress.dueAt = utc(row.dueAt);
    if (row.lastOutcome)
        progress.lastOutcome = parseOutcome(*row.lastOutcome);
    progress.lastAnsweredAt = utc(row.lastAnsweredAt);
    progress.attempts = int(row.attempts);
    progress.correctCount = int(row.correctCount);
    progress.unsure = row.unsure;
    progress.favorite = row.favorite;
    progress.solutionChanged = row.solutionChanged;
    return progress;
}

ProgressMap ProgressRepository::loadAll(db::Db &db) {
    ProgressMap map;
    for (const QuestionStateRow &row :
         db.select<QuestionStateRow>({std::nullopt, {db::OrderTerm{"rowid ASC"}}, std::nullopt}))
        map.insert(row.questionId, toProgress(row));
    return map;
}

QHash<QString, QuestionProgress> ProgressRepository::loadForPicking(db::Db &db) {
    using db::SqlTraits;
    const auto instant = [](const db::SqlValue &v) -> std::optional<Instant> {
        if (std::holds_alternative<std::monostate>(v))
            return std::nullopt;
        return SqlTraits<Instant>::fromSql(v).toUtc();
    };
    QHash<QString, QuestionProgress> states;
    const std::vector<db::SqlRow> rows =
        db.rawSelect("SELECT question_id, box, due_at, last_outcome, last_answered_at, attempts, correct_count, "
                     "unsure, favorite, solution_changed FROM question_states");
    states.reserve(qsizetype(rows.size()));
    for (const db::SqlRow &row : rows) {
        const std::vector<db::SqlValue> &v = row.values();
        QuestionProgress p;
        p.box = int(SqlTraits<qint64>::fromSql(v[1]));
        p.dueAt = instant(v[2]);
        if (const auto *outcome = std::get_if<QString>(&v[3]))
            p.lastOutcome = parseOutcome(*outcome);
        p.lastAnsweredAt = instant(v[4]);
        p.attempts = int(SqlTraits<qint64>::fromSql(v[5]));
        p.correctCount = int(SqlTraits<qint64>::fromSql(v[6]));
        p.unsure = SqlTraits<bool>::fromSql(v[7]);
        p.favorite = SqlTraits<bool>::fromSql(v[8]);
        p.solutionChanged = SqlTraits<bool>::fromSql(v[9]);
        states.insert(SqlTraits<QString>::fromSql(v[0]), p);
    }
    return states;
}

int ProgressRepository::reconcileWithCatalog(const Catalog &catalog) {
    // Read before the transaction opens: at start-up nothing else writes.
    const auto rows = _db.select<QuestionStateRow>({std::nullopt, {db::OrderTerm{"rowid ASC"}}, std::nullopt});
    // One instant for the whole reconciliation, so the reset questions share their due time.
    const Instant now = _stampClock.now().toUtc();
    return _db.transaction([&](db::Db &tx) {
        int reset = 0;
        for (const QuestionStateRow &row : rows) {
            // A row without a hash was never answered (only a favourite, say): nothing to invalidate.
            if (!row.solutionHash)
                continue;
            const Question *question = catalog.questionById(row.questionId);
            if (!question || question->solutionHash == *row.solutionHash)
                continue;
            db::QuestionStatesCompanion change;
            change.set(&QuestionStateRow::box, qint64(0))
                .set(&QuestionStateRow::dueAt, now)
                .set(&QuestionStateRow::solutionHash, question->solutionHash)
                .set(&QuestionStateRow::solutionChanged, true)
                .set(&QuestionStateRow::updatedAt, now);
            reset += tx.update<QuestionStateRow>(col(&QuestionStateRow::questionId) == row.questionId, change);
        }
        return reset;
    });
}

void ProgressRepository::setFavorite(const QString &questionId, bool favorite) {
    const Instant now = _clock.now();
    auto row = db::QuestionStates::insert(questionId, now);
    row.set(&QuestionStateRow::favorite, favorite);
    db::QuestionStatesCompanion onlyMark;
    onlyMark.set(&QuestionStateRow::favorite, favorite).set(&QuestionStateRow::updatedAt, now);
    _db.upsert(row, onlyMark);
}

std::optional<QString> ProgressRepository::note(db::Db &db, const QString &questionId) {
    const auto row = db.selectOneOrNone<NoteRow>(col(&NoteRow::questionId) == questionId);
    return row ? std::optional<QString>(row->body) : std::nullopt;
}

void ProgressRepository::saveNote(const QString &questionId, const QString &text) {
    const QString body = text.trimmed();
    if (body.isEmpty()) {
        _db.remove<NoteRow>(col(&NoteRow::questionId) == questionId);
        return;
    }
    _db.upsert(db::Notes::insert(questionId, body, _clock.now()));
}

void ProgressRepository::resetLearningProgress() {
    _db.transaction([](db::Db &tx) {
        tx.removeAll<db::AttemptRow>();
        tx.removeAll<db::DraftRow>();
        tx.removeAll<db::SessionRow>();
        tx.removeAll<db::DailyStatRow>();
        tx.removeAll<db::XpEventRow>();
        tx.removeAll<db::AchievementRow>();
        tx.removeAll<db::AkteProgressRow>();
        tx.removeAll<db::DuelRecordRow>();
        tx.rawUpdate("UPDATE question_states SET box = 0, due_at = NULL, last_outcome = NULL, "
                     "last_answered_at = NULL, attempts = 0, correct_count = 0, unsure = 0, "
                     "solution_changed = 0, first_answered_at = NULL, first_correct_at = NULL",
                     {}, {std::string(db::QuestionStates::name)});
    });
}

std::vector<db::DailyStatRow> ProgressRepository::dailyStats(db::Db &db) {
    return db.select<db::DailyStatRow>({std::nullopt, {db::desc(col(&db::DailyStatRow::dayKey))}, std::nullopt});
}

qint64 ProgressRepository::totalXp(db::Db &db) { return db.sum(&db::XpEventRow::amount).value_or(0); }

std::vector<AttemptRow> ProgressRepository::attempts(db::Db &db) {
    auto rows = db.select<AttemptRow>({std::nullopt, {db::OrderTerm{"rowid ASC"}}, std::nullopt});
    // By parsed instant: stored texts with offsets do not sort as text.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const AttemptRow &a, const AttemptRow &b) { return a.answeredAt < b.answeredAt; });
    return rows;
}

} // namespace lumora
