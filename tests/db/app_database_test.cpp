/*
 * These tests check AppDatabase, which runs queued jobs on a single worker against lumora.sqlite
 * and hands back QFutures. run and transaction queue jobs, and a job's DbError reaches the caller
 * when the future is waited on. watch re-runs a query after commits that touch its tables and
 * emits changed. whenIdle reports how many jobs have run. close ends the worker, after which jobs
 * are refused. Several tests hold the worker with a promise so that later jobs queue up in a known
 * order.
 */
#include "data/db/app_database.h"
#include "data/db/schema.h"

#include "support/file_modes.h"
#include "support/temp_dir.h"
#include "support/db_settle.h"
#include "support/event_wait.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <future>
#include <numeric>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed timestamp for inserted rows, so no result depends on the clock.
const Instant kNow = Instant::fromUtc(2026, 5, 4, 8);

// Passes the temporary folder as both paths of the open options. The ownership test passes two
// different folders.
std::unique_ptr<AppDatabase> openIn(const test::TempDir &dir) {
    return AppDatabase::open({dir.path(), dir.path()});
}

} // namespace

// Twenty jobs queued from one thread must finish in the order they were queued. The last upsert of
// key "n" therefore leaves "19".
TEST(AppDatabase, RunsJobsInOrderOnOneWorker) {
    test::TempDir dir;
    auto db = openIn(dir);
    std::vector<int> order;
    std::mutex m;
    QList<QFuture<void>> futures;
    for (int i = 0; i < 20; ++i) {
        futures << db->run([&, i](Db &d) {
            d.upsert(Settings::insert(u"n"_s, QString::number(i)));
            std::lock_guard lock(m);
            order.push_back(i);
        });
    }
    for (auto &f : futures)
        f.waitForFinished();
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(db->run([](Db &d) { return d.selectOne<SettingRow>(std::nullopt).value; }).result(), u"19"_s);
    EXPECT_TRUE(QFile::exists(dir.file(u"lumora.sqlite"_s)));
}

TEST(AppDatabase, ErrorsKeepTheirTypeAcrossTheThread) {
    test::TempDir dir;
    auto db = openIn(dir);
    // The second insert of key "a" violates the key constraint. The whole transaction, including
    // the first insert, must roll back.
    auto f = db->transaction([](Db &d) {
        d.insert(Settings::insert(u"a"_s, u"1"_s));
        d.insert(Settings::insert(u"a"_s, u"2"_s));
    });
    try {
        f.waitForFinished();
        FAIL() << "constraint violation not reported";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isConstraint());
    }
    EXPECT_EQ(db->run([](Db &d) { return d.count<SettingRow>(); }).result(), 0) << "the transaction rolled back";
}

