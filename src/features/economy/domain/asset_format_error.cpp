/*
 * Builds the German boot-page text for a broken asset twice from the same two stored parts: once
 * for the std::runtime_error base, and again on demand in message().
 */
#include "features/economy/domain/asset_format_error.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

QString composeMessage(const QString &asset, const QString &detail)
{
    return u"Die Datei „"_s + asset + u"“ ist fehlerhaft: "_s + detail;
}

} // namespace

AssetFormatError::AssetFormatError(const QString &asset, const QString &detail)
    : std::runtime_error(composeMessage(asset, detail).toStdString())
    , _asset(asset)
    , _detail(detail)
{
}

QString AssetFormatError::message() const
{
    return composeMessage(_asset, _detail);
}

} // namespace lumora
