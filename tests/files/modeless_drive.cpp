#include "modeless_drive.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex driveMutex;
std::string driveRoot; // canonical, empty while no drive is mounted
int driveError = 0;
std::atomic<int> refused{0};

/// The C library's own function of that name, for everything off the drive.
template <class Function>
Function next(const char *name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

/// True, with errno set, when the open file lies on the drive: the kernel's
/// name for it is the canonical path, links and relative names resolved.
bool refuses(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target);
    if (length <= 0)
        return false;
    const std::string path(target, size_t(length));
    std::lock_guard lock(driveMutex);
    if (driveRoot.empty() || (path != driveRoot && path.rfind(driveRoot + '/', 0) != 0))
        return false;
    ++refused;
    errno = driveError;
    return true;
}

bool refuses(int directory, const char *path, int flags) {
    const int fd = ::openat(directory, path, O_PATH | O_CLOEXEC | ((flags & AT_SYMLINK_NOFOLLOW) ? O_NOFOLLOW : 0));
    if (fd < 0)
        return false; // the real call says why
    const bool result = refuses(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return result;
}

} // namespace

extern "C" {

int chmod(const char *path, mode_t mode) noexcept {
    if (refuses(AT_FDCWD, path, 0))
        return -1;
    static const auto real = next<int (*)(const char *, mode_t)>("chmod");
    return real(path, mode);
}

int fchmod(int fd, mode_t mode) noexcept {
    if (refuses(fd))
        return -1;
    static const auto real = next<int (*)(int, mode_t)>("fchmod");
    return real(fd, mode);
}

int fchmodat(int directory, const char *path, mode_t mode, int flags) noexcept {
    if (refuses(directory, path, flags))
        return -1;
    static const auto real = next<int (*)(int, const char *, mode_t, int)>("fchmodat");
    return real(directory, path, mode, flags);
}

} // extern "C"

namespace lumora::test {

ModelessDrive::ModelessDrive(const QString &root, int error) {
    std::lock_guard lock(driveMutex);
    driveRoot = QFile::encodeName(QDir(root).canonicalPath()).toStdString();
    driveError = error;
    refused = 0;
}

ModelessDrive::~ModelessDrive() {
    std::lock_guard lock(driveMutex);
    driveRoot.clear();
}

int ModelessDrive::refusals() const { return refused; }

} // namespace lumora::test
