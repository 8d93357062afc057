#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>

namespace lumora {

/// An asset's bytes for one reading: where the file can be mapped, `bytes`
/// is a view of the mapping, which lives as long as this object.
struct AssetBytes {
    std::shared_ptr<QFile> mapped;
    QByteArray bytes;
};

/// Reads the app's shipped assets by their relative path ("assets/...").
class AssetSource {
public:
    virtual ~AssetSource() = default;
    /// The file's bytes; throws BootError of the catalog kind when it is missing
    /// or unreadable (the message names the path).
    virtual QByteArray read(const QString &relativePath) const = 0;
    /// The same read, to be run later on any thread, even after this source
    /// is gone; it maps the file instead of copying it where it can.
    virtual std::function<AssetBytes()> readLater(const QString &relativePath) const = 0;
};

/// Assets under a root: the compiled-in resources (":/") or a directory.
class FileAssetSource final : public AssetSource {
public:
    explicit FileAssetSource(QString root) : _root(std::move(root)) {}
    QByteArray read(const QString &relativePath) const override;
    std::function<AssetBytes()> readLater(const QString &relativePath) const override;

private:
    QString _root;
};

} // namespace lumora
