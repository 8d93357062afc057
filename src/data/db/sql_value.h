#pragma once

#include "core/time/instant.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace lumora::db {

/// One value as SQLite stores it. Booleans travel as 0/1 and instants as text.
using SqlValue = std::variant<std::monostate, qint64, double, QString>;

enum class ColumnType { Text, Integer, Boolean, Instant };

/// Every failure of the database layer: opening, a statement, the insert check.
class DbError : public std::runtime_error {
public:
    enum class Kind {
        Open,          ///< the file could not be opened, read or migrated
        Statement,     ///< SQLite refused a statement (constraint, check, I/O)
        InvalidData,   ///< the insert check failed before any SQL ran
        NotFound,      ///< a single-row read found no row
        TooManyRows,   ///< a single-row read found more than one row
        NullValue,     ///< a non-nullable column held NULL (a file written past the schema)
        Closed,        ///< the database was closed
    };

    DbError(Kind kind, const QString &message, int sqliteCode = 0)
        : std::runtime_error(message.toStdString()), _kind(kind), _message(message), _sqliteCode(sqliteCode) {}

    Kind kind() const { return _kind; }
    QString message() const { return _message; }
    /// The extended SQLite result code, 0 when the error is not SQLite's.
    int sqliteCode() const { return _sqliteCode; }
    bool isConstraint() const { return (_sqliteCode & 0xff) == 19; }

private:
    Kind _kind;
    QString _message;
    int _sqliteCode;
};

/// How a C++ field type maps to a column and back.
template <class T>
struct SqlTraits;

template <>
struct SqlTraits<QString> {
    static constexpr ColumnType type = ColumnType::Text;
    static constexpr bool nullable = false;
    static SqlValue toSql(const QString &v) { return v; }
    static QString fromSql(const SqlValue &v);
};

template <>
struct SqlTraits<qint64> {
    static constexpr ColumnType type = ColumnType::Integer;
    static constexpr bool nullable = false;
    static SqlValue toSql(qint64 v) { return v; }
    static qint64 fromSql(const SqlValue &v);
};

template <>
struct SqlTraits<bool> {
    static constexpr ColumnType type = ColumnType::Boolean;
    static constexpr bool nullable = false;
    static SqlValue toSql(bool v) { return qint64(v ? 1 : 0); }
    /// 0 is false, every other value true.
    static bool fromSql(const SqlValue &v);
};

template <>
struct SqlTraits<Instant> {
    static constexpr ColumnType type = ColumnType::Instant;
    static constexpr bool nullable = false;
    static SqlValue toSql(const Instant &v) { return v.toIsoText(); }
    static Instant fromSql(const SqlValue &v);
};

template <class T>
struct SqlTraits<std::optional<T>> {
    static constexpr ColumnType type = SqlTraits<T>::type;
    static constexpr bool nullable = true;
    static SqlValue toSql(const std::optional<T> &v) { return v ? SqlTraits<T>::toSql(*v) : SqlValue{}; }
    static std::optional<T> fromSql(const SqlValue &v) {
        if (std::holds_alternative<std::monostate>(v))
            return std::nullopt;
        return SqlTraits<T>::fromSql(v);
    }
};

/// The plain text of a stored value in the typed layer's messages: texts as
/// they are, booleans as true/false, NULL as null.
QString displayValue(const SqlValue &value, ColumnType type);

/// An SQL literal of a value, for generated SQL that cannot bind (defaults).
QString sqlLiteral(const SqlValue &value);

} // namespace lumora::db
