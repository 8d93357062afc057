/*
 * Implements the synchronous SQLite connection: opening the file, a per-connection cache of
 * prepared statements, binding and stepping, reading columns into SqlValue, German error texts,
 * and nested transactions. Every query goes through prepare, then Statement::bind, then stepRows
 * or execute, and the Statement destructor resets the statement and hands it back to the cache.
 * Writes call markWritten. Outside a transaction the listener is told at once. Inside one, the
 * tables gather on the innermost level of _marks, move outward on each savepoint release, reach
 * the listener after the outermost COMMIT, and are dropped on rollback.
 */
#include "data/db/db.h"

#include "core/util/private_files.h"

#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora::db {

// A prepared statement borrowed from the cache; reset and returned on destruction.
class Db::Statement {
public:
    // A null `cached` means a one-off statement that the destructor finalizes. A non-null one
    // points into Db::_cache, and the destructor only clears its inUse flag.
    Statement(Db &db, sqlite3_stmt *stmt, CachedStatement *cached) : _db(db), _stmt(stmt), _cached(cached) {}
    // Leaves the source without a statement, so only one object resets and releases it.
    Statement(Statement &&other) noexcept : _db(other._db), _stmt(other._stmt), _cached(other._cached) {
        other._stmt = nullptr;
        other._cached = nullptr;
    }
    Statement(const Statement &) = delete;
    ~Statement() {
        if (!_stmt)
            return;
        // Reset and cleared before reuse, so the next borrower starts before the first row with
        // every parameter NULL.
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
        if (_cached)
            _cached->inUse = false;
        else
            sqlite3_finalize(_stmt);
    }

    // SQLite numbers parameters from 1, so params[0] binds to ?1. A failed bind, such as more
    // values than placeholders, throws through fail.
    void bind(const std::vector<SqlValue> &params, const std::string &sql) {
        for (std::size_t i = 0; i < params.size(); ++i) {
            const int index = int(i) + 1;
            const SqlValue &v = params[i];
            int rc = SQLITE_OK;
            if (std::holds_alternative<std::monostate>(v)) {
                rc = sqlite3_bind_null(_stmt, index);
            } else if (const auto *n = std::get_if<qint64>(&v)) {
                rc = sqlite3_bind_int64(_stmt, index, *n);
            } else if (const auto *d = std::get_if<double>(&v)) {
                rc = sqlite3_bind_double(_stmt, index, *d);
            } else {
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 dies
                // at the end of this iteration.
                const QByteArray utf8 = std::get<QString>(v).toUtf8();
                // An empty QByteArray may have no data pointer, and SQLite binds a
                // null pointer as NULL: an empty text must stay an empty text.
                rc = sqlite3_bind_text64(_stmt, index, utf8.isEmpty() ? "" : utf8.constData(),
                                         sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            }
            if (rc != SQLITE_OK)
                _db.fail(rc, sql);
        }
    }

    sqlite3_stmt *get() const { return _stmt; }

private:
    Db &_db;
    sqlite3_stmt *_stmt;
    CachedStatement *_cached;
};

namespace {

// The default branch covers both TEXT and BLOB, so a blob comes back as its bytes decoded as
// UTF-8.
SqlValue columnValue(sqlite3_stmt *stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
        return QString::fromUtf8(text, sqlite3_column_bytes(stmt, i));
    }
    }
}

} // namespace

// A linear search where the first matching name wins, so with duplicate names (two "id" columns
// from a join) the earlier column is returned.
const SqlValue &SqlRow::value(std::string_view name) const {
    for (std::size_t i = 0; i < _names->size(); ++i) {
        if ((*_names)[i] == name)
            return _values[i];
    }
    throw DbError(DbError::Kind::Statement, u"Unbekannte Ergebnisspalte: "_s + QString::fromUtf8(name.data(), qsizetype(name.size())));
}

