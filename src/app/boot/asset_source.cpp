#include "app/boot/asset_source.h"

#include "app/boot/boot_error.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QByteArray FileAssetSource::read(const QString &relativePath) const {
    const QString path = _root.endsWith(u'/') ? QString(_root + relativePath) : QString(_root + u'/' + relativePath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BootError(BootError::Kind::Catalog, u"Mitgelieferte Datei nicht lesbar: "_s + relativePath);
    return file.readAll();
}

} // namespace lumora
