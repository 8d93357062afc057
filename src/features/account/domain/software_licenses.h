#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lumora {

/// One package the app ships or links, with its licence text.
struct SoftwarePackage {
    QString name;
    QString version;
    QString licence;
    /// The resource path of the licence text.
    QString textPath;
    /// The link targets of the build that belong to it ("Qt6::*" covers every Qt module).
    QStringList links;
};

namespace software_licenses {
/// The packages in page order, from the list shipped with the app.
QList<SoftwarePackage> packages();
/// The shipped licence text of a package; empty when it cannot be read.
QString text(const SoftwarePackage &package);
/// Whether a link target of the build belongs to one of the packages.
bool covers(const QList<SoftwarePackage> &packages, const QString &linkTarget);
} // namespace software_licenses

} // namespace lumora
