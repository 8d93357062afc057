/*
 * Reads the shipped package list from the resource folder and builds one SoftwarePackage per
 * entry, with the licence-text path resolved under the same folder. It also reads licence texts on
 * demand and checks build link targets against each package's link patterns.
 */
#include "features/account/domain/software_licenses.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumora::software_licenses {

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kRoot = u":/Lumora/Account/licenses/"_s;
}

QList<SoftwarePackage> packages() {
    QFile file(kRoot + u"packages.json"_s);
    // An unreadable list yields no packages. Malformed JSON yields none too, because array() on a
    // document that failed to parse is empty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<SoftwarePackage> list;
    for (const QJsonValue &value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject o = value.toObject();
        // Missing members become empty strings, and the text path is the entry's file name
        // appended to the resource root.
        SoftwarePackage p{o.value(u"name").toString(), o.value(u"version").toString(),
                          o.value(u"licence").toString(), kRoot + o.value(u"file").toString(), {}};
        for (const QJsonValue &link : o.value(u"links").toArray())
            p.links.append(link.toString());
        list.append(p);
    }
    return list;
}

QString text(const SoftwarePackage &package) {
    QFile file(package.textPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool covers(const QList<SoftwarePackage> &packages, const QString &linkTarget) {
    for (const SoftwarePackage &p : packages) {
        for (const QString &pattern : p.links) {
            // A trailing "*" matches by prefix, so "Qt6::*" covers "Qt6::Core"; any other pattern
            // must match the target exactly.
            if (pattern.endsWith(u'*') ? linkTarget.startsWith(pattern.chopped(1)) : linkTarget == pattern)
                return true;
        }
    }
    return false;
}

} // namespace lumora::software_licenses
