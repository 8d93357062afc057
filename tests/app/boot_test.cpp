/*
 * Runs BootController against real files and checks its outcomes. These cover creating the profile
 * and its start credit exactly once, and sorting failures into catalog and local-data kinds. They
 * also cover leaving foreign databases untouched, keeping readable keys from a damaged settings
 * row, retrying, resetting local data, and detecting questions whose solution changed. Each case
 * spoils its files before start(), either by replacing bytes or by writing with raw sqlite3. It
 * then reads the state, the error and the rows through fx.query. The LocalDataReset tests cover
 * backup naming, moving only existing files, tightening permissions and undoing renames.
 */
#include "app/boot/boot_controller.h"
#include "app/boot/boot_sequence.h"
#include "app/boot/local_data_reset.h"
#include "data/db/schema.h"

#include "boot_fixture.h"
#include "support/file_modes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

using namespace lumora::test;

TEST(Boot, FirstStartCreatesTheProfileWithTheStartCreditOnce) {
    BootFixture fx;
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    ASSERT_EQ(fx.boot->state(), BootController::State::Succeeded) << fx.boot->errorText().toStdString();
    const BootData data = fx.boot->data();
    // The id is fixed because SequentialUuidSource yields ids in order instead of at random.
    EXPECT_EQ(data.localProfileId, u"00000000-0000-4000-8000-000000000001"_s);
    EXPECT_EQ(data.changedQuestions, 0);
    EXPECT_GE(data.catalog->questions().size(), 150);

    auto rows = fx.query([](Db &db) { return std::make_pair(db.select<ProfileRow>(), db.select<LedgerRow>()); });
    ASSERT_EQ(rows.first.size(), 1u);
    EXPECT_EQ(rows.first[0].id, 1);
    EXPECT_EQ(rows.first[0].createdAt, fx.clock.now());
    EXPECT_FALSE(rows.first[0].onboardingDone);
    ASSERT_EQ(rows.second.size(), 1u);
    EXPECT_EQ(rows.second[0].rewardKey, u"start"_s);
    EXPECT_EQ(rows.second[0].kind, u"start"_s);
    EXPECT_EQ(rows.second[0].reason, u"Startguthaben"_s);
    // The start credit is written as a single ledger row with reward key "start", still marked
    // pending.
    EXPECT_EQ(rows.second[0].status, u"pending"_s);
    EXPECT_EQ(fx.query([](Db &db) { return db.count<SettingRow>(); }), 0) << "the boot writes no settings";

    // A second start in a new process finds the profile and adds nothing.
    fx.boot.reset();
    fx.makeBoot();
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    ASSERT_EQ(fx.boot->state(), BootController::State::Succeeded);
    EXPECT_EQ(fx.boot->data().localProfileId, data.localProfileId);
    // Both counts are packed into one number, profiles times ten plus ledger rows. 11 means one
    // profile and one ledger row, so the second start added nothing.
    EXPECT_EQ(fx.query([](Db &db) { return db.count<ProfileRow>() * 10 + db.count<LedgerRow>(); }), 11);
}