// user_version 7 is above the version-1 schema. open itself returns, and the refusal surfaces as
// Kind::Open on the first job.
TEST(AppDatabase, OpenFailureReachesTheFirstCallerAndLeavesTheFile) {
    test::TempDir dir;
    {
        sqlite3 *raw = nullptr;
        sqlite3_open(dir.file(u"lumora.sqlite"_s).toUtf8().constData(), &raw);
        sqlite3_exec(raw, "PRAGMA user_version = 7", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    auto db = openIn(dir);
    try {
        db->run([](Db &) {}).waitForFinished();
        FAIL() << "opened a file of a later build";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Open);
    }
    // After close, the raw connection below must still read version 7, so the refused file was
    // neither migrated nor rewritten.
    db->close();
    sqlite3 *raw = nullptr;
    sqlite3_open(dir.file(u"lumora.sqlite"_s).toUtf8().constData(), &raw);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA user_version", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 7);
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
}

TEST(AppDatabase, WatchEmitsOncePerCommitThatTouchesItsTable) {
    test::TempDir dir;
    auto db = openIn(dir);
    auto watch = db->watch<qint64>({"question_states"}, [](Db &d) { return d.count<QuestionStateRow>(); });
    QSignalSpy spy(watch.get(), &WatchBase::changed);
    // The first changed signal carries the initial query result, and it is cleared before writes
    // are counted.
    ASSERT_TRUE(spy.wait(test::kEventWait));
    EXPECT_EQ(watch->value(), 0);

    auto settle = [&] { ASSERT_TRUE(test::settle(*db)); };
    spy.clear();

    // Two question-state inserts and a settings upsert in one commit give one signal, not one per
    // row.
    db->transaction([](Db &d) {
        d.insert(QuestionStates::insert(u"q1"_s, kNow));
        d.insert(QuestionStates::insert(u"q2"_s, kNow));
        d.upsert(Settings::insert(u"app"_s, u"{}"_s));
    }).waitForFinished();
    settle();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(watch->value(), 2);

    db->run([](Db &d) { d.upsert(Settings::insert(u"app"_s, u"{\"x\":1}"_s)); }).waitForFinished();
    settle();
    EXPECT_EQ(spy.count(), 1) << "another table's write does not re-run the query";

    db->run([](Db &d) { d.removeAll<QuestionStateRow>(); }).waitForFinished();
    settle();
    EXPECT_EQ(spy.count(), 2) << "a delete of all rows is a write too";
    EXPECT_EQ(watch->value(), 0);

    // This future is not waited on; settle lets the thrown, rolled-back transaction finish before
    // the count is read.
    db->transaction([](Db &d) {
        d.insert(QuestionStates::insert(u"q3"_s, kNow));
        throw std::runtime_error("abandoned");
    });
    settle();
    EXPECT_EQ(spy.count(), 2) << "a rolled-back write is never announced";
}

TEST(AppDatabase, AWatchReadBeforeItsFirstResultIsEmpty) {
    test::TempDir dir;
    auto db = openIn(dir);
    auto watch = db->watch<std::vector<QuestionStateRow>>({"question_states"},
                                                          [](Db &d) { return d.select<QuestionStateRow>(); });
    // A screen may read before the worker answered; that must not crash.
    EXPECT_FALSE(watch->hasValue());
    // Before any result arrives, value() returns a default-constructed vector, so a caller that
    // reads early gets an empty list.
    EXPECT_TRUE(watch->value().empty());
    QSignalSpy spy(watch.get(), &WatchBase::changed);
    ASSERT_TRUE(spy.wait(test::kEventWait));
    EXPECT_TRUE(watch->hasValue());
}

// With the worker held, ten inserts commit back to back, yet the watch runs its query once and
// emits once with the final count of 10.
TEST(AppDatabase, ABurstOfCommitsIsReadOnce) {
    test::TempDir dir;
    auto db = openIn(dir);
    auto watch = db->watch<qint64>({"notes"}, [](Db &d) { return d.count<NoteRow>(); });
    QSignalSpy spy(watch.get(), &WatchBase::changed);
    ASSERT_TRUE(spy.wait(test::kEventWait));
    spy.clear();
    // Hold the worker so the writes queue up behind one another.
    std::promise<void> gate;
    auto released = gate.get_future().share();
    db->run([released](Db &) { released.wait(); });
    QList<QFuture<void>> writes;
    for (int i = 0; i < 10; ++i)
        writes << db->run([i](Db &d) { d.insert(Notes::insert(u"q"_s + QString::number(i), u"n"_s, kNow)); });
    gate.set_value();
    for (auto &w : writes)
        w.waitForFinished();
    ASSERT_TRUE(test::settle(*db));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(watch->value(), 10);
}

// whenIdle counts finished jobs but not the checks themselves. In the second half, an empty run
// adds exactly one to the count, and a closed database answers at once.
TEST(AppDatabase, WhenIdleComesAfterTheRereadsOfWritesNobodyWaitedFor) {
    test::TempDir dir;
    auto db = openIn(dir);
    auto watch = db->watch<qint64>({"notes"}, [](Db &d) { return d.count<NoteRow>(); });
    // Hold the worker so that the checks are queued before the commits queue the re-read.
    std::promise<void> gate;
    // Holding the worker here puts the two whenIdle checks in the queue behind the three inserts.
    db->run([released = gate.get_future().share()](Db &) { released.wait(); });
    for (int i = 0; i < 3; ++i)
        db->run([i](Db &d) { d.insert(Notes::insert(u"q"_s + QString::number(i), u"n"_s, kNow)); });
    QFuture<quint64> first = db->whenIdle();
    QFuture<quint64> second = db->whenIdle();
    gate.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isFinished() && second.isFinished(); }, test::kEventWait))
        << "two checks in the queue do not wait on each other";
    // The watch's value is delivered through posted events, so they are flushed before it is read.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(watch->value(), 3) << "the re-read queued after the checks has run and been posted";
    EXPECT_EQ(first.result(), second.result()) << "checks are not counted as work";

    const quint64 ran = first.result();
    EXPECT_EQ(db->whenIdle().result(), ran) << "nothing ran since";
    db->run([](Db &) {}).waitForFinished();
    EXPECT_EQ(db->whenIdle().result(), ran + 1);

    db->close();
    const QFuture<quint64> closed = db->whenIdle();
    EXPECT_TRUE(closed.isFinished()) << "a closed database is idle";
}

