/*
 * Builds the addresses that lead outside the app from build-time constants and controls what may
 * be handed to the desktop. page assembles https URLs from a host and a path, and contactMail adds
 * a subject query to a mailto address. open refuses anything that mayOpen rejects.
 */
#include "features/account/domain/external_links.h"

#include "profile_build_info.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace lumora::external_links {

using namespace Qt::Literals::StringLiterals;

namespace {
// Sets only the scheme, host and path; the host constant is read as UTF-8.
QUrl page(const char *host, const QString &path) {
    QUrl url;
    url.setScheme(u"https"_s);
    url.setHost(QString::fromUtf8(host));
    url.setPath(path);
    return url;
}
} // namespace

QString contactEmail() { return QString::fromUtf8(build_info::kContactEmail); }

QString webDomain() { return QString::fromUtf8(build_info::kWebDomain); }

QUrl contactMail() {
    QUrl url(u"mailto:"_s + contactEmail());
    QUrlQuery query;
    query.addQueryItem(u"subject"_s, u"Lumora App"_s);
    url.setQuery(query);
    return url;
}

QUrl website() { return page(build_info::kWebDomain, u"/"_s); }

QUrl imprint() { return page(build_info::kImprintHost, u"/impressum"_s); }

QUrl privacy() { return page(build_info::kPrivacyHost, u"/lumora/datenschutz"_s); }

// The scheme is compared in lower case. A mailto address needs a non-empty path, which holds the
// address, and an http or https address needs a host, so something like "https:foo" is refused.
bool mayOpen(const QUrl &url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"mailto"_s)
        return !url.path().isEmpty();
    return (scheme == u"http"_s || scheme == u"https"_s) && !url.host().isEmpty();
}

bool open(const QUrl &url) {
    if (!mayOpen(url))
        return false;
    // The handler's own result is ignored; true only means the address passed mayOpen.
    QDesktopServices::openUrl(url);
    return true;
}

} // namespace lumora::external_links
