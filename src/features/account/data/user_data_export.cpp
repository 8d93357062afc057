/*
 * Turns the learner's database into one JSON document and writes it to disk as a dated file.
 * buildUserDataExport first writes a header with the format, the export moment and the catalog
 * version. It then reads each listed table inside one transaction through rowsOf, which maps every
 * column of every row to a JSON value via valueOf. writeUserDataExport creates the target folder,
 * names the file by the local date, and turns an error code from the private-file writer into a
 * German message thrown as ExportError; documentsDirectory supplies the default folder.
 */
#include "features/account/data/user_data_export.h"

#include <QDir>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

using Json = nlohmann::ordered_json;

// Pairs a JSON member name with the table it is read from; both point at string literals in
// kTables.
struct ExportedTable {
    const char *member;
    const char *table;
};

// The file's members after the header, in the order they are written. The
// answer drafts of open rounds and the cached wallet are not the learner's
// data and stay out.
constexpr std::array<ExportedTable, 15> kTables{{
    {"profile", "user_profiles"},
    {"settings", "settings"},
    {"questionStates", "question_states"},
    {"notes", "notes"},
    {"attempts", "attempts"},
    {"sessions", "quiz_sessions"},
    {"dailyStats", "daily_stats"},
    {"xp", "xp_events"},
    {"achievements", "achievements"},
    {"coinLedger", "coin_ledger"},
    {"inventory", "inventory_items"},
    {"outfit", "outfit_slots"},
    {"contentReports", "content_reports"},
    {"akten", "akte_progress"},
    {"duelRecords", "duel_records"},
}};

// Integers, reals and text keep their JSON kind, with text converted to UTF-8; any other
// alternative of the variant becomes null.
Json valueOf(const db::SqlValue &value) {
    if (const auto *integer = std::get_if<qint64>(&value))
        return *integer;
    if (const auto *real = std::get_if<double>(&value))
        return *real;
    if (const auto *text = std::get_if<QString>(&value))
        return text->toStdString();
    return nullptr;
}

// With settings set to true, rows whose "key" column starts with "dev." are skipped, so that flag
// is only passed for the settings table.
Json rowsOf(db::Db &db, const char *table, bool settings) {
    Json rows = Json::array();
    // The table names are the fixed list above, never input.
    for (const db::SqlRow &row : db.rawSelect(std::string("SELECT * FROM ") + table)) {
        if (settings && row.text("key").startsWith(QStringLiteral("dev.")))
            continue;
        Json object = Json::object();
        // ordered_json keeps insertion order, so each object's members come out in the column
        // order of the SELECT.
        for (std::size_t i = 0; i < row.size(); ++i)
            object[row.names().at(i)] = valueOf(row.at(i));
        rows.push_back(std::move(object));
    }
    return rows;
}

// Worded like the database's own errors; the rare rest keeps the system's text.
QString writeErrorText(int code, const QString &directory) {
    // The no-space and quota codes share one message, and EACCES, EPERM and EROFS share another;
    // any other code keeps the system's own text inside parentheses.
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return u"Auf dem Datenträger ist kein Platz mehr frei; die Exportdatei wurde nicht gespeichert."_s;
    case EACCES:
    case EPERM:
    case EROFS:
        return u"Der Zugriff auf den Ordner „"_s + QDir::toNativeSeparators(directory) +
               u"“ wurde verweigert; die Exportdatei wurde nicht gespeichert."_s;
    default:
        return u"Die Exportdatei konnte nicht geschrieben werden ("_s + qt_error_string(code) + u")."_s;
    }
}

} // namespace

QByteArray buildUserDataExport(db::Db &db, const QString &catalogVersion, const QDateTime &exportedAt) {
    Json document = Json::object();
    // The header members are inserted first, and ordered_json keeps them ahead of the table
    // members in the output.
    document["format"] = 1;
    document["exportedAt"] = exportedAt.toUTC().toString(Qt::ISODateWithMs).toStdString();
    document["catalogVersion"] = catalogVersion.toStdString();
    // Running every read inside one transaction makes the tables agree with each other. The
    // members are added in kTables order, after the header.
    db.transaction([&](db::Db &tx) {
        for (const ExportedTable &t : kTables)
            document[t.member] = rowsOf(tx, t.table, std::string_view(t.table) == "settings");
    });
    // Indents by two spaces and writes non-ASCII as raw UTF-8 instead of escaping it. Invalid
    // UTF-8 is replaced rather than making dump throw.
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace);
    return QByteArray::fromStdString(text);
}

QString exportFileName(const QDateTime &moment) {
    // Uses the local calendar date, so all exports made on one local day share a single file name.
    return QStringLiteral("lumora-export-%1.json").arg(moment.toLocalTime().date().toString(u"yyyy-MM-dd"));
}

QString writeUserDataExport(const QString &directory, const QDateTime &moment, const QByteArray &content,
                            const privatefiles::FillStep &fill) {
    QDir dir(directory);
    // mkpath(".") creates the directory together with any missing parents; a folder that already
    // exists skips this step.
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        throw ExportError(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(directory)));
    const QString path = dir.absoluteFilePath(exportFileName(moment));
    // A nonzero return is an errno-style code handed to writeErrorText; zero means the file was
    // written.
    if (const int error = privatefiles::writePrivateFile(path, content, fill))
        throw ExportError(writeErrorText(error, dir.absolutePath()));
    return QDir::toNativeSeparators(path);
}

QString documentsDirectory() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation returns an empty string when the platform has no documents folder.
    if (dir.isEmpty())
        throw ExportError(QStringLiteral("Kein Dokumente-Ordner gefunden."));
    return dir;
}

} // namespace lumora
