#include "data/db/schema.h"

#include <sqlite3.h>

#include <mutex>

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

std::unique_ptr<Db> openAndMigrate(const QString &path, const OpenOptions &options) {
    std::unique_ptr<Db> db = Db::openFile(path, options);
    try {
        const qint64 stored = SqlTraits<qint64>::fromSql(db->scalar("PRAGMA user_version"));
        if (stored < 0 || stored > kVersion) {
            // A later build wrote this file; relabelling it would hand that
            // build data it cannot trust, so it stays exactly as it is.
            throw DbError(DbError::Kind::Open,
                          u"Die Datenbank stammt von einer neueren Version der App (Schemaversion "_s +
                              QString::number(stored) + u") und wird nicht verändert."_s);
        }
        if (stored == 0) {
            db->transaction([](Db &d) {
                for (const std::string &statement : createStatements())
                    d.rawStatement(statement);
            });
        }
        db->rawStatement("PRAGMA foreign_keys = ON");
        db->rawStatement("PRAGMA journal_mode = WAL");
        if (stored != kVersion)
            db->rawStatement("PRAGMA user_version = " + std::to_string(kVersion));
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
