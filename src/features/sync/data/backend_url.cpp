/*
 * Checks a backend base address once, so that later requests only append paths to a stored,
 * normalised text.
 */
#include "features/sync/data/backend_url.h"

#include <QHostAddress>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

// Other names count only as literal IP addresses; a host name fails setAddress and so is not
// loopback.
bool isLoopbackHost(const QString &host) {
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

std::optional<BackendUrl> BackendUrl::parse(const QString &text, QString *problem) {
    const auto refuse = [problem](const QString &why) -> std::optional<BackendUrl> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    QString trimmed = text.trimmed();
    while (trimmed.endsWith(u'/'))
        trimmed.chop(1);
    const QUrl url(trimmed, QUrl::StrictMode);
    if (trimmed.isEmpty() || !url.isValid() || url.host().isEmpty())
        return refuse(u"no valid absolute address"_s);
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return refuse(u"user info, query or fragment not allowed"_s);
    // The scheme is compared in lower case, so HTTPS in capitals is accepted.
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https"_s)
        return BackendUrl(trimmed);
    if (scheme == u"http"_s && isLoopbackHost(url.host()))
        return BackendUrl(trimmed);
    return refuse(u"only https, or http to a loopback address"_s);
}

QUrl BackendUrl::withPath(const QString &path) const {
    // Plain concatenation, so path must begin with a slash.
    return QUrl(_text + path, QUrl::StrictMode);
}

} // namespace lumora
