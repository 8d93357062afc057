#pragma once

#include "data/db/table.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lumora::db {

/// One result row of a raw select, read by column name.
class SqlRow {
public:
    SqlRow(std::shared_ptr<const std::vector<std::string>> names, std::vector<SqlValue> values)
        : _names(std::move(names)), _values(std::move(values)) {}

    const SqlValue &value(std::string_view name) const;
    const SqlValue &at(std::size_t index) const { return _values.at(index); }
    std::size_t size() const { return _values.size(); }
    const std::vector<std::string> &names() const { return *_names; }
    const std::vector<SqlValue> &values() const { return _values; }

    bool isNull(std::string_view name) const { return std::holds_alternative<std::monostate>(value(name)); }
    qint64 integer(std::string_view name) const { return SqlTraits<qint64>::fromSql(value(name)); }
    std::optional<qint64> optionalInteger(std::string_view name) const {
        return SqlTraits<std::optional<qint64>>::fromSql(value(name));
    }
    QString text(std::string_view name) const { return SqlTraits<QString>::fromSql(value(name)); }
    std::optional<QString> optionalText(std::string_view name) const {
        return SqlTraits<std::optional<QString>>::fromSql(value(name));
    }

private:
    std::shared_ptr<const std::vector<std::string>> _names;
    std::vector<SqlValue> _values;
};

/// The current row of a select stepped by `Db::forEachRow`, read column by
/// column (by index, from 0) straight from SQLite; valid only inside the call
/// that receives it.
class RowCursor {
public:
    /// The column as a raw select gives it.
    SqlValue value(int column) const;
    bool isNull(int column) const;
    /// The column's value when SQLite holds an integer there; none for any other type.
    std::optional<qint64> integer(int column) const;
    /// The column's UTF-8 bytes when SQLite holds text there; none for any
    /// other type. The bytes stay valid until the cursor moves on.
    std::optional<std::string_view> text(int column) const;

private:
    friend class Db;
    explicit RowCursor(sqlite3_stmt *stmt) : _stmt(stmt) {}
    sqlite3_stmt *_stmt;
};

enum class InsertMode { Plain, OrIgnore };

/// Options for opening a connection.
struct OpenOptions {
    int busyTimeoutMs = 3000;
};

/// A synchronous connection: statements, typed operations and transactions.
/// It lives on one thread (the database worker, or a test's own thread); every
/// service of the app is a plain function on `Db&`. Writes mark their tables,
/// and the marks reach the commit listener after the outermost commit.
class Db {
public:
    /// Opens (creating when missing) the SQLite file at `path` for reading and
    /// writing, readable by its owner only. Throws DbError of kind Open; a
    /// write-protected file is refused.
    static std::unique_ptr<Db> openFile(const QString &path, const OpenOptions &options = {});
    ~Db();

    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;

    QString path() const { return _path; }

    /// The German text of an SQLite failure with result `code`; `detail` is
    /// SQLite's own (English) description, kept in parentheses.
    static QString errorText(int code, const QString &detail);

    // ---- raw SQL ------------------------------------------------------------
    /// A statement without result and without write notification (schema, pragmas).
    void rawStatement(const std::string &sql);
    /// A select; columns read by name. `reads` only documents what it reads:
    /// watching is declared where the watch is made.
    std::vector<SqlRow> rawSelect(const std::string &sql, const std::vector<SqlValue> &params = {});
    /// A select whose rows go to `onRow` one at a time, unconverted: for reads
    /// of many rows straight into the caller's own form.
    void forEachRow(const std::string &sql, const std::vector<SqlValue> &params,
                    const std::function<void(const RowCursor &)> &onRow);
    /// A write with the tables it changes, which are marked. Returns the changed row count.
    int rawUpdate(const std::string &sql, const std::vector<SqlValue> &params, const std::set<std::string> &writes);

