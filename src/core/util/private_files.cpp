#include "core/util/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora::privatefiles {

namespace {

Q_LOGGING_CATEGORY(filesLog, "lumora.files")

constexpr mode_t kOwnerBits = S_IRWXU;
constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;

/// The result of a mode change. FAT and exFAT (USB sticks as the desktop
/// mounts them) and some network shares keep no Unix modes: the kernel refuses
/// every change, on the user's own files too. What stands there then has the
/// modes the drive gives everything on it, and refusing the learner's save or
/// start over that would help nobody; any other error is a real one.
int modeChangeResult(int error, const QString &path) {
    if (error != EPERM && error != EOPNOTSUPP)
        return error;
    qCWarning(filesLog).noquote() << "Zugriffsrechte nicht einschränkbar, der Datenträger behält seine eigenen:"
                                  << path << qt_error_string(error);
    return 0;
}

} // namespace

int restrictToOwner(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT ? 0 : errno;
    // Another account's file is not ours to change; root would manage it anyway.
    if (info.st_uid != ::geteuid() || (info.st_mode & kOthersBits) == 0)
        return 0;
    return ::chmod(name.constData(), info.st_mode & kOwnerBits) == 0 ? 0 : modeChangeResult(errno, path);
}

int makePrivateDirectory(const QString &path) {
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    const QString parent = QFileInfo(absolute).absolutePath();
    if (!QDir().mkpath(parent))
        return errno ? errno : EACCES;
    const QByteArray name = QFile::encodeName(absolute);
    if (::mkdir(name.constData(), kOwnerBits) != 0 && errno != EEXIST)
        return errno;
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode))
        return ENOTDIR;
    return restrictToOwner(absolute);
}

int ensurePrivateFile(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    return errno == EEXIST ? restrictToOwner(path) : errno;
}

int writeAll(int descriptor, QByteArrayView content) {
    const char *data = content.data();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

int writePrivateFile(const QString &path, QByteArrayView content, const FillStep &fill) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + ".XXXXXX";
    // mkostemp creates the file exclusively as 0600, so nothing that stood at
    // the name beforehand is opened and no umask widens it.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 ? 0 : modeChangeResult(errno, path);
    if (!error)
        error = fill(fd, content);
    // A full disk may show only when the data is flushed or the file closed.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error)
        ::unlink(temporary.constData());
    return error;
}

} // namespace lumora::privatefiles
