#pragma once

#include "data/db/sql_value.h"

#include <QString>

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace lumora::db {

/// One column of a table definition: its SQL name, the row field it fills,
/// an optional default (an SQL literal) and whether it is UNIQUE on its own.
template <class Row, class T>
struct Column {
    using RowType = Row;
    using ValueType = T;

    std::string_view name;
    T Row::*member;
    std::string_view defaultSql{};
    bool unique = false;
};

template <class Row, class T>
constexpr Column<Row, T> column(std::string_view name, T Row::*member, std::string_view defaultSql = {},
                                bool unique = false) {
    return Column<Row, T>{name, member, defaultSql, unique};
}

template <class Row, class T>
constexpr Column<Row, T> uniqueColumn(std::string_view name, T Row::*member) {
    return Column<Row, T>{name, member, {}, true};
}

/// The runtime description of one column, derived from the definition.
struct ColumnInfo {
    std::string name;
    QString fieldName; ///< the row field, lowerCamelCase after the column
    ColumnType type;
    bool nullable;
    std::string defaultSql;
    bool unique;
    bool requiredOnInsert;
};

/// The runtime description of one table: what CREATE, the insert check and
/// every generated statement are built from.
struct TableInfo {
    std::string name;
    QString companionName;
    QString rowName;
    bool companionHasRowid = false;
    std::vector<ColumnInfo> columns;
    std::vector<std::string> primaryKey;
    std::vector<std::vector<std::string>> uniqueKeys;

    /// "CREATE TABLE IF NOT EXISTS ..." exactly as the schema is written.
    std::string createStatement() const;
    /// The column list in column order: "\"a\", \"b\"".
    const std::string &selectList() const { return _selectList; }
    void finish();

private:
    std::string _selectList;
};

QString camelCaseOf(std::string_view snake);

namespace detail {

template <class Def>
concept HasUniqueKeys = requires { Def::uniqueKeys; };

template <class Def>
TableInfo buildTableInfo() {
    TableInfo info;
    info.name = std::string(Def::name);
    info.companionName = QString::fromLatin1(Def::companionName.data(), qsizetype(Def::companionName.size()));
    info.rowName = QString::fromLatin1(Def::rowName.data(), qsizetype(Def::rowName.size()));
    info.companionHasRowid = Def::companionHasRowid;
    for (auto pk : Def::primaryKey)
        info.primaryKey.emplace_back(pk);
    if constexpr (HasUniqueKeys<Def>) {
        for (const auto &key : Def::uniqueKeys) {
            std::vector<std::string> cols;
            for (auto c : key)
                cols.emplace_back(c);
            info.uniqueKeys.push_back(std::move(cols));
        }
    }
    std::apply(
        [&](const auto &...cols) {
            (
                [&](const auto &c) {
                    using T = typename std::decay_t<decltype(c)>::ValueType;
                    ColumnInfo ci;
                    ci.name = std::string(c.name);
                    ci.fieldName = camelCaseOf(c.name);
                    ci.type = SqlTraits<T>::type;
                    ci.nullable = SqlTraits<T>::nullable;
                    ci.defaultSql = std::string(c.defaultSql);
                    ci.unique = c.unique;
                    const bool singleIntegerKey = Def::primaryKey.size() == 1 && Def::primaryKey[0] == c.name &&
                                                  ci.type == ColumnType::Integer;
                    ci.requiredOnInsert = !ci.nullable && ci.defaultSql.empty() && !singleIntegerKey;
                    info.columns.push_back(std::move(ci));
                }(cols),
                ...);
        },
        Def::columns);
    info.finish();
    return info;
}

} // namespace detail

/// The description of the table that `Row` belongs to, built once.
template <class Row>
const TableInfo &tableInfo() {
    static const TableInfo info = detail::buildTableInfo<typename Row::Table>();
    return info;
}

template <class Row>
constexpr std::size_t columnCount() {
    return std::tuple_size_v<std::decay_t<decltype(Row::Table::columns)>>;
}

/// The index of the column whose row field is `member`.
template <class Row, class T>
std::size_t columnIndex(T Row::*member) {
    std::size_t index = columnCount<Row>();
    std::size_t i = 0;
    std::apply(
        [&](const auto &...cols) {
            (
                [&](const auto &c) {
                    if constexpr (std::is_same_v<decltype(c.member), T Row::*>) {
                        if (c.member == member)
                            index = i;
                    }
                    ++i;
                }(cols),
                ...);
        },
        Row::Table::columns);
    if (index == columnCount<Row>())
        throw std::logic_error("member is not a column of its table");
    return index;
}

/// A partial row: every column absent or present with a value (NULL allowed
/// for nullable columns). Inserts, upserts and updates take one; the table's
/// companion class is this type.
template <class Row>
class Partial {
public:
    static constexpr std::size_t N = columnCount<Row>();

    Partial() = default;

    /// Every non-null field of the row present, as an insert of the row writes it.
    static Partial fromRow(const Row &row) {
        Partial p;
        std::size_t i = 0;
        std::apply(
            [&](const auto &...cols) {
                (
                    [&](const auto &c) {
                        using T = typename std::decay_t<decltype(c)>::ValueType;
                        SqlValue v = SqlTraits<T>::toSql(row.*(c.member));
                        if (!std::holds_alternative<std::monostate>(v))
                            p._values[i] = std::move(v);
                        ++i;
                    }(cols),
                    ...);
            },
            Row::Table::columns);
        return p;
    }

    /// Makes the column of `member` present with `value`.
    template <class T, class U>
        requires std::constructible_from<T, U &&>
    Partial &set(T Row::*member, U &&value) {
        _values[columnIndex(member)] = SqlTraits<T>::toSql(T(std::forward<U>(value)));
        return *this;
    }

    /// Makes the column absent again.
    template <class T>
    Partial &unset(T Row::*member) {
        _values[columnIndex(member)].reset();
        return *this;
    }

    template <class T>
    bool isPresent(T Row::*member) const {
        return _values[columnIndex(member)].has_value();
    }

    /// The present value of the column; std::nullopt when absent.
    template <class T>
    std::optional<T> get(T Row::*member) const {
        const auto &v = _values[columnIndex(member)];
        if (!v)
            return std::nullopt;
        return SqlTraits<T>::fromSql(*v);
    }

    const std::optional<SqlValue> &at(std::size_t index) const { return _values[index]; }
    bool isEmpty() const {
        for (const auto &v : _values)
            if (v)
                return false;
        return true;
    }

    /// "Name(field: Value(x), other: Value.absent(), ...)".
    QString toString() const {
        const TableInfo &info = tableInfo<Row>();
        QString out = info.companionName + u'(';
        for (std::size_t i = 0; i < N; ++i) {
            if (i > 0)
                out += QStringLiteral(", ");
            out += info.columns[i].fieldName + QStringLiteral(": ");
            out += _values[i] ? QStringLiteral("Value(") + displayValue(*_values[i], info.columns[i].type) + u')'
                              : QStringLiteral("Value.absent()");
        }
        if (info.companionHasRowid)
            out += QStringLiteral(", rowid: Value.absent()");
        return out + u')';
    }

    friend bool operator==(const Partial &, const Partial &) = default;

private:
    std::array<std::optional<SqlValue>, N> _values{};
};

/// The text form of a row: "RowName(field: value, ...)".
template <class Row>
QString rowToString(const Row &row) {
    const TableInfo &info = tableInfo<Row>();
    QString out = info.rowName + u'(';
    std::size_t i = 0;
    std::apply(
        [&](const auto &...cols) {
            (
                [&](const auto &c) {
                    using T = typename std::decay_t<decltype(c)>::ValueType;
                    if (i > 0)
                        out += QStringLiteral(", ");
                    out += info.columns[i].fieldName + QStringLiteral(": ") +
                           displayValue(SqlTraits<T>::toSql(row.*(c.member)), info.columns[i].type);
                    ++i;
                }(cols),
                ...);
        },
        Row::Table::columns);
    return out + u')';
}

/// Builds a row from values in column order (as selected by `selectList`).
template <class Row>
Row rowFromValues(const std::vector<SqlValue> &values) {
    Row row{};
    std::size_t i = 0;
    std::apply(
        [&](const auto &...cols) {
            (
                [&](const auto &c) {
                    using T = typename std::decay_t<decltype(c)>::ValueType;
                    row.*(c.member) = SqlTraits<T>::fromSql(values[i]);
                    ++i;
                }(cols),
                ...);
        },
        Row::Table::columns);
    return row;
}

// ---- Conditions ------------------------------------------------------------

/// A condition or expression: SQL text with '?' for each bound parameter.
struct Expr {
    std::string sql;
    std::vector<SqlValue> params;
};

/// A typed reference to a column, for conditions and ordering.
template <class Row, class T>
struct ColRef {
    std::string_view name;
    std::string quoted() const { return '"' + std::string(name) + '"'; }
};

template <class Row, class T>
ColRef<Row, T> col(T Row::*member) {
    std::string_view name;
    std::apply(
        [&](const auto &...cols) {
            (
                [&](const auto &c) {
                    if constexpr (std::is_same_v<decltype(c.member), T Row::*>) {
                        if (c.member == member)
                            name = c.name;
                    }
                }(cols),
                ...);
        },
        Row::Table::columns);
    return ColRef<Row, T>{name};
}

namespace detail {
template <class T>
struct Inner {
    using type = T;
};
template <class T>
struct Inner<std::optional<T>> {
    using type = T;
};

template <class Row, class T, class U>
Expr compare(const ColRef<Row, T> &c, const char *op, U &&value) {
    using V = typename Inner<T>::type;
    return Expr{c.quoted() + ' ' + op + " ?", {SqlTraits<V>::toSql(V(std::forward<U>(value)))}};
}
} // namespace detail

template <class Row, class T, class U>
Expr operator==(const ColRef<Row, T> &c, U &&v) { return detail::compare(c, "=", std::forward<U>(v)); }
template <class Row, class T, class U>
Expr operator!=(const ColRef<Row, T> &c, U &&v) { return detail::compare(c, "<>", std::forward<U>(v)); }
template <class Row, class T, class U>
Expr operator<(const ColRef<Row, T> &c, U &&v) { return detail::compare(c, "<", std::forward<U>(v)); }
template <class Row, class T, class U>
Expr operator<=(const ColRef<Row, T> &c, U &&v) { return detail::compare(c, "<=", std::forward<U>(v)); }
template <class Row, class T, class U>
Expr operator>(const ColRef<Row, T> &c, U &&v) { return detail::compare(c, ">", std::forward<U>(v)); }
template <class Row, class T, class U>
Expr operator>=(const ColRef<Row, T> &c, U &&v) { return detail::compare(c, ">=", std::forward<U>(v)); }

template <class Row, class T>
Expr isNull(const ColRef<Row, T> &c) { return Expr{c.quoted() + " IS NULL", {}}; }
template <class Row, class T>
Expr isNotNull(const ColRef<Row, T> &c) { return Expr{c.quoted() + " IS NOT NULL", {}}; }

/// "column IN (?, ?, ...)"; an empty list matches nothing.
template <class Row, class T, class Container>
Expr isIn(const ColRef<Row, T> &c, const Container &values) {
    using V = typename detail::Inner<T>::type;
    Expr e;
    if (std::empty(values)) {
        e.sql = "0";
        return e;
    }
    e.sql = c.quoted() + " IN (";
    bool first = true;
    for (const auto &v : values) {
        e.sql += first ? "?" : ", ?";
        first = false;
        e.params.push_back(SqlTraits<V>::toSql(V(v)));
    }
    e.sql += ')';
    return e;
}

Expr operator&&(Expr a, Expr b);
Expr operator||(Expr a, Expr b);
Expr operator!(Expr a);

struct OrderTerm {
    std::string sql;
};
template <class Row, class T>
OrderTerm asc(const ColRef<Row, T> &c) { return {c.quoted() + " ASC"}; }
template <class Row, class T>
OrderTerm desc(const ColRef<Row, T> &c) { return {c.quoted() + " DESC"}; }

/// The optional parts of a select of one table.
struct SelectOptions {
    std::optional<Expr> where;
    std::vector<OrderTerm> orderBy;
    std::optional<qint64> limit;
};

} // namespace lumora::db