TEST(Boot, FailuresAreClassifiedByTheirOrigin) {
    struct Case {
        const char *name;
        std::function<void(BootFixture &)> prepare;
        BootError::Kind kind;
        QString textContains;
    };
    const std::vector<Case> cases = {
        {"missing catalog", [](BootFixture &fx) { QFile::remove(fx.assetsDir.file(u"assets/catalog/catalog.json"_s)); },
         BootError::Kind::Catalog, u"assets/catalog/catalog.json"_s},
        {"malformed catalog JSON",
         [](BootFixture &fx) { writeFile(fx.assetsDir.file(u"assets/catalog/catalog.json"_s), "{\"format\": 1,"); },
         BootError::Kind::Catalog, QString()},
        {"catalog of the wrong kind inside",
         [](BootFixture &fx) {
             QByteArray bytes = shipped(u"assets/catalog/catalog.json"_s);
             // The JSON stays well-formed, but the version becomes a number instead of a string,
             // so only a type check can reject it.
             bytes.replace("\"catalogVersion\": \"2026.12.1\"", "\"catalogVersion\": 2026");
             writeFile(fx.assetsDir.file(u"assets/catalog/catalog.json"_s), bytes);
         },
         BootError::Kind::Catalog, QString()},
        {"catalog without questions",
         [](BootFixture &fx) {
             writeFile(fx.assetsDir.file(u"assets/catalog/catalog.json"_s),
                       R"({"format": 1, "catalogVersion": "x", "importedOn": "2026-12-15", "legalNotice": "n",
                           "questions": [], "areas": [], "exams": [], "caseStudies": [], "sources": []})");
         },
         BootError::Kind::Catalog, u"Der Fragenkatalog enthält keine Fragen."_s},
        {"economy with a fraction",
         [](BootFixture &fx) {
             QByteArray bytes = shipped(u"assets/config/economy.json"_s);
             // 50.0 is a fraction where an integer is required. The economy file counts as
             // Catalog, and the error names the key.
             bytes.replace("\"startCoins\": 50", "\"startCoins\": 50.0");
             writeFile(fx.assetsDir.file(u"assets/config/economy.json"_s), bytes);
         },
         BootError::Kind::Catalog, u"startCoins"_s},
        {"a number beyond double range in the catalog",
         [](BootFixture &fx) {
             QByteArray bytes = shipped(u"assets/catalog/catalog.json"_s);
             // 1e400 lies beyond the largest double, which is about 1.8e308, so the parser must
             // report it as out of range.
             bytes.replace("\"format\": 1,", "\"format\": 1, \"weight\": 1e400,");
             writeFile(fx.assetsDir.file(u"assets/catalog/catalog.json"_s), bytes);
         },
         BootError::Kind::Catalog, u"außerhalb des darstellbaren Bereichs"_s},
        {"a format nested 100,000 deep",
         [](BootFixture &fx) {
             QByteArray bytes = shipped(u"assets/catalog/catalog.json"_s);
             // 100,000 opening brackets followed by 100,000 closing ones. The error quotes only
             // the start of the value, and the size check below keeps the text under 300
             // characters.
             const QByteArray deep = "\"format\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + ',';
             bytes.replace("\"format\": 1,", deep);
             writeFile(fx.assetsDir.file(u"assets/catalog/catalog.json"_s), bytes);
         },
         BootError::Kind::Catalog, u"Nicht unterstütztes Katalogformat: [[["_s},
        {"another program's database",
         [](BootFixture &fx) {
             sqlite3 *raw = nullptr;
             // A database with only an unrelated table must be reported as not belonging to this
             // app.
             sqlite3_open(fx.data.file(u"lumora.sqlite"_s).toUtf8().constData(), &raw);
             sqlite3_exec(raw, "CREATE TABLE rechnungen (nr INTEGER, betrag REAL)", nullptr, nullptr, nullptr);
             sqlite3_close(raw);
         },
         BootError::Kind::LocalData, u"gehört nicht zu dieser App"_s},
        {"a clashing table of our name",
         [](BootFixture &fx) {
             sqlite3 *raw = nullptr;
             sqlite3_open(fx.data.file(u"lumora.sqlite"_s).toUtf8().constData(), &raw);
             // The table name belongs to this app but its columns do not match, and the error
             // names the table.
             sqlite3_exec(raw, "CREATE TABLE user_profiles (name TEXT)", nullptr, nullptr, nullptr);
             sqlite3_close(raw);
         },
         BootError::Kind::LocalData, u"„user_profiles“ der Datenbank passt nicht zu dieser App"_s},
        {"a negative schema version",
         [](BootFixture &fx) {
             sqlite3 *raw = nullptr;
             sqlite3_open(fx.data.file(u"lumora.sqlite"_s).toUtf8().constData(), &raw);
             // user_version is negative, which is not a valid schema version.
             sqlite3_exec(raw, "PRAGMA user_version = -1", nullptr, nullptr, nullptr);
             sqlite3_close(raw);
         },
         BootError::Kind::LocalData, u"ungültige Schemaversion"_s},
        {"database of a later build",
         [](BootFixture &fx) {
             sqlite3 *raw = nullptr;
             sqlite3_open(fx.data.file(u"lumora.sqlite"_s).toUtf8().constData(), &raw);
             // A user_version higher than this build knows must be reported as a newer version.
             sqlite3_exec(raw, "PRAGMA user_version = 7", nullptr, nullptr, nullptr);
             sqlite3_close(raw);
         },
         BootError::Kind::LocalData, u"neueren Version"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BootFixture fx;
        c.prepare(fx);
        ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
        ASSERT_EQ(fx.boot->state(), BootController::State::Failed);
        EXPECT_EQ(fx.boot->error()->kind(), c.kind);
        // Resetting is offered only when the failure lies in the local data.
        EXPECT_EQ(fx.boot->canResetLocalData(), c.kind == BootError::Kind::LocalData);
        EXPECT_EQ(fx.boot->errorExplanation(), c.kind == BootError::Kind::Catalog
                                                   ? u"Der mitgelieferte Fragenkatalog ist unvollständig oder beschädigt. Bitte installiere die App neu."_s
                                                   : u"Die lokalen Daten konnten nicht geöffnet werden."_s);
        EXPECT_TRUE(fx.boot->errorText().contains(c.textContains)) << fx.boot->errorText().toStdString();
        // The error text stays short even when the input, such as the deeply nested format, is
        // huge.
        EXPECT_LE(fx.boot->errorText().size(), 300) << "an error quotes only a short excerpt";
    }
}

