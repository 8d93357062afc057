/*
 * Turns table descriptions into SQL text: quoted identifiers, the CREATE TABLE statement and the
 * cached select list. It also derives row field names from column names and provides combinators
 * that join conditions. Joined conditions keep their bound parameters in the same order as their
 * '?' placeholders.
 */
#include "data/db/table.h"

namespace lumora::db {
namespace {

std::string quote(const std::string &name) { return '"' + name + '"'; }

std::string joinQuoted(const std::vector<std::string> &names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += quote(names[i]);
    }
    return out;
}

// The storage types match SqlTraits: Booleans go in as 0/1 integers and Instants as ISO text.
const char *sqlTypeOf(ColumnType type) {
    switch (type) {
    case ColumnType::Integer:
    case ColumnType::Boolean:
        return "INTEGER";
    case ColumnType::Text:
    case ColumnType::Instant:
        return "TEXT";
    }
    return "TEXT";
}

} // namespace

// "day_key" becomes "dayKey"; repeated underscores act as one, and a trailing one is dropped.
QString camelCaseOf(std::string_view snake) {
    QString out;
    bool upper = false;
    for (char c : snake) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out += upper ? QChar::fromLatin1(c).toUpper() : QChar::fromLatin1(c);
        upper = false;
    }
    return out;
}

// This must run after columns is filled, because selectList returns only this cached string.
void TableInfo::finish() {
    std::vector<std::string> names;
    names.reserve(columns.size());
    for (const auto &c : columns)
        names.push_back(c.name);
    _selectList = joinQuoted(names);
}

std::string TableInfo::createStatement() const {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + quote(name) + " (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnInfo &c = columns[i];
        if (i > 0)
            sql += ", ";
        sql += quote(c.name) + ' ' + sqlTypeOf(c.type) + (c.nullable ? " NULL" : " NOT NULL");
        if (!c.defaultSql.empty())
            sql += " DEFAULT " + c.defaultSql;
        // A Boolean column gets the 0/1 CHECK and never UNIQUE, even when it is marked unique.
        if (c.type == ColumnType::Boolean)
            sql += " CHECK (" + quote(c.name) + " IN (0, 1))";
        else if (c.unique)
            sql += " UNIQUE";
    }
    // The key is always written as a table constraint, even for a single column.
    sql += ", PRIMARY KEY (" + joinQuoted(primaryKey) + ")";
    for (const auto &key : uniqueKeys)
        sql += ", UNIQUE (" + joinQuoted(key) + ")";
    sql += ");";
    return sql;
}

Expr operator&&(Expr a, Expr b) {
    // Each side is wrapped in parentheses, so a = x OR y and b = z give (x OR y) AND (z). a's
    // parameters come first because a's text comes first.
    Expr e{'(' + a.sql + ") AND (" + b.sql + ')', std::move(a.params)};
    e.params.insert(e.params.end(), b.params.begin(), b.params.end());
    return e;
}

Expr operator||(Expr a, Expr b) {
    Expr e{'(' + a.sql + ") OR (" + b.sql + ')', std::move(a.params)};
    e.params.insert(e.params.end(), b.params.begin(), b.params.end());
    return e;
}

Expr operator!(Expr a) { return Expr{"NOT (" + a.sql + ')', std::move(a.params)}; }

} // namespace lumora::db
