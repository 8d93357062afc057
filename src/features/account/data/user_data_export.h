#pragma once

#include "core/util/private_files.h"
#include "data/db/db.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace lumora {

/// Writing the export failed: the folder could not be made or the file not
/// written. The message is shown after "Export fehlgeschlagen: ".
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// The learner's data as one JSON document: every exported table's rows with
/// their stored values, columns in schema order, the "dev." settings left out.
/// Reads all tables in one transaction, so the file is one consistent state
/// even while a sync writes. `exportedAt` is the moment written into the file.
QByteArray buildUserDataExport(db::Db &db, const QString &catalogVersion, const QDateTime &exportedAt);

/// "lumora-export-YYYY-MM-DD.json" for the device's local date of `moment`.
QString exportFileName(const QDateTime &moment);

/// Writes `content` as the day's export file into `directory` (made when
/// missing) and gives its full path. The file is the learner's alone (0600),
/// written to a private temporary file beside the target that then replaces
/// it: a failed write leaves the earlier export of the day as it was, and a
/// link standing at the name is replaced, never written through. `fill` puts
/// the bytes into the file (a test makes it fail). Throws `ExportError`.
QString writeUserDataExport(const QString &directory, const QDateTime &moment, const QByteArray &content,
                            const privatefiles::FillStep &fill = privatefiles::writeAll);

/// The platform's documents folder; throws `ExportError` when there is none.
QString documentsDirectory();

} // namespace lumora
