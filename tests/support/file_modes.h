#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace lumora::test {

/// The permission bits of the file or folder at `path` (links followed); -1 when missing.
inline int permissionsOf(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}

/// The usual umask for the life of the object, so modes tighter than 0644 and
/// 0755 come from the code and not from the machine's setting.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask = 022) : _previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(_previous); }
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    mode_t _previous;
};

} // namespace lumora::test