std::unique_ptr<Db> Db::openFile(const QString &path, const OpenOptions &options) {
    // SQLite would make the file as 0644 under the usual umask, and its "-wal"
    // and "-shm" companions take the file's own mode. Made private before
    // SQLite opens it, all three are. When this fails, SQLite tells why.
    privatefiles::ensurePrivateFile(path);
    for (const QString &companion : {u"-wal"_s, u"-shm"_s})
        privatefiles::restrictToOwner(path + companion);
    sqlite3 *handle = nullptr;
    const QByteArray file = path.toUtf8();
    // READWRITE | CREATE makes a missing file instead of failing.
    const int rc = sqlite3_open_v2(file.constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The handle can be null when SQLite could not allocate one; then only the generic text of
        // rc is available.
        const QString detail = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(handle);
        throw DbError(DbError::Kind::Open, u"Die Datenbankdatei kann nicht geöffnet werden ("_s + detail + u"): "_s + path,
                      rc);
    }
    // SQLite silently falls back to read-only for a write-protected file; the
    // app could then neither migrate nor record anything.
    if (sqlite3_db_readonly(handle, "main") == 1) {
        sqlite3_close_v2(handle);
        throw DbError(DbError::Kind::Open, u"Die Datenbankdatei ist schreibgeschützt: "_s + path, SQLITE_READONLY);
    }
    // Extended codes let fail report subcodes such as SQLITE_IOERR_WRITE; errorText masks them
    // back to the primary code.
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, options.busyTimeoutMs);
    return std::unique_ptr<Db>(new Db(handle, path));
}

Db::Db(sqlite3 *handle, QString path) : _handle(handle), _path(std::move(path)) {}

// Only cached statements are finalized here. One-off statements are finalized by their own
// Statement.
Db::~Db() {
    for (auto &[sql, cached] : _cache)
        sqlite3_finalize(cached.stmt);
    _cache.clear();
    sqlite3_close_v2(_handle);
}

void Db::fail(int code, const std::string &sql) const {
    const int extended = sqlite3_extended_errcode(_handle);
    QString message = QString::fromUtf8(sqlite3_errmsg(_handle));
    // "not an error" means the connection's last call succeeded, so the text for `code` itself is
    // used.
    if (message.isEmpty() || message == u"not an error"_s)
        message = QString::fromUtf8(sqlite3_errstr(code));
    Q_UNUSED(sql)
    throw DbError(DbError::Kind::Statement, errorText(code, message), extended ? extended : code);
}

QString Db::errorText(int code, const QString &detail) {
    // The low byte is the primary code: SQLITE_IOERR_WRITE (778 = 10 + 3·256) masks to 10,
    // SQLITE_IOERR. Unlisted codes keep SQLite's untranslated text.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return u"Die Datei ist keine SQLite-Datenbank ("_s + detail + u")."_s;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return u"Die Datenbank wird gerade von einem anderen Programm verwendet ("_s + detail + u")."_s;
    case SQLITE_READONLY:
        return u"Die Datenbank ist schreibgeschützt ("_s + detail + u")."_s;
    case SQLITE_CORRUPT:
        return u"Die Datenbankdatei ist beschädigt ("_s + detail + u")."_s;
    case SQLITE_FULL:
        return u"Auf dem Datenträger ist kein Platz mehr frei; die Änderung wurde nicht gespeichert ("_s + detail +
               u")."_s;
    case SQLITE_IOERR:
        return u"Die Datenbankdatei konnte nicht gelesen oder geschrieben werden (Ein-/Ausgabefehler: "_s + detail +
               u")."_s;
    case SQLITE_CANTOPEN:
        return u"Die Datenbankdatei kann nicht geöffnet werden ("_s + detail + u")."_s;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return u"Der Zugriff auf die Datenbankdatei wurde verweigert ("_s + detail + u")."_s;
    case SQLITE_NOMEM:
        return u"Für die Datenbank ist nicht genug Speicher frei ("_s + detail + u")."_s;
    case SQLITE_PROTOCOL:
        return u"Die Datenbank konnte nicht gesperrt werden ("_s + detail + u")."_s;
    default:
        return detail;
    }
}

