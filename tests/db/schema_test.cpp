#include "data/db/schema.h"

#include "support/temp_dir.h"

#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray readAll(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

std::vector<std::string> names(Db &db, const char *type) {
    std::vector<std::string> out;
    for (const auto &row : db.rawSelect("SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite_%' ORDER BY rowid",
                                        {QString::fromLatin1(type)}))
        out.push_back(row.text("name").toStdString());
    return out;
}

// A second, independent connection for preparing and inspecting files.
struct RawFile {
    explicit RawFile(const QString &path) { sqlite3_open(path.toUtf8().constData(), &handle); }
    ~RawFile() { sqlite3_close(handle); }
    void exec(const char *sql) { ASSERT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle); }
    sqlite3 *handle = nullptr;
};

} // namespace

TEST(Schema, StatementsMatchTheGoldenText) {
    const QByteArray golden = readAll(test::sourceDir() + u"/tests/db/golden/schema.sql"_s);
    ASSERT_FALSE(golden.isEmpty());
    std::string generated;
    for (const auto &s : schema::createStatements())
        generated += s + '\n';
    EXPECT_EQ(generated, golden.toStdString());
}

TEST(Schema, FirstOpenCreatesEverythingInOrder) {
    test::TempDir dir;
    const QString path = dir.file(u"lumora.sqlite"_s);
    auto db = schema::openAndMigrate(path);
    EXPECT_EQ(names(*db, "table"), schema::tableNames());
    EXPECT_EQ(names(*db, "index"),
              (std::vector<std::string>{"idx_attempts_question", "idx_attempts_day", "idx_sessions_status", "idx_ledger_status"}));
    EXPECT_EQ(SqlTraits<qint64>::fromSql(db->scalar("PRAGMA user_version")), 1);
    EXPECT_EQ(SqlTraits<QString>::fromSql(db->scalar("PRAGMA journal_mode")), u"wal"_s);
    EXPECT_EQ(SqlTraits<qint64>::fromSql(db->scalar("PRAGMA foreign_keys")), 1);
    db->insert(Settings::insert(u"app"_s, u"{}"_s));
    EXPECT_TRUE(QFile::exists(path + u"-wal"_s));
    EXPECT_TRUE(QFile::exists(path + u"-shm"_s));
}

TEST(Schema, SecondOpenCreatesNothing) {
    test::TempDir dir;
    const QString path = dir.file(u"lumora.sqlite"_s);
    schema::openAndMigrate(path).reset();
    {
        // Drop one table behind the app's back: a version-1 file is trusted as it is.
        RawFile raw(path);
        raw.exec("DROP TABLE duel_records");
    }
    auto db = schema::openAndMigrate(path);
    auto tables = names(*db, "table");
    EXPECT_EQ(tables.size(), 16u);
    EXPECT_EQ(SqlTraits<QString>::fromSql(db->scalar("PRAGMA journal_mode")), u"wal"_s);
    EXPECT_EQ(SqlTraits<qint64>::fromSql(db->scalar("PRAGMA foreign_keys")), 1);
}

TEST(Schema, VersionZeroKeepsExistingTablesAndGainsTheMissingOnes) {
    test::TempDir dir;
    const QString path = dir.file(u"lumora.sqlite"_s);
    {
        RawFile raw(path);
        raw.exec("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT, extra TEXT)");
        raw.exec("INSERT INTO settings VALUES ('app', '{}', 'kept')");
    }
    auto db = schema::openAndMigrate(path);
    EXPECT_EQ(names(*db, "table").size(), 17u);
    EXPECT_EQ(db->rawSelect("SELECT extra FROM settings").front().text("extra"), u"kept"_s);
    EXPECT_EQ(SqlTraits<qint64>::fromSql(db->scalar("PRAGMA user_version")), 1);
}

TEST(Schema, RefusesFilesItCannotTrustAndLeavesThemUntouched) {
    struct Case {
        const char *name;
        std::function<void(const QString &)> prepare;
        QString expectedText;
    };
    const std::vector<Case> cases = {
        {"later build",
         [](const QString &path) {
             RawFile raw(path);
             raw.exec("CREATE TABLE future (x)");
             raw.exec("PRAGMA user_version = 3");
         },
         u"neueren Version"_s},
        {"not a database",
         [](const QString &path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray("Das ist keine Datenbank, sondern ein Brief an die Oma.").repeated(100));
         },
         u"keine SQLite-Datenbank"_s},
        {"write protected",
         [](const QString &path) {
             schema::openAndMigrate(path).reset();
             QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
         },
         u"schreibgeschützt"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const QString path = dir.file(u"lumora.sqlite"_s);
        c.prepare(path);
        const QByteArray before = readAll(path);
        if (getuid() == 0 && std::string(c.name) == "write protected")
            continue; // root writes through file permissions
        try {
            schema::openAndMigrate(path);
            ADD_FAILURE() << "opened";
        } catch (const DbError &e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Open);
            EXPECT_TRUE(e.message().contains(c.expectedText)) << e.message().toStdString();
        }
        EXPECT_EQ(readAll(path), before);
        EXPECT_FALSE(QFile::exists(path + u"-wal"_s));
    }
}

TEST(Schema, LockedFileFailsWithAClearError) {
    test::TempDir dir;
    const QString path = dir.file(u"lumora.sqlite"_s);
    RawFile raw(path);
    raw.exec("CREATE TABLE t (x)");
    raw.exec("BEGIN EXCLUSIVE");
    raw.exec("INSERT INTO t VALUES (1)");
    try {
        schema::openAndMigrate(path, OpenOptions{50});
        ADD_FAILURE() << "opened a locked file";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Open);
        EXPECT_TRUE(e.message().contains(u"anderen Programm"_s)) << e.message().toStdString();
    }
    raw.exec("ROLLBACK");
}