// Each watch is destroyed at the end of its iteration while its re-read may still be queued. The
// test passes as long as finishing the jobs and delivering posted events does not crash.
TEST(AppDatabase, AWatchDestroyedWhileARereadIsQueuedIsNeverTouched) {
    test::TempDir dir;
    auto db = openIn(dir);
    for (int i = 0; i < 50; ++i) {
        auto watch = db->watch<qint64>({"notes"}, [](Db &d) { return d.count<NoteRow>(); });
        db->run([i](Db &d) { d.upsert(Notes::insert(u"q"_s, QString::number(i), kNow)); });
    }
    db->run([](Db &) {}).waitForFinished();
    QCoreApplication::processEvents();
    SUCCEED();
}

// After close, any -wal file left is empty. A job on a closed database fails with Kind::Closed,
// and a second close must not throw.
TEST(AppDatabase, ClosedDatabaseRefusesJobsAndLeavesNoLog) {
    test::TempDir dir;
    auto db = openIn(dir);
    db->run([](Db &d) { d.upsert(Settings::insert(u"app"_s, u"{}"_s)); }).waitForFinished();
    db->close();
    EXPECT_FALSE(QFile::exists(dir.file(u"lumora.sqlite-wal"_s)) &&
                 QFile(dir.file(u"lumora.sqlite-wal"_s)).size() > 0);
    try {
        db->run([](Db &) {}).waitForFinished();
        FAIL() << "ran on a closed database";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Closed);
    }
    db->close();

    // Opening again in the same process finds the data.
    auto again = openIn(dir);
    EXPECT_EQ(again->run([](Db &d) { return d.count<SettingRow>(); }).result(), 1);
}

// By this point another test has set the SQLite temporary directory, so the helper returns false
// and the global stays set.
TEST(AppDatabase, TemporaryDirectoryIsSetOncePerProcess) {
    // Earlier tests of this binary opened databases already; the step is done.
    test::TempDir dir;
    auto db = openIn(dir);
    db->run([](Db &) {}).waitForFinished();
    EXPECT_FALSE(schema::setTemporaryDirectoryOnce(dir.path()));
    ASSERT_NE(sqlite3_temp_directory, nullptr);
}

// The app's own folder must end at 0700 and its three store files at 0600, while the parent folder
// keeps 0755. The second case creates the folder and files with looser modes first, so open must
// also tighten files that already exist.
TEST(AppDatabase, TheFolderAndTheStoreAreTheOwnersAlone) {
    test::ScopedUmask usual;
    struct Case {
        const char *name;
        std::function<void(const QString &folder)> before;
    };
    const std::vector<Case> cases = {
        {"a first start", [](const QString &) {}},
        {"a folder and files left readable by an earlier version",
         [](const QString &folder) {
             ASSERT_TRUE(QDir().mkpath(folder));
             for (const char *name : {"lumora.sqlite", "lumora.sqlite-wal", "lumora.sqlite-shm"}) {
                 QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
                 ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             }
             ASSERT_EQ(test::permissionsOf(folder), 0755);
             ASSERT_EQ(test::permissionsOf(QDir(folder).filePath(u"lumora.sqlite-wal"_s)), 0644);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const QString folder = dir.file(u"share/Lumora"_s);
        c.before(folder);
        auto db = AppDatabase::open({folder, dir.path()});
        db->run([](Db &d) { d.upsert(Settings::insert(u"app"_s, u"{}"_s)); }).waitForFinished();
        EXPECT_EQ(test::permissionsOf(folder), 0700);
        // While the database is open, its log and shared memory stand beside it.
        for (const char *name : {"lumora.sqlite", "lumora.sqlite-wal", "lumora.sqlite-shm"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(test::permissionsOf(QDir(folder).filePath(QString::fromLatin1(name))), 0600);
        }
        EXPECT_EQ(test::permissionsOf(dir.file(u"share"_s)), 0755) << "only the app's own folder is closed";
    }
}