TEST(Boot, AForeignDatabaseIsLeftByteForByte) {
    BootFixture fx;
    const QString file = fx.data.file(u"lumora.sqlite"_s);
    {
        sqlite3 *raw = nullptr;
        sqlite3_open(file.toUtf8().constData(), &raw);
        // Inserting a row gives the file content that must survive unchanged through both the
        // start and the retry.
        sqlite3_exec(raw, "CREATE TABLE rechnungen (nr INTEGER, betrag REAL); INSERT INTO rechnungen VALUES (1, 9.5)",
                     nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    const QByteArray before = readFile(file);
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    ASSERT_EQ(fx.boot->state(), BootController::State::Failed);
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->retry(); }));
    EXPECT_EQ(fx.boot->state(), BootController::State::Failed);
    // The controller is destroyed before the comparison, so any handle it held has been released.
    // Finding no -wal file shows that the foreign database was not switched to write-ahead
    // logging.
    fx.boot.reset();
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(QFile::exists(file + u"-wal"_s));
}

TEST(Boot, ADamagedSettingsRowKeepsItsReadableKeysAndStays) {
    BootFixture fx;
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    // themeMode is readable, dailyGoal is a word where a number belongs, and sfxVolume is an
    // array. Only the readable key is kept, and the other two fall back to their defaults.
    const QString damaged = u"{\"themeMode\":\"dark\",\"dailyGoal\":\"zwanzig\",\"sfxVolume\":[1]}"_s;
    fx.query([&](Db &db) { db.upsert(Settings::insert(u"app"_s, damaged)); });

    fx.boot.reset();
    fx.makeBoot();
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    ASSERT_EQ(fx.boot->state(), BootController::State::Succeeded) << fx.boot->errorText().toStdString();
    const AppSettings settings = fx.boot->data().settings;
    EXPECT_EQ(settings.themeMode(), ThemeMode::Dark);
    EXPECT_EQ(settings.dailyGoal(), AppSettings::kDefaultDailyGoal);
    EXPECT_DOUBLE_EQ(settings.sfxVolume(), AppSettings::kDefaultSfxVolume);
    EXPECT_EQ(fx.query([](Db &db) { return db.selectOne<SettingRow>(col(&SettingRow::key) == u"app"_s).value; }), damaged)
        << "the row stays until the user changes a setting";
}

