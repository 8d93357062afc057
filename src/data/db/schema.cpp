#include "data/db/schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace lumora::db::schema {

const std::vector<const TableInfo *> &tables() {
    static const std::vector<const TableInfo *> all = {
        &tableInfo<ProfileRow>(),       &tableInfo<SettingRow>(),     &tableInfo<QuestionStateRow>(),
        &tableInfo<NoteRow>(),          &tableInfo<AttemptRow>(),     &tableInfo<SessionRow>(),
        &tableInfo<DraftRow>(),         &tableInfo<DailyStatRow>(),   &tableInfo<XpEventRow>(),
        &tableInfo<AchievementRow>(),   &tableInfo<LedgerRow>(),      &tableInfo<WalletRow>(),
        &tableInfo<InventoryRow>(),     &tableInfo<OutfitRow>(),      &tableInfo<ContentReportRow>(),
        &tableInfo<AkteProgressRow>(),  &tableInfo<DuelRecordRow>(),
    };
    return all;
}

std::vector<std::string> createStatements() {
    std::vector<std::string> statements;
    for (const TableInfo *table : tables())
        statements.push_back(table->createStatement());
    statements.emplace_back("CREATE INDEX IF NOT EXISTS idx_attempts_question ON attempts (question_id)");
    statements.emplace_back("CREATE INDEX IF NOT EXISTS idx_attempts_day ON attempts (day_key)");
    statements.emplace_back("CREATE INDEX IF NOT EXISTS idx_sessions_status ON quiz_sessions (status)");
    statements.emplace_back("CREATE INDEX IF NOT EXISTS idx_ledger_status ON coin_ledger (status)");
    return statements;
}

std::vector<std::string> tableNames() {
    std::vector<std::string> names;
    for (const TableInfo *table : tables())
        names.push_back(table->name);
    return names;
}

namespace {

[[noreturn]] void refuse(const QString &why) {
    throw DbError(DbError::Kind::Open, why + u" Die Datei wird nicht verändert."_s);
}

const std::vector<std::string> &indexNames() {
    static const std::vector<std::string> names = {"idx_attempts_question", "idx_attempts_day", "idx_sessions_status",
                                                   "idx_ledger_status"};
    return names;
}

// Checks that every object in the file is one of ours with our columns. A file
// of another program (or one whose table of our name has other columns) is
// refused before anything is written, so it stays byte for byte as it was;
// SQLite's own "no such column" later would tell the user nothing.
void checkOwnSchema(Db &db) {
    std::set<std::string> ours;
    for (const TableInfo *table : tables())
        ours.insert(table->name);
    for (const std::string &index : indexNames())
        ours.insert(index);

    std::set<std::string> present;
    for (const SqlRow &row : db.rawSelect("SELECT name FROM sqlite_master")) {
        const std::string name = SqlTraits<QString>::fromSql(row.value("name")).toStdString();
        if (name.rfind("sqlite_", 0) == 0)
            continue; // SQLite's own automatic indexes and statistics
        if (!ours.contains(name)) {
            refuse(u"Die Datenbankdatei gehört nicht zu dieser App: Sie enthält die fremde Tabelle „%1“."_s.arg(
                QString::fromStdString(name).left(60)));
        }
        present.insert(name);
    }
    for (const TableInfo *table : tables()) {
        if (!present.contains(table->name))
            continue;
        // A column of its own beside ours does no harm; one of ours missing does.
        std::set<std::string> columns;
        for (const SqlRow &row : db.rawSelect("SELECT name FROM pragma_table_info(?)",
                                              {SqlValue(QString::fromStdString(table->name))}))
            columns.insert(SqlTraits<QString>::fromSql(row.value("name")).toStdString());
        const bool complete = std::all_of(table->columns.cbegin(), table->columns.cend(),
                                          [&](const ColumnInfo &column) { return columns.contains(column.name); });
        if (!complete) {
            refuse(u"Die Tabelle „%1“ der Datenbank passt nicht zu dieser App."_s.arg(
                QString::fromStdString(table->name)));
        }
    }
}

} // namespace

std::unique_ptr<Db> openAndMigrate(const QString &path, const OpenOptions &options) {
    std::unique_ptr<Db> db = Db::openFile(path, options);
    try {
        const qint64 stored = SqlTraits<qint64>::fromSql(db->scalar("PRAGMA user_version"));
        if (stored < 0) {
            refuse(u"Die Datenbank hat eine ungültige Schemaversion (%1)."_s.arg(stored));
        }
        if (stored > kVersion) {
            // A later build wrote this file; relabelling it would hand that
            // build data it cannot trust, so it stays exactly as it is.
            throw DbError(DbError::Kind::Open,
                          u"Die Datenbank stammt von einer neueren Version der App (Schemaversion "_s +
                              QString::number(stored) + u") und wird nicht verändert."_s);
        }
        checkOwnSchema(*db);
        if (stored == 0) {
            // The version is set in the same transaction as the tables, so a
            // file never holds our tables without our version.
            db->transaction([](Db &d) {
                for (const std::string &statement : createStatements())
                    d.rawStatement(statement);
                d.rawStatement("PRAGMA user_version = " + std::to_string(kVersion));
            });
        }
        db->rawStatement("PRAGMA foreign_keys = ON");
        db->rawStatement("PRAGMA journal_mode = WAL");
    } catch (const DbError &e) {
        if (e.kind() == DbError::Kind::Open)
            throw;
        throw DbError(DbError::Kind::Open, e.message(), e.sqliteCode());
    }
    return db;
}

bool setTemporaryDirectoryOnce(const QString &directory) {
    static std::mutex mutex;
    static bool done = false;
    std::lock_guard lock(mutex);
    if (done)
        return false;
    done = true;
    if (directory.isEmpty())
        return false;
    // SQLite keeps the pointer for the life of the process; it must come from
    // sqlite3_malloc so that a later replacement could free it.
    const QByteArray utf8 = directory.toUtf8();
    char *copy = sqlite3_mprintf("%s", utf8.constData());
    if (!copy)
        return false;
    sqlite3_free(sqlite3_temp_directory);
    sqlite3_temp_directory = copy;
    return true;
}

} // namespace lumora::db::schema
