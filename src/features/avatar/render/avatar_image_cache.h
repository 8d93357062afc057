#pragma once

#include "features/avatar/render/avatar_scene.h"
#include "features/shop/domain/cosmetic.h"
#include "features/shop/domain/outfit.h"

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

#include <optional>

namespace lumora {

/// The decoded avatar pictures of the process, one entry per picture and
/// decode width. An entry is decoded once, off the UI thread, and kept for
/// the rest of the run, so every view asking for the same picture at the
/// same width shares it. A picture that cannot be read stays failed: its
/// future holds a null image and is never retried.
class AvatarImageCache {
public:
    /// Where the app's pictures live: the assets compiled into the executable.
    static QString defaultPictureRoot();

    /// The cache every avatar view uses.
    static AvatarImageCache &shared();

    explicit AvatarImageCache(QString pictureRoot = defaultPictureRoot());

    /// The folder holding the "NN_name.png" pictures; tests point it at the
    /// source tree. Entries already made keep their pictures.
    void setPictureRoot(const QString &root);
    QString pictureRoot() const;
    QString pathOf(const AvatarArt &art) const;

    /// The picture of `art` at `width` (none: full size). Finished at once
    /// when it was decoded before; a null image means the picture failed.
    QFuture<QImage> picture(const AvatarArt &art, std::optional<int> width);

    /// Decodes one picture file now; a null image when it cannot be read.
    static QImage decode(const QString &path, std::optional<int> width);

    /// What the cache has done and holds, for the memory benchmark and the
    /// tests that a view reuses its pictures.
    struct Usage {
        /// Decodes started: one per picture and width ever asked for.
        int decodes = 0;
        /// Decoded pictures held now (failed and unfinished ones not counted).
        int pictures = 0;
        /// The bytes of their pixels.
        qint64 bytes = 0;
    };
    Usage usage() const;

private:
    mutable QMutex _mutex;
    QString _root;
    QHash<QString, QFuture<QImage>> _entries;
};

/// The scene of an outfit as every view draws it (always in everyday
/// clothes), or none while its picture is missing, loading or failed.
std::optional<AvatarScene> avatarSceneOf(const Outfit &outfit, const QFuture<QImage> &picture);

} // namespace lumora