TEST(Boot, RetryRunsAgainAndKeepsTheErrorPageMeanwhile) {
    BootFixture fx;
    // Without the economy file the boot fails. Once the file is restored, a retry succeeds.
    QFile::remove(fx.assetsDir.file(u"assets/config/economy.json"_s));
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    ASSERT_EQ(fx.boot->state(), BootController::State::Failed);
    writeFile(fx.assetsDir.file(u"assets/config/economy.json"_s), shipped(u"assets/config/economy.json"_s));
    QSignalSpy states(fx.boot.get(), &BootController::stateChanged);
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->retry(); }));
    EXPECT_EQ(fx.boot->state(), BootController::State::Succeeded);
    // Exactly one stateChanged, from Failed straight to Succeeded, with no state in between.
    EXPECT_EQ(states.count(), 1) << "no splash between the error page and the app";
}

TEST(Boot, RetryOpensTheDatabaseAfreshOnceTheCauseIsGone) {
    struct Case {
        const char *name;
        std::function<void(const QString &file)> spoil;
        std::function<void(const QString &file)> mend;
    };
    // Each case spoils the database path in a way that is undone before the retry, so the retry
    // has to open the path again from scratch.
    const std::vector<Case> cases = {
        {"a directory in the file's place", [](const QString &file) { QDir().mkpath(file); },
         [](const QString &file) { QDir(file).removeRecursively(); }},
        {"a file that is no database",
         [](const QString &file) { writeFile(file, QByteArray("kein SQLite").repeated(200)); },
         [](const QString &file) { QFile::remove(file); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BootFixture fx;
        const QString file = fx.data.file(u"lumora.sqlite"_s);
        c.spoil(file);
        ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
        ASSERT_EQ(fx.boot->state(), BootController::State::Failed);
        ASSERT_EQ(fx.boot->error()->kind(), BootError::Kind::LocalData);

        c.mend(file);
        ASSERT_TRUE(fx.runToEnd([&] { fx.boot->retry(); }));
        ASSERT_EQ(fx.boot->state(), BootController::State::Succeeded) << fx.boot->errorText().toStdString();
        EXPECT_EQ(fx.query([](Db &db) { return db.count<ProfileRow>(); }), 1);
        // After recovery the path holds a regular file again, not a directory.
        EXPECT_TRUE(QFileInfo(file).isFile());
    }
}

TEST(Boot, ResetMovesTheFilesAsideAndStartsWithANewProfile) {
    ScopedUmask usual;
    BootFixture fx;
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    const QString firstProfile = fx.boot->data().localProfileId;
    // Break the database afterwards: a file of a later build.
    fx.boot.reset();
    {
        sqlite3 *raw = nullptr;
        sqlite3_open(fx.data.file(u"lumora.sqlite"_s).toUtf8().constData(), &raw);
        sqlite3_exec(raw, "PRAGMA user_version = 7", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    fx.makeBoot();
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    ASSERT_TRUE(fx.boot->canResetLocalData());

    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->resetLocalData(); }));
    ASSERT_EQ(fx.boot->state(), BootController::State::Succeeded) << fx.boot->errorText().toStdString();
    EXPECT_NE(fx.boot->data().localProfileId, firstProfile);
    // The backup name is "lumora-", then the fixed clock's instant as 17 digits (year 4, month,
    // day, hour, minute and second 2 each, milliseconds 3), then ".sqlite.bak".
    EXPECT_TRUE(QFile::exists(fx.data.file(u"lumora-20260314091502123.sqlite.bak"_s)));
    EXPECT_EQ(permissionsOf(fx.data.file(u"lumora-20260314091502123.sqlite.bak"_s)), 0600);
    EXPECT_EQ(permissionsOf(fx.data.file(u"lumora.sqlite"_s)), 0600) << "the fresh store";
    // The new profile gets exactly one start credit.
    EXPECT_EQ(fx.query([](Db &db) { return db.count<LedgerRow>(col(&LedgerRow::rewardKey) == u"start"_s); }), 1);
}

TEST(LocalDataReset, NamesAndOnlyExistingFiles) {
    EXPECT_EQ(LocalDataReset::stamp(Instant::fromUtc(2026, 3, 14, 9, 15, 2, 123)), u"20260314091502123"_s);
    // A microsecond part of 456 is appended after the milliseconds, making 20 digits. backupName
    // places the file suffix between ".sqlite" and ".bak".
    EXPECT_EQ(LocalDataReset::stamp(Instant::fromUtc(2026, 3, 14, 9, 15, 2, 123, 456)), u"20260314091502123456"_s);
    EXPECT_EQ(LocalDataReset::backupName(u"20260314091502123"_s, u"-wal"_s), u"lumora-20260314091502123.sqlite-wal.bak"_s);

    test::TempDir dir;
    writeFile(dir.file(u"lumora.sqlite"_s), "db");
    writeFile(dir.file(u"lumora.sqlite-shm"_s), "shm");
    // No -wal file exists, so only the main file and -shm are moved. The backups are listed in
    // that order.
    const auto result = LocalDataReset::moveAside(dir.path(), Instant::fromUtc(2026, 3, 14, 9, 15, 2, 123));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.backups, (QStringList{u"lumora-20260314091502123.sqlite.bak"_s, u"lumora-20260314091502123.sqlite-shm.bak"_s}));
    EXPECT_FALSE(QFile::exists(dir.file(u"lumora.sqlite"_s)));
}