Db::Statement Db::prepare(const std::string &sql) {
    // The cache is keyed by the exact SQL text, so differently spaced SQL gets its own entry.
    auto it = _cache.find(sql);
    if (it != _cache.end() && !it->second.inUse) {
        it->second.inUse = true;
        return Statement(*this, it->second.stmt, &it->second);
    }
    sqlite3_stmt *stmt = nullptr;
    // Only the first statement in `sql` is compiled; the tail pointer is discarded. PERSISTENT
    // tells SQLite the statement is long-lived.
    const int rc = sqlite3_prepare_v3(_handle, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    // Counts compilations only: the same SQL run twice in sequence counts 1, and run again while
    // its first copy is still stepping counts 2.
    ++_preparedCount;
    if (it == _cache.end()) {
        // The new entry starts in use. Element references in an unordered_map survive rehashing,
        // so the pointer stays valid as more entries are added.
        auto [inserted, ok] = _cache.emplace(sql, CachedStatement{stmt, true});
        Q_UNUSED(ok)
        return Statement(*this, stmt, &inserted->second);
    }
    // The cached copy is busy (a statement run while another of the same text
    // is still stepping): use a one-off statement.
    return Statement(*this, stmt, nullptr);
}

template <class OnRow>
void Db::stepRows(const std::string &sql, const std::vector<SqlValue> &params, OnRow &&onRow) {
    // The Statement resets itself on every exit, including when fail or onRow throws in the middle
    // of the rows.
    Statement stmt = prepare(sql);
    stmt.bind(params, sql);
    const int columns = sqlite3_column_count(stmt.get());
    // The header call comes before the first step, so column names can be read even when there are
    // no rows.
    onRow(stmt.get(), columns, /*header*/ true);
    while (true) {
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE)
            break;
        // Anything but ROW or DONE throws, for example BUSY once the busy timeout has run out, or
        // a constraint failure.
        if (rc != SQLITE_ROW)
            fail(rc, sql);
        onRow(stmt.get(), columns, false);
    }
}

namespace {
std::vector<SqlValue> rowValues(sqlite3_stmt *stmt, int columns) {
    std::vector<SqlValue> row;
    row.reserve(std::size_t(columns));
    for (int i = 0; i < columns; ++i)
        row.push_back(columnValue(stmt, i));
    return row;
}
} // namespace

std::vector<std::vector<SqlValue>> Db::queryValues(const std::string &sql, const std::vector<SqlValue> &params) {
    std::vector<std::vector<SqlValue>> rows;
    stepRows(sql, params, [&](sqlite3_stmt *stmt, int columns, bool header) {
        if (!header)
            rows.push_back(rowValues(stmt, columns));
    });
    return rows;
}

// Rows the statement yields are stepped through and discarded.
int Db::execute(const std::string &sql, const std::vector<SqlValue> &params) {
    Statement stmt = prepare(sql);
    stmt.bind(params, sql);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(rc, sql);
    // The count comes from the connection: the most recent INSERT, UPDATE or DELETE it completed.
    return sqlite3_changes(_handle);
}

void Db::rawStatement(const std::string &sql) {
    // Pragmas return rows; step through them like any statement.
    queryValues(sql, {});
}

std::vector<SqlRow> Db::rawSelect(const std::string &sql, const std::vector<SqlValue> &params) {
    // One names vector is shared by all rows. It is filled in the header call, before any row
    // refers to it.
    auto names = std::make_shared<std::vector<std::string>>();
    std::vector<SqlRow> rows;
    stepRows(sql, params, [&](sqlite3_stmt *stmt, int columns, bool header) {
        if (header) {
            for (int i = 0; i < columns; ++i)
                names->emplace_back(sqlite3_column_name(stmt, i));
            return;
        }
        rows.emplace_back(names, rowValues(stmt, columns));
    });
    return rows;
}

void Db::forEachRow(const std::string &sql, const std::vector<SqlValue> &params,
                    const std::function<void(const RowCursor &)> &onRow) {
    // The cursor wraps the live statement, so values are read unconverted and valid only during
    // this callback.
    stepRows(sql, params, [&](sqlite3_stmt *stmt, int, bool header) {
        if (!header)
            onRow(RowCursor(stmt));
    });
}

SqlValue RowCursor::value(int column) const { return columnValue(_stmt, column); }

bool RowCursor::isNull(int column) const { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }

std::optional<qint64> RowCursor::integer(int column) const {
    // No conversion happens: a REAL column holding 3.0 gives nullopt.
    if (sqlite3_column_type(_stmt, column) != SQLITE_INTEGER)
        return std::nullopt;
    return qint64(sqlite3_column_int64(_stmt, column));
}

std::optional<std::string_view> RowCursor::text(int column) const {
    if (sqlite3_column_type(_stmt, column) != SQLITE_TEXT)
        return std::nullopt;
    // The text first, then its length: that order keeps the length the one of the UTF-8 form.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(_stmt, column));
    return std::string_view(bytes ? bytes : "", std::size_t(sqlite3_column_bytes(_stmt, column)));
}

int Db::rawUpdate(const std::string &sql, const std::vector<SqlValue> &params, const std::set<std::string> &writes) {
    // A failed execute throws before markWritten, so no watch re-runs for a write that did not
    // happen.
    const int changed = execute(sql, params);
    markWritten(writes);
    return changed;
}

