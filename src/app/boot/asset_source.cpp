/*
 * Reads shipped assets under a root, either now or through a closure for later. Both joining the
 * path and opening share helpers, and an unopenable file throws a catalog-kind BootError naming
 * the relative path. The deferred reader maps the file where it can and returns the QFile inside
 * AssetBytes so the mapping outlives the call.
 */
#include "app/boot/asset_source.h"

#include "app/boot/boot_error.h"

#include <QDir>
#include <QFile>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// A slash is added only when missing: ":/" with "assets/x" gives ":/assets/x", "/src" gives
// "/src/assets/x".
QString pathUnder(const QString &root, const QString &relativePath) {
    return root.endsWith(u'/') ? QString(root + relativePath) : QString(root + u'/' + relativePath);
}

void openOrThrow(QFile &file, const QString &relativePath) {
    if (!file.open(QIODevice::ReadOnly))
        throw BootError(BootError::Kind::Catalog, u"Mitgelieferte Datei nicht lesbar: "_s + relativePath);
}

} // namespace

QByteArray FileAssetSource::read(const QString &relativePath) const {
    QFile file(pathUnder(_root, relativePath));
    openOrThrow(file, relativePath);
    return file.readAll();
}

std::function<AssetBytes()> FileAssetSource::readLater(const QString &relativePath) const {
    // Captures the joined path and name by value, never this, so it can run after the source is
    // gone.
    return [path = pathUnder(_root, relativePath), relativePath] {
        auto file = std::make_shared<QFile>(path);
        openOrThrow(*file, relativePath);
        // A mapping spares a copy of a large file, and its pages are the
        // system's file cache rather than the heap's.
        const qint64 size = file->size();
        // Empty files and sizes qsizetype cannot hold skip mapping; a failed map also falls back
        // to a copy with no QFile kept.
        if (size > 0 && size <= std::numeric_limits<qsizetype>::max()) {
            if (uchar *data = file->map(0, size))
                return AssetBytes{file, QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))};
        }
        return AssetBytes{nullptr, file->readAll()};
    };
}

} // namespace lumora
