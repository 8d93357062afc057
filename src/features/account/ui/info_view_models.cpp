/*
 * Implements the help, legal and licence view models, mostly as fixed German labels. The changing
 * parts come from the session's boot data and are turned into QVariantMap lists that QML reads by
 * key. The help entries, the notice and the catalog line depend on the session and are re-read
 * when sessionChanged fires. The licence lists depend on nothing and are rebuilt on every read.
 * Links open through external_links.
 */
#include "info_view_models.h"

#include "features/account/domain/external_links.h"
#include "features/account/domain/account_texts.h"
#include "features/account/domain/software_licenses.h"
#include "profile_build_info.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

// Emits only on a real change; entries, which is bound to sessionChanged, is rebuilt then.
void HelpViewModel::setSession(AppSession *session) {
    if (_session == session)
        return;
    _session = session;
    emit sessionChanged();
}

QString HelpViewModel::title() { return u"Hilfe"_s; }

// Without a session the list is empty. Otherwise each help entry becomes a question/answer map
// built from the reward configuration the session booted with.
QVariantList HelpViewModel::entries() const {
    QVariantList list;
    if (!_session)
        return list;
    for (const HelpEntry &e : help_texts::entries(_session->boot().economy.rewards))
        list.append(QVariantMap{{u"question"_s, e.question}, {u"answer"_s, e.answer}});
    return list;
}

QString HelpViewModel::contactSection() { return u"Kontakt"_s; }
QString HelpViewModel::contactEmail() { return external_links::contactEmail(); }
QString HelpViewModel::webDomain() { return external_links::webDomain(); }
void HelpViewModel::openMail() { external_links::open(external_links::contactMail()); }
void HelpViewModel::openWebsite() { external_links::open(external_links::website()); }

void LegalViewModel::setSession(AppSession *session) {
    if (_session == session)
        return;
    _session = session;
    emit sessionChanged();
}

QString LegalViewModel::title() { return u"Rechtliches"_s; }
QString LegalViewModel::logoLabel() { return u"Lumora"_s; }
QString LegalViewModel::noticeSection() { return u"Hinweis zu den Inhalten"_s; }

// Without a session or a catalog, contentNotice gets an empty string instead of the catalog's
// legal notice.
QString LegalViewModel::notice() const {
    return legal_texts::contentNotice(_session && _session->boot().catalog ? _session->boot().catalog->legalNotice()
                                                                           : QString());
}

QString LegalViewModel::providerSection() { return u"Anbieter"_s; }
QString LegalViewModel::imprintLabel() { return u"Impressum"_s; }
QString LegalViewModel::privacyLabel() { return u"Datenschutzerklärung"_s; }
QString LegalViewModel::dataSection() { return u"Datenverarbeitung in dieser App"_s; }
QString LegalViewModel::dataProcessing() { return legal_texts::dataProcessing(); }
QString LegalViewModel::versionSection() { return u"Version"_s; }

// Version and build number are compiled-in UTF-8 constants, which is why QML can treat this line
// as CONSTANT.
QString LegalViewModel::versionLine() {
    return legal_texts::versionLine(QString::fromUtf8(build_info::kVersion), QString::fromUtf8(build_info::kBuildNumber));
}

QString LegalViewModel::catalogLine() const {
    // With no session or no catalog, both fields are passed empty, and legal_texts::catalogLine
    // decides how that reads.
    if (!_session || !_session->boot().catalog)
        return legal_texts::catalogLine(QString(), QString());
    const Catalog &catalog = *_session->boot().catalog;
    return legal_texts::catalogLine(catalog.catalogVersion(), catalog.importedOn());
}

QString LegalViewModel::schemaLine() { return legal_texts::schemaLine(); }
void LegalViewModel::openImprint() { external_links::open(external_links::imprint()); }
void LegalViewModel::openPrivacy() { external_links::open(external_links::privacy()); }

QString LicensesViewModel::title() { return u"Lizenzen"_s; }
QString LicensesViewModel::assetsSection() { return u"Produktionsassets"_s; }

// Each asset row is copied into a title/origin/rights map on every read.
QVariantList LicensesViewModel::assetRows() {
    QVariantList list;
    for (const AssetRow &r : legal_texts::assetRows())
        list.append(QVariantMap{{u"title"_s, r.title}, {u"origin"_s, r.origin}, {u"rights"_s, r.rights}});
    return list;
}

QString LicensesViewModel::packagesLabel() { return u"Lizenzen der verwendeten Softwarepakete"_s; }
QString LicensesViewModel::packagesTitle() { return u"Softwarepakete"_s; }

QVariantList LicensesViewModel::packages() {
    QVariantList list;
    for (const SoftwarePackage &p : software_licenses::packages()) {
        // The version is appended only when present, so name "Foo" with version "2.1" gives "Foo
        // 2.1", and an empty version gives just "Foo" with no trailing blank.
        const QString heading = p.version.isEmpty() ? p.name : p.name + u' ' + p.version;
        // The full licence text of each package is fetched on every read of packages.
        list.append(QVariantMap{{u"name"_s, p.name},
                                {u"heading"_s, heading},
                                {u"licence"_s, p.licence},
                                {u"text"_s, software_licenses::text(p)}});
    }
    return list;
}

} // namespace lumora
