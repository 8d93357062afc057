/*
 * These tests check schema::openAndMigrate. It creates every table in a new file and adds missing
 * tables to a version-0 file. A version-1 file is taken as it is. Files it cannot trust are
 * refused with a German DbError of Kind::Open, with the bytes unchanged and no -wal file left
 * beside them. RawFile is a separate SQLite connection used to prepare, damage or lock files
 * before the code under test opens them. The last two tests cover Db::errorText wording and two
 * writers waiting for each other.
 */
#include "data/db/schema.h"

#include "support/temp_dir.h"

#include <QFile>

#include <mutex>
#include <thread>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// Returns an empty array when the file cannot be opened. The golden test asserts a nonempty
// result, so a missing file fails there.
QByteArray readAll(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Lists the schema objects of one type in creation order, skipping SQLite's internal sqlite_
// objects.
std::vector<std::string> names(Db &db, const char *type) {
    std::vector<std::string> out;
    for (const auto &row : db.rawSelect("SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite_%' ORDER BY rowid",
                                        {QString::fromLatin1(type)}))
        out.push_back(row.text("name").toStdString());
    return out;
}

// A second, independent connection for preparing and inspecting files.
struct RawFile {
    // sqlite3_open creates the file if it is missing. The destructor closes it, so the scoped
    // blocks release the file before openAndMigrate runs.
    explicit RawFile(const QString &path) { sqlite3_open(path.toUtf8().constData(), &handle); }
    ~RawFile() { sqlite3_close(handle); }
    // ASSERT here only leaves exec, not the calling test, though the failure is still recorded.
    void exec(const char *sql) { ASSERT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle); }
    sqlite3 *handle = nullptr;
};

} // namespace

TEST(Schema, StatementsMatchTheGoldenText) {
    const QByteArray golden = readAll(test::sourceDir() + u"/tests/db/golden/schema.sql"_s);
    ASSERT_FALSE(golden.isEmpty());
    std::string generated;
    // Each statement is ended with a newline, and the result must match the golden file byte for
    // byte.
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

// After a table is dropped, 16 remain and nothing is recreated, because a version-1 file is not
// checked for missing tables.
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

// The file has no user_version, so it counts as version 0. The existing settings table keeps its
// extra column and row, and the other tables are added, making 17.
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

// Each case (a higher version, a text file, a read-only file) must be refused with its own phrase,
// with the bytes unchanged and no -wal file created.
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
        // The bytes are read before this skip, so the check for root only avoids the open attempt
        // that root could perform.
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
    // The raw connection keeps an exclusive write lock until the ROLLBACK at the end, so
    // openAndMigrate cannot get the file.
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

// Every refusal must name the problem in German, say the file was not changed, and keep SQLite's
// raw "no such" wording out of the message.
TEST(Schema, RefusesFilesOfOtherProgramsByteForByte) {
    struct Case {
        const char *name;
        std::vector<const char *> statements;
        QString expectedText;
    };
    const std::vector<Case> cases = {
        {"another program's database",
         {"CREATE TABLE kunden (id INTEGER PRIMARY KEY, name TEXT)", "INSERT INTO kunden VALUES (1, 'Huber')"},
         u"gehört nicht zu dieser App"_s},
        {"a table of our name with other columns",
         {"CREATE TABLE settings (id INTEGER PRIMARY KEY, payload BLOB)", "INSERT INTO settings VALUES (1, x'00')"},
         u"„settings“ der Datenbank passt nicht"_s},
        {"our version with a clashing table",
         {"CREATE TABLE coin_ledger (x)", "PRAGMA user_version = 1"}, u"„coin_ledger“"_s},
        {"a negative version", {"CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT)", "PRAGMA user_version = -3"},
         u"ungültige Schemaversion (-3)"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const QString path = dir.file(u"lumora.sqlite"_s);
        {
            RawFile raw(path);
            for (const char *statement : c.statements)
                raw.exec(statement);
        }
        const QByteArray before = readAll(path);
        try {
            schema::openAndMigrate(path);
            ADD_FAILURE() << "adopted the file";
        } catch (const DbError &e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Open);
            EXPECT_TRUE(e.message().contains(c.expectedText)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(u"nicht verändert"_s)) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(u"no such"_s)) << e.message().toStdString();
        }
        EXPECT_EQ(readAll(path), before);
        EXPECT_FALSE(QFile::exists(path + u"-wal"_s));
    }
}

