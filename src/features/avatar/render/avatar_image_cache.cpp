/*
 * Keeps one shared future per picture path and decode width, started on Qt's thread pool the first
 * time it is asked for and handed back unchanged after that. `picture` builds the key from
 * `pathOf` and the width, looks it up under the mutex, and starts `decode` only on a miss. `usage`
 * walks the same map and counts the finished, non-null images and their bytes. `avatarSceneOf`
 * turns a finished future into a scene to draw, or nothing while it is pending or failed. The
 * mutex guards both the root and the map.
 */
#include "features/avatar/render/avatar_image_cache.h"

#include "features/avatar/domain/decode_width.h"

#include <QImageReader>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QString AvatarImageCache::defaultPictureRoot()
{
    return u":/assets/avatars"_s;
}

AvatarImageCache &AvatarImageCache::shared()
{
    // Never destroyed: pictures stay decoded for the life of the process,
    // and no decode may outlive its cache during static teardown.
    static auto *cache = new AvatarImageCache();
    return *cache;
}

AvatarImageCache::AvatarImageCache(QString pictureRoot) : _root(std::move(pictureRoot)) {}

void AvatarImageCache::setPictureRoot(const QString &root)
{
    QMutexLocker lock(&_mutex);
    // Keys hold the full path, so pictures asked for after this get new keys, and the entries made
    // under the old root stay.
    _root = root;
}

QString AvatarImageCache::pictureRoot() const
{
    QMutexLocker lock(&_mutex);
    return _root;
}

QString AvatarImageCache::pathOf(const AvatarArt &art) const
{
    // For art file "f" and the default root this gives ":/assets/avatars/f.png".
    return pictureRoot() + u'/' + art.file + u".png"_s;
}

QFuture<QImage> AvatarImageCache::picture(const AvatarArt &art, std::optional<int> width)
{
    // Built before locking: `pathOf` takes the same non-recursive mutex through `pictureRoot`, so
    // calling it with the lock held would deadlock.
    const QString path = pathOf(art);
    // Width 128 gives "...png@128" and no width gives "...png@full", so each width of a picture is
    // its own entry.
    const QString key = path + u'@' + (width ? QString::number(*width) : u"full"_s);
    QMutexLocker lock(&_mutex);
    auto found = _entries.constFind(key);
    if (found != _entries.constEnd())
        return *found;
    // The lookup and the insert happen under one lock, so two callers asking for the same key at
    // once share one decode. The lambda captures copies and never touches the cache.
    QFuture<QImage> future = QtConcurrent::run([path, width] { return decode(path, width); });
    _entries.insert(key, future);
    return future;
}

AvatarImageCache::Usage AvatarImageCache::usage() const
{
    QMutexLocker lock(&_mutex);
    // Every entry is one decode: entries are made once and never dropped.
    Usage usage{int(_entries.size()), 0, 0};
    for (const QFuture<QImage> &entry : _entries) {
        // Checked first so that `result()` never blocks on a running decode.
        if (!entry.isFinished() || entry.resultCount() == 0)
            continue;
        const QImage image = entry.result();
        if (image.isNull())
            continue;
        ++usage.pictures;
        usage.bytes += image.sizeInBytes();
    }
    return usage;
}

QImage AvatarImageCache::decode(const QString &path, std::optional<int> width)
{
    QImageReader reader(path);
    // Only the header is read here; a missing or unreadable file gives an invalid size and a null
    // result.
    const QSize own = reader.size();
    if (!own.isValid())
        return {};
    const QSize target = decodedSize(own, width);
    // Scaling is asked for only when the size changes, so a full-size request decodes as is.
    if (target != own)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // One pixel format for every picture: the fast path of the raster painter.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::optional<AvatarScene> avatarSceneOf(const Outfit &outfit, const QFuture<QImage> &picture)
{
    // Never waits: a picture that is still loading gives no scene.
    if (!picture.isFinished() || picture.resultCount() == 0)
        return std::nullopt;
    QImage image = picture.result();
    if (image.isNull())
        return std::nullopt;
    return AvatarScene{outfit.shown().avatar(), std::move(image)};
}

} // namespace lumora
