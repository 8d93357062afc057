/*
 * Trims the text, parses it in strict mode, and accepts it only when the URL is valid, has a host
 * and its scheme is http or https.
 */
#include "features/catalog/domain/source_url.h"

#include <QUrl>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

bool isOpenableSourceUrl(QStringView text) {
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty())
        return false;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // Lower-casing lets "HTTPS" or "Http" pass as well.
    const QString scheme = url.scheme().toLower();
    return scheme == u"http"_s || scheme == u"https"_s;
}

} // namespace lumora