    /// The first column of the first row, or NULL when there is no row.
    SqlValue scalar(const std::string &sql, const std::vector<SqlValue> &params = {});

    // ---- typed operations ---------------------------------------------------
    template <class Row>
    std::vector<Row> select(const SelectOptions &options = {});
    /// Exactly one row; DbError NotFound or TooManyRows otherwise.
    template <class Row>
    Row selectOne(const std::optional<Expr> &where);
    /// One row or none; DbError TooManyRows for more.
    template <class Row>
    std::optional<Row> selectOneOrNone(const std::optional<Expr> &where);

    template <class Row>
    qint64 count(const std::optional<Expr> &where = std::nullopt);
    /// SUM of an integer column; std::nullopt when no row matches.
    template <class Row, class T>
    std::optional<qint64> sum(T Row::*member, const std::optional<Expr> &where = std::nullopt);

    /// INSERT (or INSERT OR IGNORE) of the present columns. Returns whether a row was written.
    template <class Row>
    bool insert(const Partial<Row> &values, InsertMode mode = InsertMode::Plain);
    template <class Row>
    bool insert(const Row &row, InsertMode mode = InsertMode::Plain) {
        return insert(Partial<Row>::fromRow(row), mode);
    }
    /// INSERT ... ON CONFLICT (primary key) DO UPDATE SET the present columns
    /// of `update` (the inserted values when not given).
    template <class Row>
    void upsert(const Partial<Row> &values) {
        upsertImpl<Row>(values, nullptr);
    }
    template <class Row>
    void upsert(const Partial<Row> &values, const Partial<Row> &update) {
        upsertImpl(values, &update);
    }
    /// UPDATE of the present columns on every matching row; returns the count.
    template <class Row>
    int update(const std::optional<Expr> &where, const Partial<Row> &values);
    /// DELETE of the matching rows (all rows without a condition); returns the count.
    template <class Row>
    int remove(const std::optional<Expr> &where);
    template <class Row>
    int removeAll() {
        return remove<Row>(std::nullopt);
    }

    // ---- transactions -------------------------------------------------------
    /// Runs `f(*this)` in a transaction (a savepoint when nested): commits when
    /// it returns, rolls back and rethrows when it throws.
    template <class F>
    auto transaction(F &&f) -> std::invoke_result_t<F, Db &>;
    bool inTransaction() const { return _depth > 0; }

    /// Marks tables as written; delivered after the outermost commit.
    void markWritten(const std::set<std::string> &tables);
    void markWritten(const std::string &table);

    /// Called with the written tables after each commit (or single write outside a transaction).
    void setCommitListener(std::function<void(const std::set<std::string> &)> listener) {
        _commitListener = std::move(listener);
    }

    /// Writes the log into the main file and truncates it (before closing or moving the file).
    void checkpoint();

    /// How many statements were prepared, for tests of the statement cache.
    int preparedCount() const { return _preparedCount; }

private:
    class Statement;
    friend class Statement;

    Db(sqlite3 *handle, QString path);

    Statement prepare(const std::string &sql);
    std::vector<std::vector<SqlValue>> queryValues(const std::string &sql, const std::vector<SqlValue> &params);
    /// Steps a statement: `onRow(stmt, columns, true)` once before the rows, then once per row.
    template <class OnRow>
    void stepRows(const std::string &sql, const std::vector<SqlValue> &params, OnRow &&onRow);
    int execute(const std::string &sql, const std::vector<SqlValue> &params);
    [[noreturn]] void fail(int code, const std::string &sql) const;

    template <class Row>
    void upsertImpl(const Partial<Row> &values, const Partial<Row> *update);
    template <class Row>
    void checkIntegrity(const Partial<Row> &values, bool isInserting) const;
    void checkIntegrity(const TableInfo &info, const std::vector<const std::optional<SqlValue> *> &values,
                        const QString &text, bool isInserting) const;

    void begin();
    void commit();
    void rollback();
    void flushMarks(std::set<std::string> marks);

