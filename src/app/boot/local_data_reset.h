#pragma once

#include "core/time/instant.h"

#include <QString>
#include <QStringList>

namespace lumora {

/// Moves the database file and its "-wal" and "-shm" companions aside to
/// backup names, so the next start opens a fresh database. Nothing is deleted.
class LocalDataReset {
public:
    /// The digits of the UTC time stamp: "20260314091502123" (20 digits when
    /// the microseconds are not zero).
    static QString stamp(Instant now);

    /// "lumora-" + stamp + ".sqlite" + suffix + ".bak".
    static QString backupName(const QString &stamp, const QString &suffix);

    struct Result {
        bool ok = true;
        QStringList backups;   ///< the new names, in the order moved
        QString error;         ///< why it failed; the renames done were undone
    };

    /// Renames the files that exist in `directory`. When a rename fails, the
    /// renames already done are undone, so the database stays usable.
    static Result moveAside(const QString &directory, Instant now);
};

} // namespace lumora
