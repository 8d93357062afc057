#include "features/progress/data/progress_repository.h"

#include "core/time/civil_date.h"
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

// The picker's read converts tens of thousands of rows per round start, so
// it reads SQLite's columns directly. Each reader takes the form this app
// stores on a short path and hands every other form to the conversion of the
// typed rows, so both reads give the same value (or the same failure).

qint64 integerAt(const db::RowCursor &row, int column) {
    if (const auto n = row.integer(column))
        return *n;
    return db::SqlTraits<qint64>::fromSql(row.value(column));
}

bool boolAt(const db::RowCursor &row, int column) {
    if (const auto n = row.integer(column))
        return *n != 0;
    return db::SqlTraits<bool>::fromSql(row.value(column));
}

QString textAt(const db::RowCursor &row, int column) {
    if (const auto bytes = row.text(column))
        return QString::fromUtf8(bytes->data(), qsizetype(bytes->size()));
    return db::SqlTraits<QString>::fromSql(row.value(column));
}

std::optional<Outcome> outcomeAt(const db::RowCursor &row, int column) {
    const auto bytes = row.text(column);
    if (!bytes) {
        // A stored outcome that is no text (NULL, or a number from elsewhere) names no outcome.
        const db::SqlValue v = row.value(column);
        if (const auto *name = std::get_if<QString>(&v))
            return parseOutcome(*name);
        return std::nullopt;
    }
    // The names are ASCII, so equal bytes are exactly equal texts.
    for (const Outcome outcome :
         {Outcome::correct, Outcome::partial, Outcome::wrong, Outcome::revealed, Outcome::skipped}) {
        if (QLatin1StringView(bytes->data(), qsizetype(bytes->size())) == outcomeName(outcome))
            return outcome;
    }
    return std::nullopt;
}

// Two digits at `at`, or -1 when one of them is none.
int twoDigits(std::string_view s, std::size_t at) {
    const auto d0 = static_cast<unsigned char>(s[at] - '0');
    const auto d1 = static_cast<unsigned char>(s[at + 1] - '0');
    return d0 <= 9 && d1 <= 9 ? d0 * 10 + d1 : -1;
}

// The UTC form Instant::toIsoText writes, "2025-03-14T09:26:53.589Z" or with
// six fraction digits; none for any other text, which the full parser reads.
// The checks are the full parser's, so what passes here means the same there.
std::optional<Instant> storedUtcInstant(std::string_view s) {
    if ((s.size() != 24 && s.size() != 27) || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' ||
        s[16] != ':' || s[19] != '.' || s.back() != 'Z')
        return std::nullopt;
    const int century = twoDigits(s, 0);
    const int inCentury = twoDigits(s, 2);
    const int month = twoDigits(s, 5);
    const int day = twoDigits(s, 8);
    const int hour = twoDigits(s, 11);
    const int minute = twoDigits(s, 14);
    const int second = twoDigits(s, 17);
    if (century < 0 || inCentury < 0 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 24 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    qint64 fraction = 0;
    for (std::size_t i = 20; i < 26; ++i) {
        if (i >= s.size() - 1) {
            fraction *= 10;
            continue;
        }
        const auto d = static_cast<unsigned char>(s[i] - '0');
        if (d > 9)
            return std::nullopt;
        fraction = fraction * 10 + d;
    }
    constexpr qint64 microsPerSecond = 1000000;
    const qint64 days = civil::daysFromCivil(century * 100 + inCentury, month, day);
    return Instant::fromMicros(days * 86400 * microsPerSecond +
                               (qint64(hour) * 3600 + minute * 60 + second) * microsPerSecond + fraction);
}

std::optional<Instant> instantAt(const db::RowCursor &row, int column) {
    if (const auto bytes = row.text(column)) {
        if (const auto stored = storedUtcInstant(*bytes))
            return stored;
    } else if (row.isNull(column)) {
        return std::nullopt;
    }
    return db::SqlTraits<Instant>::fromSql(row.value(column)).toUtc();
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

namespace {

constexpr const char *pickingColumns = "SELECT question_id, box, due_at, last_outcome, last_answered_at, attempts, "
                                       "correct_count, unsure, favorite, solution_changed FROM question_states";

QuestionProgress pickingProgress(const db::RowCursor &row) {
    QuestionProgress p;
    p.box = int(integerAt(row, 1));
    p.dueAt = instantAt(row, 2);
    p.lastOutcome = outcomeAt(row, 3);
    p.lastAnsweredAt = instantAt(row, 4);
    p.attempts = int(integerAt(row, 5));
    p.correctCount = int(integerAt(row, 6));
    p.unsure = boolAt(row, 7);
    p.favorite = boolAt(row, 8);
    p.solutionChanged = boolAt(row, 9);
    return p;
}

bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The playable questions of a catalog by the UTF-8 bytes of their ids, so
// that a stored id finds its question without being made a QString and
// without hashing into the catalog's own table, whose entries and ids lie
// all over memory. Only ASCII ids are listed: an ASCII id names exactly the
// question whose id has the same characters, anything else goes through
// the catalog's lookup as before.
class PlayableById {
public:
    explicit PlayableById(const Catalog &catalog) : _catalog(catalog) {
        const QList<const Question *> &playable = catalog.playable();
        qsizetype total = 0;
        for (const Question *q : playable)
            total += q->id.size();
        // Reserved in full, the buffer never moves, so the keys can point into it.
        _bytes.reserve(std::size_t(total));
        _byBytes.reserve(playable.size());
        for (const Question *q : playable) {
            if (!isAscii(q->id))
                continue;
            const std::size_t from = _bytes.size();
            for (const QChar c : q->id)
                _bytes.push_back(char(c.unicode()));
            _byBytes.insert(QByteArrayView(_bytes.data() + from, q->id.size()), q);
        }
    }

    /// The playable question with the stored id, or null.
    const Question *find(const db::RowCursor &row) const {
        const auto bytes = row.text(0);
        if (bytes && isAscii(*bytes))
            return _byBytes.value(QByteArrayView(bytes->data(), qsizetype(bytes->size())), nullptr);
        const Question *q = _catalog.questionById(textAt(row, 0));
        return q && q->playable ? q : nullptr;
    }

private:
    const Catalog &_catalog;
    std::string _bytes;
    QHash<QByteArrayView, const Question *> _byBytes;
};

} // namespace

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

ProgressByQuestion ProgressRepository::loadForPicking(db::Db &db, const Catalog &catalog) {
    ProgressByQuestion states(catalog);
    const PlayableById questions(catalog);
    db.forEachRow(pickingColumns, {}, [&](const db::RowCursor &row) {
        // Converted before the lookup, so that a damaged row fails the read
        // whether or not its question is still played.
        const QuestionProgress p = pickingProgress(row);
        if (const Question *question = questions.find(row))
            states.set(*question, p);
    });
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