    sqlite3 *_handle = nullptr;
    QString _path;
    struct CachedStatement {
        sqlite3_stmt *stmt = nullptr;
        bool inUse = false;
    };
    std::unordered_map<std::string, CachedStatement> _cache;
    int _preparedCount = 0;
    int _depth = 0;
    std::vector<std::set<std::string>> _marks; // one set per open transaction level
    std::function<void(const std::set<std::string> &)> _commitListener;
};

// ---- template implementations ----------------------------------------------

namespace detail {

inline void appendWhere(std::string &sql, std::vector<SqlValue> &params, const std::optional<Expr> &where) {
    if (where) {
        sql += " WHERE " + where->sql;
        params.insert(params.end(), where->params.begin(), where->params.end());
    }
}

inline std::string quoted(const std::string &name) { return '"' + name + '"'; }

/// "INSERT ... INTO t (a, b) VALUES (?, ?)" over the present columns (DEFAULT VALUES when none).
template <class Row>
std::string insertHead(const char *verb, const Partial<Row> &values, std::vector<SqlValue> &params) {
    const TableInfo &info = tableInfo<Row>();
    std::string names;
    std::string marks;
    for (std::size_t i = 0; i < Partial<Row>::N; ++i) {
        if (const auto &v = values.at(i)) {
            if (!names.empty()) {
                names += ", ";
                marks += ", ";
            }
            names += quoted(info.columns[i].name);
            marks += '?';
            params.push_back(*v);
        }
    }
    return std::string(verb) + quoted(info.name) +
           (names.empty() ? std::string(" DEFAULT VALUES") : " (" + names + ") VALUES (" + marks + ')');
}

/// "\"a\" = ?, \"b\" = ?" over the present columns.
template <class Row>
std::string assignments(const Partial<Row> &values, std::vector<SqlValue> &params) {
    const TableInfo &info = tableInfo<Row>();
    std::string out;
    for (std::size_t i = 0; i < Partial<Row>::N; ++i) {
        if (const auto &v = values.at(i)) {
            if (!out.empty())
                out += ", ";
            out += quoted(info.columns[i].name) + " = ?";
            params.push_back(*v);
        }
    }
    return out;
}

} // namespace detail

template <class Row>
std::vector<Row> Db::select(const SelectOptions &options) {
    const TableInfo &info = tableInfo<Row>();
    std::string sql = "SELECT " + info.selectList() + " FROM " + detail::quoted(info.name);
    std::vector<SqlValue> params;
    detail::appendWhere(sql, params, options.where);
    for (std::size_t i = 0; i < options.orderBy.size(); ++i)
        sql += (i == 0 ? " ORDER BY " : ", ") + options.orderBy[i].sql;
    if (options.limit) {
        sql += " LIMIT ?";
        params.emplace_back(*options.limit);
    }
    std::vector<Row> rows;
    for (const auto &values : queryValues(sql, params))
        rows.push_back(rowFromValues<Row>(values));
    return rows;
}

template <class Row>
Row Db::selectOne(const std::optional<Expr> &where) {
    auto rows = select<Row>({where, {}, 2});
    if (rows.empty())
        throw DbError(DbError::Kind::NotFound,
                      QStringLiteral("Kein Eintrag in ") + QString::fromStdString(tableInfo<Row>().name) + u'.');
    if (rows.size() > 1)
        throw DbError(DbError::Kind::TooManyRows,
                      QStringLiteral("Mehr als ein Eintrag in ") + QString::fromStdString(tableInfo<Row>().name) +
                          u'.');
    return std::move(rows.front());
}

