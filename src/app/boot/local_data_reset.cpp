/*
 * Moves the database file and its "-wal" and "-shm" companions aside, giving all three backups one
 * shared time stamp. moveAside records each rename it makes. At the first failure it renames the
 * recorded files back in reverse order and reports the error.
 */
#include "app/boot/local_data_reset.h"

#include "core/util/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

// Keeps only the digits of the UTC ISO text, so no separator from that text ever reaches a file
// name.
QString LocalDataReset::stamp(Instant now) {
    const QString text = now.toUtc().toIsoText();
    QString digits;
    for (QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}

// For example, stamp "123" and suffix "-wal" give "lumora-123.sqlite-wal.bak"; an empty suffix
// names the main file's backup.
QString LocalDataReset::backupName(const QString &stamp, const QString &suffix) {
    return u"lumora-"_s + stamp + u".sqlite"_s + suffix + u".bak"_s;
}

LocalDataReset::Result LocalDataReset::moveAside(const QString &directory, Instant now) {
    const QDir dir(directory);
    // Computed once, so every backup of one reset carries the same stamp.
    const QString digits = stamp(now);
    Result result;
    std::vector<std::pair<QString, QString>> done;
    // The main file comes first, then its companions; a file that does not exist is skipped, not
    // treated as a failure.
    for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s}) {
        const QString from = dir.filePath(u"lumora.sqlite"_s + suffix);
        if (!QFile::exists(from))
            continue;
        const QString to = dir.filePath(backupName(digits, suffix));
        QFile file(from);
        // An existing backup name counts as a failure rather than being overwritten, so an earlier
        // backup is never replaced.
        if (QFile::exists(to) || !file.rename(to)) {
            result.ok = false;
            result.error = u"Die Datei „"_s + QFileInfo(from).fileName() + u"“ konnte nicht umbenannt werden ("_s +
                           (QFile::exists(to) ? u"Sicherungskopie existiert bereits"_s : file.errorString()) +
                           u"). Die bisherigen Daten bleiben unverändert."_s;
            // Undo in reverse, so a database file never stands beside another's log.
            for (auto it = done.rbegin(); it != done.rend(); ++it)
                QFile::rename(it->second, it->first);
            // The renames were undone, so none of the listed names exists any more.
            result.backups.clear();
            return result;
        }
        // A store of an earlier version may still be readable by others; its
        // backup, kept for good, is not.
        privatefiles::restrictToOwner(to);
        done.emplace_back(from, to);
        result.backups << QFileInfo(to).fileName();
    }
    return result;
}

} // namespace lumora