SqlValue Db::scalar(const std::string &sql, const std::vector<SqlValue> &params) {
    // Every row is read but only the first is used. No row and a NULL first column both give
    // monostate.
    auto rows = queryValues(sql, params);
    if (rows.empty() || rows.front().empty())
        return {};
    return rows.front().front();
}

// values[i] pairs with info.columns[i]. An explicit NULL in a non-nullable column always fails. An
// absent value fails only on insert for a requiredOnInsert column. Every failure is collected
// before one InvalidData is thrown, so two bad columns give two bullet lines.
void Db::checkIntegrity(const TableInfo &info, const std::vector<const std::optional<SqlValue> *> &values,
                        const QString &text, bool isInserting) const {
    QString failures;
    for (std::size_t i = 0; i < info.columns.size(); ++i) {
        const ColumnInfo &c = info.columns[i];
        const std::optional<SqlValue> &v = *values[i];
        if (v && std::holds_alternative<std::monostate>(*v) && !c.nullable) {
            failures += u"• "_s + c.fieldName +
                        u": This column is not nullable and doesn't have a default value. Null fields thus can't be inserted.\n"_s;
        } else if (!v && isInserting && c.requiredOnInsert) {
            failures += u"• "_s + c.fieldName + u": This value was required, but isn't present\n"_s;
        }
    }
    if (!failures.isEmpty())
        throw DbError(DbError::Kind::InvalidData, u"Sorry, "_s + text + u" cannot be used for that because: \n"_s + failures);
}

void Db::markWritten(const std::string &table) { markWritten(std::set<std::string>{table}); }

void Db::markWritten(const std::set<std::string> &tables) {
    if (tables.empty())
        return;
    // At depth 0 there is no commit to wait for, so the tables go to the listener right away.
    if (_depth == 0) {
        flushMarks(tables);
        return;
    }
    _marks.back().insert(tables.begin(), tables.end());
}

void Db::flushMarks(std::set<std::string> marks) {
    // With no listener set, the marks are simply dropped.
    if (!marks.empty() && _commitListener)
        _commitListener(marks);
}

void Db::begin() {
    // Immediate: the write lock is taken at the start, so a second writer
    // waits out the busy timeout instead of failing on its first write after
    // a read (a deferred transaction cannot wait for that upgrade).
    if (_depth == 0)
        execute("BEGIN IMMEDIATE", {});
    else
        execute("SAVEPOINT lumora_sp" + std::to_string(_depth), {});
    // Depth and marks grow only after BEGIN or SAVEPOINT succeeded. The first nested level is
    // named lumora_sp1, because depth was 1 when it was made.
    ++_depth;
    _marks.emplace_back();
}

void Db::commit() {
    if (_depth == 1) {
        // If COMMIT throws, depth stays 1 and transaction()'s catch rolls back. Marks are
        // delivered only after a successful commit.
        execute("COMMIT", {});
        _depth = 0;
        std::set<std::string> marks = std::move(_marks.back());
        _marks.clear();
        flushMarks(std::move(marks));
        return;
    }
    // At depth 2 this releases lumora_sp1, the name begin() used when depth was 1.
    execute("RELEASE lumora_sp" + std::to_string(_depth - 1), {});
    --_depth;
    std::set<std::string> marks = std::move(_marks.back());
    _marks.pop_back();
    // Inner marks join the parent level, so they reach the listener only at the outermost commit,
    // or are dropped by a rollback.
    _marks.back().insert(marks.begin(), marks.end());
}

void Db::rollback() {
    // sqlite3_exec's results are ignored here so rollback never throws while transaction() is
    // rethrowing.
    if (_depth == 0)
        return;
    if (_depth == 1) {
        // Some errors (a full disk, an interrupt) end the transaction already.
        if (!sqlite3_get_autocommit(_handle))
            sqlite3_exec(_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        _depth = 0;
        _marks.clear();
        return;
    }
    const std::string name = "lumora_sp" + std::to_string(_depth - 1);
    if (!sqlite3_get_autocommit(_handle)) {
        // ROLLBACK TO leaves the savepoint open, so RELEASE removes it. Only this level's marks
        // are dropped; outer levels keep theirs.
        sqlite3_exec(_handle, ("ROLLBACK TO " + name).c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(_handle, ("RELEASE " + name).c_str(), nullptr, nullptr, nullptr);
    }
    --_depth;
    _marks.pop_back();
}

void Db::checkpoint() {
    // TRUNCATE copies the log into the main file and shrinks the log to zero bytes. Its result is
    // ignored.
    sqlite3_wal_checkpoint_v2(_handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

} // namespace lumora::db
