// One recorded answer's writes (attempt, question state, day counters, XP) in
// one transaction: through the typed layer, and as bare sqlite3 statements
// prepared once. The gap is the cost of the typed layer.
#include "data/db/schema.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// Every row gets the same fixed time, so only the ids and the day totals change from one iteration
// to the next.
const Instant kNow = Instant::fromUtc(2026, 5, 4, 8, 0, 0, 123);

// Each iteration writes one answer's four rows inside Db::transaction. Because n++ runs before the
// lambda, the first iteration uses id "0" but already sees n = 1. The attempt, question-state and
// XP ids are therefore unique. The day row always has the same key, so it is upserted with running
// totals: answered 1 and xp 10 at first, then 2 and 20.
void typedTransaction(benchmark::State &state) {
    QTemporaryDir dir;
    auto db = schema::openAndMigrate(dir.filePath(u"lumora.sqlite"_s));
    qint64 n = 0;
    for (auto _ : state) {
        const QString id = QString::number(n++);
        db->transaction([&](Db &d) {
            d.insert(Attempts::insert(u"a"_s + id, u"s1"_s, u"q"_s + id, u"training"_s, u"correct"_s, kNow,
                                      u"2026-05-04"_s, u"2026.1"_s, u"r1"_s, u"h1"_s));
            auto stateRow = QuestionStates::insert(u"q"_s + id, kNow);
            // The state row carries box 1 and one attempt, the same values the bare variant binds
            // to both halves of its upsert.
            stateRow.set(&QuestionStateRow::box, 1).set(&QuestionStateRow::attempts, 1);
            d.upsert(stateRow);
            auto day = DailyStats::insert(u"2026-05-04"_s);
            day.set(&DailyStatRow::answered, n).set(&DailyStatRow::xp, 10 * n);
            d.upsert(day);
            auto xp = XpEvents::insert(u"x"_s + id, 10, u"Antwort"_s, kNow);
            xp.set(&XpEventRow::refKey, u"attempt:a"_s + id);
            d.insert(xp);
        });
    }
}
// Both variants report in microseconds, so their times can be read side by side.
BENCHMARK(typedTransaction)->Unit(benchmark::kMicrosecond);

// Holds a raw connection and six statements prepared once in the constructor and finalized in the
// destructor. Inside the loop, iterations only bind, step and reset.
struct Bare {
    sqlite3 *db = nullptr;
    sqlite3_stmt *attempt = nullptr, *stateRow = nullptr, *day = nullptr, *xp = nullptr;
    sqlite3_stmt *begin = nullptr, *commit = nullptr;

    explicit Bare(const QString &path) {
        // The typed layer migrates the file and is then released, so the bare handle opens a file
        // that already has the schema.
        schema::openAndMigrate(path).reset();
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        auto prep = [&](const char *sql) {
            sqlite3_stmt *s = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
            return s;
        };
        attempt = prep("INSERT INTO attempts (id, session_id, question_id, mode, outcome, answered_at, day_key, "
                       "catalog_version, revision, solution_hash) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Eight placeholders: 1–4 feed the insert and 5–8 the update, so the same four values are
        // bound twice.
        stateRow = prep("INSERT INTO question_states (question_id, box, attempts, updated_at) VALUES (?, ?, ?, ?) "
                        "ON CONFLICT (question_id) DO UPDATE SET question_id = ?, box = ?, attempts = ?, updated_at = ?");
        // Six placeholders: 1–3 for the insert and 4–6 for the update.
        day = prep("INSERT INTO daily_stats (day_key, answered, xp) VALUES (?, ?, ?) ON CONFLICT (day_key) DO UPDATE "
                   "SET day_key = ?, answered = ?, xp = ?");
        xp = prep("INSERT INTO xp_events (id, amount, reason, ref_key, created_at) VALUES (?, ?, ?, ?, ?)");
        // BEGIN and COMMIT are prepared too, so each transaction boundary costs only a step and a
        // reset.
        begin = prep("BEGIN");
        commit = prep("COMMIT");
    }
    ~Bare() {
        for (auto *s : {attempt, stateRow, day, xp, begin, commit})
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    // One step is enough because none of these statements returns rows. The reset lets the
    // statement run again, and clearing the bindings stops a value from carrying into the next
    // iteration.
    static void run(sqlite3_stmt *s) {
        sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    // SQLITE_TRANSIENT makes sqlite copy the text, because v is often a temporary that dies right
    // after this call.
    static void text(sqlite3_stmt *s, int i, const std::string &v) {
        sqlite3_bind_text(s, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
    }
};

void bareTransaction(benchmark::State &state) {
    QTemporaryDir dir;
    Bare b(dir.filePath(u"lumora.sqlite"_s));
    // The timestamp text is built once, so the bare path does no time conversion per iteration.
    const std::string now = kNow.toIsoText().toStdString();
    qint64 n = 0;
    for (auto _ : state) {
        const std::string id = std::to_string(n++);
        Bare::run(b.begin);
        // The values follow the attempts insert's column order, from id through solution_hash.
        const std::string values[] = {"a" + id, "s1", "q" + id, "training", "correct", now, "2026-05-04", "2026.1", "r1", "h1"};
        for (int i = 0; i < 10; ++i)
            Bare::text(b.attempt, i + 1, values[i]);
        Bare::run(b.attempt);
        // With k = 0 the insert placeholders are bound and with k = 1 the update ones. For
        // example, the state's box goes to 2 and 6, and the day's xp to 3 and 6.
        for (int k = 0; k < 2; ++k) {
            Bare::text(b.stateRow, 1 + 4 * k, "q" + id);
            sqlite3_bind_int64(b.stateRow, 2 + 4 * k, 1);
            sqlite3_bind_int64(b.stateRow, 3 + 4 * k, 1);
            Bare::text(b.stateRow, 4 + 4 * k, now);
            Bare::text(b.day, 1 + 3 * k, "2026-05-04");
            // n has already been incremented, so the first iteration binds answered 1 and xp 10,
            // matching the typed variant.
            sqlite3_bind_int64(b.day, 2 + 3 * k, n);
            sqlite3_bind_int64(b.day, 3 + 3 * k, 10 * n);
        }
        Bare::run(b.stateRow);
        Bare::run(b.day);
        Bare::text(b.xp, 1, "x" + id);
        sqlite3_bind_int64(b.xp, 2, 10);
        Bare::text(b.xp, 3, "Antwort");
        Bare::text(b.xp, 4, "attempt:a" + id);
        Bare::text(b.xp, 5, now);
        Bare::run(b.xp);
        Bare::run(b.commit);
    }
}
BENCHMARK(bareTransaction)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
