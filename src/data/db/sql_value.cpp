/*
 * Converts stored SQLite values into the C++ field types and into text. Each fromSql tries the
 * variant's alternatives in turn and converts between text and numbers rather than failing; only
 * NULL throws a NullValue DbError. Instants are read from ISO text, or else from whole seconds.
 * displayValue and sqlLiteral build text for messages and for generated SQL that cannot bind.
 */
#include "data/db/sql_value.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora::db {
namespace {

[[noreturn]] void nullInNonNullable() {
    throw DbError(DbError::Kind::NullValue, u"Ein Pflichtfeld der Datenbank ist leer (NULL)."_s);
}

} // namespace

QString SqlTraits<QString>::fromSql(const SqlValue &v) {
    if (const auto *s = std::get_if<QString>(&v))
        return *s;
    if (const auto *i = std::get_if<qint64>(&v))
        return QString::number(*i);
    if (const auto *d = std::get_if<double>(&v))
        return QString::number(*d);
    nullInNonNullable();
}

qint64 SqlTraits<qint64>::fromSql(const SqlValue &v) {
    if (const auto *i = std::get_if<qint64>(&v))
        return *i;
    // The cast truncates toward zero, so 2.9 reads as 2.
    if (const auto *d = std::get_if<double>(&v))
        return qint64(*d);
    // QString::toLongLong gives 0 for text that is not a whole number, so "abc" reads as 0.
    if (const auto *s = std::get_if<QString>(&v))
        return s->toLongLong();
    nullInNonNullable();
}

bool SqlTraits<bool>::fromSql(const SqlValue &v) {
    if (const auto *i = std::get_if<qint64>(&v))
        return *i != 0;
    if (const auto *d = std::get_if<double>(&v))
        return *d != 0.0;
    // Text goes through the same parse, so "1" is true while "0" and non-numeric text are false.
    if (const auto *s = std::get_if<QString>(&v))
        return s->toLongLong() != 0;
    nullInNonNullable();
}

Instant SqlTraits<Instant>::fromSql(const SqlValue &v) {
    if (const auto *s = std::get_if<QString>(&v)) {
        if (auto parsed = Instant::parseIsoText(*s))
            return *parsed;
        throw DbError(DbError::Kind::Statement, u"Ungültiger Zeitstempel in der Datenbank: "_s + *s);
    }
    if (std::holds_alternative<std::monostate>(v))
        nullInNonNullable();
    // Integer seconds are not what this app writes, but they are a valid
    // SQLite date-time form; read them rather than fail.
    return Instant::fromMillis(SqlTraits<qint64>::fromSql(v) * 1000);
}

QString displayValue(const SqlValue &value, ColumnType type) {
    if (std::holds_alternative<std::monostate>(value))
        return u"null"_s;
    // Booleans are stored as integers, so 1 shows as "true" and not "1".
    if (type == ColumnType::Boolean)
        return SqlTraits<bool>::fromSql(value) ? u"true"_s : u"false"_s;
    return SqlTraits<QString>::fromSql(value);
}

QString sqlLiteral(const SqlValue &value) {
    if (std::holds_alternative<std::monostate>(value))
        return u"NULL"_s;
    if (const auto *i = std::get_if<qint64>(&value))
        return QString::number(*i);
    // Seventeen significant digits let the double round-trip exactly; 0.1 prints as
    // 0.10000000000000001.
    if (const auto *d = std::get_if<double>(&value))
        return QString::number(*d, 'g', 17);
    QString text = std::get<QString>(value);
    // Each single quote is doubled, so it's becomes 'it''s'.
    text.replace(u'\'', u"''"_s);
    return u'\'' + text + u'\'';
}

} // namespace lumora::db
