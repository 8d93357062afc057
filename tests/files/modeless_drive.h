#pragma once

#include <QString>

#include <cerrno>

namespace lumora::test {

/// While it lives, the file system under `root` behaves like a FAT or exFAT
/// stick as the desktop mounts it: every change of Unix modes there (chmod,
/// fchmod, fchmodat) fails with `error`, whoever asks, SQLite included.
/// Elsewhere modes change as usual. Only in a binary that links
/// modeless_drive.cpp, whose definitions stand in for the C library's.
class ModelessDrive {
public:
    explicit ModelessDrive(const QString &root, int error = EPERM);
    ~ModelessDrive();
    ModelessDrive(const ModelessDrive &) = delete;
    ModelessDrive &operator=(const ModelessDrive &) = delete;

    /// How many mode changes the drive has refused, so a case knows that the
    /// code under test really tried one.
    int refusals() const;
};

} // namespace lumora::test