TEST(Schema, StoreErrorsAreToldInGerman) {
    const struct {
        int code;
        const char *part;
    } cases[] = {
        {SQLITE_FULL, "kein Platz mehr frei"},
        {SQLITE_IOERR, "Ein-/Ausgabefehler"},
        {SQLITE_IOERR_WRITE, "Ein-/Ausgabefehler"},
        {SQLITE_IOERR_FSYNC, "Ein-/Ausgabefehler"},
        {SQLITE_CANTOPEN, "kann nicht geöffnet werden"},
        {SQLITE_BUSY_SNAPSHOT, "anderen Programm"},
        {SQLITE_NOMEM, "Speicher"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // errorText must also cover extended codes such as SQLITE_IOERR_WRITE and
        // SQLITE_BUSY_SNAPSHOT, and put SQLite's own text last, in parentheses.
        const QString text = Db::errorText(c.code, QString::fromUtf8(sqlite3_errstr(c.code)));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.part))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(u")."_s)) << "SQLite's own words stay only in parentheses: " << text.toStdString();
    }

    // A really full store: the page budget of the file runs out.
    test::TempDir dir;
    auto db = schema::openAndMigrate(dir.file(u"lumora.sqlite"_s));
    const qint64 pages = SqlTraits<qint64>::fromSql(db->scalar("PRAGMA page_count"));
    // Capping the file at its current page count plus one makes 2000 rows of 400 characters
    // overflow inside a single transaction.
    db->rawStatement("PRAGMA max_page_count = " + std::to_string(pages + 1));
    try {
        db->transaction([](Db &d) {
            for (int i = 0; i < 2000; ++i)
                d.insert(Settings::insert(QString::number(i), QString(400, u'x')));
        });
        ADD_FAILURE() << "the budget did not run out";
    } catch (const DbError &e) {
        // Masking with 0xff reduces an extended result code to its primary code, so any variant of
        // SQLITE_FULL matches.
        EXPECT_EQ(e.sqliteCode() & 0xff, SQLITE_FULL);
        EXPECT_TRUE(e.message().contains(u"kein Platz mehr frei"_s)) << e.message().toStdString();
    }
}

// Two threads each open their own connection and run 150 read-then-insert transactions. The last
// thrown exception is kept under the mutex and rethrown after the joins, so its message appears in
// the failure. The 300 final rows show that no transaction was lost.
TEST(Schema, TwoConnectionsWritingAfterReadingWaitForEachOther) {
    // Each transaction reads, then writes: begun deferred, the second writer
    // would fail at once with "database is locked" instead of waiting.
    test::TempDir dir;
    const QString path = dir.file(u"lumora.sqlite"_s);
    schema::openAndMigrate(path).reset();
    const auto writer = [&](int who) {
        auto db = schema::openAndMigrate(path, OpenOptions{30000});
        for (int i = 0; i < 150; ++i) {
            db->transaction([&](Db &d) {
                const qint64 n = d.count<SettingRow>();
                d.insert(Settings::insert(u"%1-%2"_s.arg(who).arg(i), QString::number(n)));
            });
        }
    };
    std::exception_ptr failure;
    std::mutex m;
    std::vector<std::thread> threads;
    for (int who = 0; who < 2; ++who) {
        threads.emplace_back([&, who] {
            try {
                writer(who);
            } catch (...) {
                std::lock_guard lock(m);
                failure = std::current_exception();
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const DbError &e) {
            FAIL() << e.message().toStdString();
        }
    }
    auto db = schema::openAndMigrate(path);
    EXPECT_EQ(db->count<SettingRow>(), 300);
}
