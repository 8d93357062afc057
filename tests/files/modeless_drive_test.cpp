// The learner's files on a drive that keeps no Unix modes (FAT and exFAT
// sticks, some network shares): the kernel refuses every mode change there,
// and saving, starting and resetting must work all the same.
#include "modeless_drive.h"

#include "app/boot/boot_controller.h"
#include "app/instance/single_instance.h"
#include "core/util/private_files.h"
#include "data/db/app_database.h"
#include "data/db/tables/profile_tables.h"
#include "features/account/data/user_data_export.h"
#include "features/achievements/ui/certificate_model.h"

#include "app/boot_fixture.h"
#include "support/file_modes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed moment lets exportFileName and writeUserDataExport agree on the file name the case
// expects.
const QDateTime kMoment = QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5, 42), Qt::UTC);

// ASSERT in a void helper only returns from the helper; the calling case goes on running.
void makeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// What the drive shows for everything on it: the desktop mounts a stick
/// with the user's umask, so folders read 0755 and files 0644.
void showAsOnTheDrive(const QString &path) {
    // Every call happens before the ModelessDrive is built, so the drive does not refuse these
    // mode changes.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0755 : 0644), 0);
}

// lstat does not follow links, so a link left at the path makes this false.
bool isRegularFile(const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// Each writer saves "neu" onto the drive in three starting states: nothing there, an earlier file,
// or a link planted at the name.
TEST(ModelessDrive, PicturesAndExportsAreSavedThere) {
    struct Saved {
        QString path;
        QString failure;
    };
    struct Writer {
        const char *what;
        QString fileName;
        std::function<Saved(const QString &folder, const QByteArray &bytes)> save;
    };
    // Both writers report through Saved so one loop can check them: the certificate writer returns
    // an optional error text, and the export throws ExportError, which is caught here.
    const std::vector<Writer> writers = {
        {"the certificate picture", u"urkunde.png"_s,
         [](const QString &folder, const QByteArray &bytes) {
             const QString path = QDir(folder).filePath(u"urkunde.png"_s);
             return Saved{path, certificate_share::writeAtomically(path, bytes).value_or(QString())};
         }},
        {"the export", exportFileName(kMoment),
         [](const QString &folder, const QByteArray &bytes) {
             try {
                 return Saved{QDir::fromNativeSeparators(writeUserDataExport(folder, kMoment, bytes)), {}};
             } catch (const ExportError &e) {
                 return Saved{{}, e.message()};
             }
         }},
    };
    enum class Before { nothing, earlierFile, link };
    const struct {
        const char *what;
        Before before;
    } befores[] = {
        {"as a new file", Before::nothing},
        {"over an earlier file", Before::earlierFile},
        {"over a link planted at its name", Before::link},
    };
    const ScopedUmask usual;
    for (const Writer &w : writers) {
        for (const auto &b : befores) {
            SCOPED_TRACE(std::string(w.what) + ", " + b.what);
            TempDir stick;
            TempDir elsewhere;
            const QString target = stick.file(w.fileName);
            const QString victim = elsewhere.file(u"notizen.txt"_s);
            if (b.before == Before::earlierFile) {
                makeFile(target, "früher");
                showAsOnTheDrive(target);
            } else if (b.before == Before::link) {
                makeFile(victim, "fremd");
                // The link points outside the stick, so a writer that followed it would overwrite
                // notizen.txt.
                ASSERT_TRUE(QFile::link(victim, target));
            }
            // The folder gets its drive modes before the drive is built, because afterwards that
            // chmod would be refused.
            showAsOnTheDrive(stick.path());
            const ModelessDrive drive(stick.path());

            const Saved saved = w.save(stick.path(), "neu");
            ASSERT_TRUE(saved.failure.isEmpty()) << saved.failure.toStdString();
            const QString path = saved.path;
            EXPECT_EQ(path, target);
            // A positive count shows that the writer asked for a mode change, was refused, and
            // still finished the save.
            EXPECT_GT(drive.refusals(), 0) << "the writer asked for its modes";
            EXPECT_TRUE(isRegularFile(path)) << "a file of its own, not a link";
            EXPECT_EQ(readFile(path), QByteArray("neu"));
            // Made by mkostemp, the file is the owner's all the same.
            EXPECT_EQ(permissionsOf(path), 0600);
            // Exactly one entry remains: no temporary copy is left behind and any planted link has
            // been replaced.
            EXPECT_EQ(QDir(stick.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{w.fileName});
            if (b.before == Before::link) {
                EXPECT_EQ(readFile(victim), QByteArray("fremd")) << "the link's target is left alone";
            }
        }
    }
}

// Only EPERM and EOPNOTSUPP are let pass, and both calls then return 0. Any other error comes back
// as the result, and the file is not created.
TEST(ModelessDrive, OnlyARefusedModeChangeIsLetPass) {
    const struct {
        const char *what;
        int error;
        int expected;
    } cases[] = {
        {"FAT and exFAT", EPERM, 0},
        {"a share without modes", EOPNOTSUPP, 0},
        {"a failing disk", EIO, EIO},
        {"a read-only mount", EROFS, EROFS},
    };
    const ScopedUmask usual;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir stick;
        const QString folder = stick.file(u"Lumora"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        showAsOnTheDrive(folder);
        const ModelessDrive drive(stick.path(), c.error);

        EXPECT_EQ(privatefiles::makePrivateDirectory(folder), c.expected);
        const QString file = QDir(folder).filePath(u"daten.json"_s);
        EXPECT_EQ(privatefiles::writePrivateFile(file, "{}"), c.expected);
        EXPECT_EQ(QFileInfo::exists(file), c.expected == 0);
        // Hidden and system entries are listed too, so a leftover temporary file would show up in
        // the count.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), c.expected == 0 ? 1 : 0)
            << "a failed write leaves no partial copy";
        // Exactly two refusals: each of the two calls asks for a mode change once.
        EXPECT_EQ(drive.refusals(), 2);
    }
}

TEST(ModelessDrive, TheStoreOpensThere) {
    const struct {
        const char *what;
        std::function<void(const QString &folder)> before;
    } cases[] = {
        {"a first start", [](const QString &) {}},
        {"a store of an earlier start",
         [](const QString &folder) {
             // Zero-length files under the store's three SQLite names, given the modes they would
             // show on the drive.
             for (const char *name : {"lumora.sqlite", "lumora.sqlite-wal", "lumora.sqlite-shm"}) {
                 const QString path = QDir(folder).filePath(QString::fromLatin1(name));
                 makeFile(path, {});
                 showAsOnTheDrive(path);
             }
         }},
    };
    const ScopedUmask usual;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir stick;
        TempDir tmp;
        const QString folder = stick.file(u"Lumora"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        c.before(folder);
        showAsOnTheDrive(folder);
        const ModelessDrive drive(stick.path());

        auto database = db::AppDatabase::open({folder, tmp.path()});
        auto stored = database->run([](db::Db &d) {
            d.upsert(db::Settings::insert(u"app"_s, u"{}"_s));
            return d.count<db::SettingRow>();
        });
        // result() can throw db::DbError; catching it turns the message into a test failure
        // instead of an aborted case.
        try {
            EXPECT_EQ(stored.result(), 1);
        } catch (const db::DbError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        EXPECT_GT(drive.refusals(), 0);
        // The WAL file on the stick shows that the store opened there with a write-ahead log.
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(u"lumora.sqlite-wal"_s)));
    }
}

TEST(ModelessDrive, TheResetMakesItsBackupsThere) {
    const ScopedUmask usual;
    BootFixture fx;
    // A store of a later build, which the boot refuses and the reset moves aside.
    const QString store = fx.data.file(u"lumora.sqlite"_s);
    {
        // The raw handle sets user_version and is closed before the boot reads the file.
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(store).constData(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "PRAGMA user_version = 7", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    // The bytes are kept to prove the reset moves the store aside without changing it.
    const QByteArray later = readFile(store);
    showAsOnTheDrive(store);
    showAsOnTheDrive(fx.data.path());
    const ModelessDrive drive(fx.data.path());

    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    // The boot fails on this store, and the case requires it to offer the reset.
    ASSERT_EQ(fx.boot->state(), BootController::State::Failed);
    ASSERT_TRUE(fx.boot->canResetLocalData()) << fx.boot->errorText().toStdString();

    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->resetLocalData(); }));
    ASSERT_EQ(fx.boot->state(), BootController::State::Succeeded) << fx.boot->errorText().toStdString();
    // The moved-aside store must keep its exact bytes under a .sqlite.bak name.
    EXPECT_EQ(readFile(fx.data.file(u"lumora-20260314091502123.sqlite.bak"_s)), later);
    // After the reset there is exactly one profile, which is what a new store holds.
    EXPECT_EQ(fx.query([](db::Db &d) { return d.count<db::ProfileRow>(); }), 1) << "a fresh store";
    EXPECT_GT(drive.refusals(), 0);
}

TEST(ModelessDrive, TheInstanceTakesItsLockThere) {
    TempDir runtime;
    TempDir tmp;
    // Both variables point into the case's own temporary folders, so no path derived from them
    // reaches outside the test.
    const ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", runtime.path());
    const ScopedEnv tmpEnv("TMPDIR", tmp.path());
    TempDir stick;
    const QString folder = stick.file(u"Lumora"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    showAsOnTheDrive(folder);
    const ModelessDrive drive(stick.path());

    SingleInstance instance(folder);
    ASSERT_TRUE(instance.start());
    EXPECT_GT(drive.refusals(), 0);
    // A second open of the lock file must succeed, which shows the file exists on the stick.
    const int other = ::open(QFile::encodeName(instance.lockPath()).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0) << "the lock file is there";
    const int taken = ::flock(other, LOCK_EX | LOCK_NB);
    // errno is saved right after flock so that close cannot overwrite it before the check.
    const int error = errno;
    EXPECT_NE(taken, 0) << "and held by the instance";
    // EWOULDBLOCK from the non-blocking request shows that the instance holds the exclusive lock.
    EXPECT_EQ(error, EWOULDBLOCK);
    ::close(other);
}
