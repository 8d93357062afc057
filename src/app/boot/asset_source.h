#pragma once

#include <QByteArray>
#include <QString>

namespace lumora {

/// Reads the app's shipped assets by their relative path ("assets/...").
class AssetSource {
public:
    virtual ~AssetSource() = default;
    /// The file's bytes; throws BootError of the catalog kind when it is missing
    /// or unreadable (the message names the path).
    virtual QByteArray read(const QString &relativePath) const = 0;
};

/// Assets under a root: the compiled-in resources (":/") or a directory.
class FileAssetSource final : public AssetSource {
public:
    explicit FileAssetSource(QString root) : _root(std::move(root)) {}
    QByteArray read(const QString &relativePath) const override;

private:
    QString _root;
};

} // namespace lumora
