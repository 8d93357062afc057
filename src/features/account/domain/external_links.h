#pragma once

#include <QString>
#include <QUrl>

namespace lumora {

/// The addresses the profile pages open outside the app, from the build
/// settings.
namespace external_links {
QString contactEmail();
QString webDomain();
/// "mailto:" the contact address with the subject "Lumora App".
QUrl contactMail();
/// The web site's home page.
QUrl website();
/// "/impressum" on the product's web site.
QUrl imprint();
/// "/lumora/datenschutz" on the maker's web site.
QUrl privacy();

/// Only http, https and mailto leave the app; anything else would let a
/// stored or typed address start a program.
bool mayOpen(const QUrl &url);
/// Hands an allowed address to the desktop's URL handler; others are ignored.
/// True when it was handed on.
bool open(const QUrl &url);
} // namespace external_links

} // namespace lumora
