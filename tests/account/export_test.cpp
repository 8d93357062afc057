// The export file: exactly the stored rows of the exported tables, and a
// write that never destroys the day's earlier export.
#include "data/db/schema.h"
#include "features/account/data/user_data_export.h"

#include "support/file_modes.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// A database with one or two rows in every table, drafts and wallet included.
std::unique_ptr<db::Db> seeded(const TempDir &dir) {
    auto db = db::schema::openAndMigrate(dir.file(u"lumora.sqlite"_s));
    const QString seed = QString::fromUtf8(readAll(sourceDir() + u"/tests/account/golden/export_seed.sql"_s));
    for (const QString &statement : seed.split(u";\n"_s, Qt::SkipEmptyParts)) {
        if (!statement.trimmed().isEmpty())
            db->rawUpdate(statement.trimmed().toStdString(), {}, {});
    }
    return db;
}

/// Permission bits do not stop root, so there the folder is made immutable.
bool setReadOnly(const QString &folder, bool on) {
    if (geteuid() == 0)
        return QProcess::execute(u"chattr"_s, {on ? u"+i"_s : u"-i"_s, folder}) == 0;
    const auto mode = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    return QFile::setPermissions(folder, on ? mode : mode | QFileDevice::WriteOwner);
}

const QDateTime kMoment = QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5, 42), Qt::UTC);

} // namespace

TEST(UserDataExport, GivesTheStoredRowsByteForByte) {
    TempDir dir;
    auto db = seeded(dir);
    const QByteArray file = buildUserDataExport(*db, u"2026.03"_s, kMoment);
    const QString goldenPath = sourceDir() + u"/tests/account/golden/export.json"_s;
    // After a deliberate change of the format: LUMORA_WRITE_GOLDEN=1, then read the diff.
    if (qEnvironmentVariableIsSet("LUMORA_WRITE_GOLDEN")) {
        QFile out(goldenPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    const QByteArray golden = readAll(goldenPath);
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(file.toStdString(), golden.toStdString());
}

TEST(UserDataExport, EmptyTablesAreEmptyArrays) {
    TempDir dir;
    auto db = db::schema::openAndMigrate(dir.file(u"lumora.sqlite"_s));
    const QByteArray file = buildUserDataExport(*db, u"v"_s, kMoment);
    EXPECT_TRUE(file.contains("\"notes\": []"));
    EXPECT_TRUE(file.contains("\"duelRecords\": []"));
    EXPECT_FALSE(file.contains("session_drafts"));
}

TEST(UserDataExport, FileNameFollowsTheLocalDate) {
    // 23:30 UTC is already the next day in Vienna.
    qputenv("TZ", "Europe/Vienna");
    tzset();
    const QDateTime lateUtc(QDate(2026, 3, 14), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(exportFileName(lateUtc), u"lumora-export-2026-03-15.json"_s);
    qunsetenv("TZ");
    tzset();
}

TEST(UserDataExport, ASecondExportOfTheDayReplacesTheFirst) {
    TempDir dir;
    const QString folder = dir.file(u"Dokumente/neu"_s);
    const QString first = writeUserDataExport(folder, kMoment, "erste");
    EXPECT_TRUE(QFileInfo(first).isFile()) << "a missing folder is made";
    const QString second = writeUserDataExport(folder, kMoment.addSecs(60), "zweite");
    EXPECT_EQ(first, second);
    EXPECT_EQ(readAll(second), "zweite");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST(UserDataExport, AFailedWriteLeavesTheEarlierExportIntact) {
    TempDir dir;
    const QString folder = dir.file(u"Dokumente"_s);
    const QString path = writeUserDataExport(folder, kMoment, "früher");
    ASSERT_TRUE(setReadOnly(folder, true)) << "cannot make a folder read-only here";
    QString message;
    try {
        writeUserDataExport(folder, kMoment, "später");
    } catch (const ExportError &e) {
        message = e.message();
    }
    setReadOnly(folder, false);
    EXPECT_EQ(message, u"Der Zugriff auf den Ordner „"_s + QDir(folder).absolutePath() +
                           u"“ wurde verweigert; die Exportdatei wurde nicht gespeichert."_s);
    EXPECT_EQ(readAll(path), QByteArray("früher"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST(UserDataExport, TheFileIsTheLearnersAlone) {
    ScopedUmask usual;
    TempDir dir;
    const QString folder = dir.file(u"Dokumente"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    // An export of an earlier version, readable by everyone.
    QFile earlier(QDir(folder).filePath(exportFileName(kMoment)));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    ASSERT_EQ(permissionsOf(earlier.fileName()), 0644);
    for (const char *round : {"over the earlier export", "as a new file"}) {
        SCOPED_TRACE(round);
        const QString path = writeUserDataExport(folder, kMoment, "{}");
        EXPECT_EQ(permissionsOf(path), 0600);
        QFile::remove(path);
    }
}

TEST(UserDataExport, ALinkAtTheNameIsReplacedNotWrittenThrough) {
    TempDir dir;
    const QString folder = dir.file(u"Dokumente"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString other = dir.file(u"fremd.txt"_s);
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fremde Daten");
    }
    const QString name = QDir(folder).filePath(exportFileName(kMoment));
    ASSERT_TRUE(QFile::link(other, name));

    const QString path = writeUserDataExport(folder, kMoment, "{\"format\": 1}");
    EXPECT_EQ(readAll(other), QByteArray("fremde Daten"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readAll(path), QByteArray("{\"format\": 1}"));
    EXPECT_EQ(permissionsOf(path), 0600);
}

TEST(UserDataExport, WriteFailuresAreToldInGermanAndLeaveNoPartialFile) {
    // /dev/full fails every write the way a full disk does.
    const privatefiles::FillStep fullDisk = [](int, QByteArrayView content) {
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full < 0)
            return errno;
        const int error = privatefiles::writeAll(full, content);
        ::close(full);
        return error;
    };
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full here";
    struct Case {
        const char *name;
        std::function<void(const QString &folder)> before;
        privatefiles::FillStep fill;
        QString message;
        QByteArray earlier; ///< what stays at the name afterwards; empty: a folder
    };
    const QString nameInFolder = exportFileName(kMoment);
    const std::vector<Case> cases = {
        {"a full disk",
         [](const QString &folder) { writeUserDataExport(folder, kMoment, "früher"); },
         fullDisk, u"Auf dem Datenträger ist kein Platz mehr frei; die Exportdatei wurde nicht gespeichert."_s,
         "früher"},
        {"a folder at the file's name",
         [&](const QString &folder) { QDir().mkpath(QDir(folder).filePath(nameInFolder)); },
         privatefiles::writeAll, u"Die Exportdatei konnte nicht geschrieben werden ("_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString folder = dir.file(u"Dokumente"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        c.before(folder);
        QString message;
        try {
            writeUserDataExport(folder, kMoment, QByteArray("später").repeated(10000), c.fill);
            ADD_FAILURE() << "the write did not fail";
        } catch (const ExportError &e) {
            message = e.message();
        }
        EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        const QString path = QDir(folder).filePath(nameInFolder);
        if (c.earlier.isEmpty())
            EXPECT_TRUE(QFileInfo(path).isDir());
        else
            EXPECT_EQ(readAll(path), c.earlier);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{nameInFolder});
    }
}
