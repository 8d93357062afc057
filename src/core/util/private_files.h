#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace lumora {

/// Files with the learner's data (the database, its backups, the export) are
/// for the learner's eyes only: on a shared machine other accounts must not
/// read notes and history. Whatever the process's umask, these helpers make
/// folders 0700 and files 0600, and take group and other bits away from what
/// an earlier version left readable. A drive that keeps no Unix modes (FAT,
/// exFAT, some network shares) refuses such a change; that is logged and the
/// file or folder stays as the drive keeps it. Results are the system's error
/// code (errno), 0 when the step worked.
namespace privatefiles {

/// Makes `path` (and any missing parents, with the usual modes) and leaves the
/// folder itself open to its owner only; an existing folder of ours is
/// tightened the same way. A folder of another user is left as it is.
int makePrivateDirectory(const QString &path);

/// Takes the group and other permission bits off the file or folder at `path`
/// when it is ours; the owner's bits stay, so a write-protected file stays so.
/// A missing file is no error. Symbolic links are followed.
int restrictToOwner(const QString &path);

/// Creates the file at `path` as 0600 when it is missing; an existing one is
/// tightened with restrictToOwner.
int ensurePrivateFile(const QString &path);

/// Writes all of `content` to the open descriptor, across short writes.
int writeAll(int descriptor, QByteArrayView content);

/// How the bytes reach the new file: writeAll in the app; a test hands in a
/// step that fails the way a full disk does.
using FillStep = std::function<int(int descriptor, QByteArrayView content)>;

/// Writes `content` as the file at `path`, 0600. The bytes go to a new file of
/// a unique name beside `path`, created exclusively (a file or link planted
/// at a guessed name is never opened), are flushed to the disk and then
/// renamed over `path`. So a failed write leaves an earlier file unchanged and
/// removes its partial copy, and a symbolic link at `path` is replaced itself,
/// never written through.
int writePrivateFile(const QString &path, QByteArrayView content, const FillStep &fill = writeAll);

} // namespace privatefiles

} // namespace lumora