template <class Row>
std::optional<Row> Db::selectOneOrNone(const std::optional<Expr> &where) {
    auto rows = select<Row>({where, {}, 2});
    if (rows.size() > 1)
        throw DbError(DbError::Kind::TooManyRows,
                      QStringLiteral("Mehr als ein Eintrag in ") + QString::fromStdString(tableInfo<Row>().name) +
                          u'.');
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

template <class Row>
qint64 Db::count(const std::optional<Expr> &where) {
    std::string sql = "SELECT COUNT(*) FROM " + detail::quoted(tableInfo<Row>().name);
    std::vector<SqlValue> params;
    detail::appendWhere(sql, params, where);
    return SqlTraits<qint64>::fromSql(scalar(sql, params));
}

template <class Row, class T>
std::optional<qint64> Db::sum(T Row::*member, const std::optional<Expr> &where) {
    std::string sql = "SELECT SUM(" + col(member).quoted() + ") FROM " + detail::quoted(tableInfo<Row>().name);
    std::vector<SqlValue> params;
    detail::appendWhere(sql, params, where);
    return SqlTraits<std::optional<qint64>>::fromSql(scalar(sql, params));
}

template <class Row>
void Db::checkIntegrity(const Partial<Row> &values, bool isInserting) const {
    std::vector<const std::optional<SqlValue> *> cells;
    cells.reserve(Partial<Row>::N);
    for (std::size_t i = 0; i < Partial<Row>::N; ++i)
        cells.push_back(&values.at(i));
    checkIntegrity(tableInfo<Row>(), cells, values.toString(), isInserting);
}

template <class Row>
bool Db::insert(const Partial<Row> &values, InsertMode mode) {
    checkIntegrity(values, true);
    std::vector<SqlValue> params;
    const std::string sql =
        detail::insertHead(mode == InsertMode::OrIgnore ? "INSERT OR IGNORE INTO " : "INSERT INTO ", values, params);
    const int changed = execute(sql, params);
    markWritten(tableInfo<Row>().name);
    return changed > 0;
}

template <class Row>
void Db::upsertImpl(const Partial<Row> &values, const Partial<Row> *update) {
    checkIntegrity(values, true);
    const Partial<Row> &set = update ? *update : values;
    if (update && !(*update == values))
        checkIntegrity(*update, false);
    const TableInfo &info = tableInfo<Row>();
    std::vector<SqlValue> params;
    std::string sql = detail::insertHead("INSERT INTO ", values, params);
    const std::string setList = detail::assignments(set, params);
    std::string conflict;
    for (const auto &pk : info.primaryKey)
        conflict += (conflict.empty() ? "" : ", ") + detail::quoted(pk);
    sql += " ON CONFLICT (" + conflict + ") " +
           (setList.empty() ? std::string("DO NOTHING") : "DO UPDATE SET " + setList);
    execute(sql, params);
    markWritten(info.name);
}

template <class Row>
int Db::update(const std::optional<Expr> &where, const Partial<Row> &values) {
    checkIntegrity(values, false);
    if (values.isEmpty())
        return 0;
    const TableInfo &info = tableInfo<Row>();
    std::vector<SqlValue> params;
    std::string sql = "UPDATE " + detail::quoted(info.name) + " SET " + detail::assignments(values, params);
    detail::appendWhere(sql, params, where);
    const int changed = execute(sql, params);
    markWritten(info.name);
    return changed;
}

template <class Row>
int Db::remove(const std::optional<Expr> &where) {
    const TableInfo &info = tableInfo<Row>();
    std::string sql = "DELETE FROM " + detail::quoted(info.name);
    std::vector<SqlValue> params;
    detail::appendWhere(sql, params, where);
    const int changed = execute(sql, params);
    markWritten(info.name);
    return changed;
}

template <class F>
auto Db::transaction(F &&f) -> std::invoke_result_t<F, Db &> {
    begin();
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F, Db &>>) {
            std::forward<F>(f)(*this);
            commit();
        } else {
            auto result = std::forward<F>(f)(*this);
            commit();
            return result;
        }
    } catch (...) {
        rollback();
        throw;
    }
}

} // namespace lumora::db
