#pragma once

#include <QString>

#include <stdexcept>

namespace lumora {

/// A shipped asset (economy configuration, catalog) that cannot be read as
/// the app expects. Its own type lets the boot tell "the installation is
/// broken" from "the local data cannot be opened" without reading the text:
/// reinstalling helps the first, resetting local data never does.
class AssetFormatError : public std::runtime_error {
public:
    /// `asset` is the asset's path inside the bundle, `detail` names the
    /// offending field and what was wrong with it.
    AssetFormatError(const QString &asset, const QString &detail);

    const QString &asset() const { return _asset; }
    const QString &detail() const { return _detail; }
    /// The German text shown on the boot error page.
    QString message() const;

private:
    QString _asset;
    QString _detail;
};

} // namespace lumora