TEST(LocalDataReset, BackupsOfFilesLeftReadableAreTheOwnersAlone) {
    ScopedUmask usual;
    test::TempDir dir;
    writeFile(dir.file(u"lumora.sqlite"_s), "db");
    writeFile(dir.file(u"lumora.sqlite-wal"_s), "wal");
    // Under this umask the originals are 0644, yet every backup must end up readable only by the
    // owner.
    ASSERT_EQ(permissionsOf(dir.file(u"lumora.sqlite"_s)), 0644);
    const auto result = LocalDataReset::moveAside(dir.path(), Instant::fromUtc(2026, 3, 14, 9, 15, 2, 123));
    ASSERT_TRUE(result.ok);
    for (const QString &backup : result.backups) {
        SCOPED_TRACE(backup.toStdString());
        EXPECT_EQ(permissionsOf(dir.file(backup)), 0600);
    }
}

TEST(LocalDataReset, AFailedRenameUndoesTheOnesDone) {
    test::TempDir dir;
    writeFile(dir.file(u"lumora.sqlite"_s), "db");
    writeFile(dir.file(u"lumora.sqlite-wal"_s), "wal");
    // The log's backup name is taken already: its rename fails.
    writeFile(dir.file(u"lumora-20260314091502123.sqlite-wal.bak"_s), "older");
    const auto result = LocalDataReset::moveAside(dir.path(), Instant::fromUtc(2026, 3, 14, 9, 15, 2, 123));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(u"lumora.sqlite-wal"_s)) << result.error.toStdString();
    EXPECT_TRUE(QFile::exists(dir.file(u"lumora.sqlite"_s)));
    EXPECT_TRUE(QFile::exists(dir.file(u"lumora.sqlite-wal"_s)));
    EXPECT_FALSE(QFile::exists(dir.file(u"lumora-20260314091502123.sqlite.bak"_s)));
}

TEST(Boot, AChangedSolutionIsCountedAndReset) {
    BootFixture fx;
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    const QString qid = fx.boot->data().catalog->questions().front().id;
    fx.query([&](Db &db) {
        auto state = QuestionStates::insert(qid, Instant::fromUtc(2026, 1, 1));
        // The row is stored at box 4 with a hash that cannot match the current solution. The next
        // boot counts it once, sets its box back to 0 and marks it as changed.
        state.set(&QuestionStateRow::box, 4).set(&QuestionStateRow::solutionHash, u"outdated"_s);
        db.insert(state);
    });
    fx.boot.reset();
    fx.makeBoot();
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    ASSERT_EQ(fx.boot->state(), BootController::State::Succeeded);
    EXPECT_EQ(fx.boot->data().changedQuestions, 1);
    const auto row = fx.query([&](Db &db) { return db.selectOne<QuestionStateRow>(col(&QuestionStateRow::questionId) == qid); });
    EXPECT_EQ(row.box, 0);
    EXPECT_TRUE(row.solutionChanged);
}
