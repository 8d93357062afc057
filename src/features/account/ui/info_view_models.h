#pragma once

#include "app/session/app_session.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace lumora {

/// "Hilfe": the questions and answers, the coin rules from the loaded reward
/// configuration, and the contact links.
class HelpViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    /// Per entry: question, answer.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY sessionChanged)
    Q_PROPERTY(QString contactSection READ contactSection CONSTANT)
    Q_PROPERTY(QString contactEmail READ contactEmail CONSTANT)
    Q_PROPERTY(QString webDomain READ webDomain CONSTANT)

public:
    using QObject::QObject;
    AppSession *session() const { return _session; }
    void setSession(AppSession *session);

    static QString title();
    QVariantList entries() const;
    static QString contactSection();
    static QString contactEmail();
    static QString webDomain();

    Q_INVOKABLE void openMail();
    Q_INVOKABLE void openWebsite();

signals:
    void sessionChanged();

private:
    QPointer<AppSession> _session;
};

/// "Rechtliches": the notice on the content, the provider's links, the data
/// processing and the versions.
class LegalViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString logoLabel READ logoLabel CONSTANT)
    Q_PROPERTY(QString noticeSection READ noticeSection CONSTANT)
    Q_PROPERTY(QString notice READ notice NOTIFY sessionChanged)
    Q_PROPERTY(QString providerSection READ providerSection CONSTANT)
    Q_PROPERTY(QString imprintLabel READ imprintLabel CONSTANT)
    Q_PROPERTY(QString privacyLabel READ privacyLabel CONSTANT)
    Q_PROPERTY(QString dataSection READ dataSection CONSTANT)
    Q_PROPERTY(QString dataProcessing READ dataProcessing CONSTANT)
    Q_PROPERTY(QString versionSection READ versionSection CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(QString catalogLine READ catalogLine NOTIFY sessionChanged)
    Q_PROPERTY(QString schemaLine READ schemaLine CONSTANT)

public:
    using QObject::QObject;
    AppSession *session() const { return _session; }
    void setSession(AppSession *session);

    static QString title();
    static QString logoLabel();
    static QString noticeSection();
    QString notice() const;
    static QString providerSection();
    static QString imprintLabel();
    static QString privacyLabel();
    static QString dataSection();
    static QString dataProcessing();
    static QString versionSection();
    /// The version and build number of this build.
    static QString versionLine();
    QString catalogLine() const;
    static QString schemaLine();

    Q_INVOKABLE void openImprint();
    Q_INVOKABLE void openPrivacy();

signals:
    void sessionChanged();

private:
    QPointer<AppSession> _session;
};

/// "Lizenzen": the production assets, and the page of the software packages
/// with their licence texts.
class LicensesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString assetsSection READ assetsSection CONSTANT)
    /// Per row: title, origin, rights.
    Q_PROPERTY(QVariantList assetRows READ assetRows CONSTANT)
    Q_PROPERTY(QString packagesLabel READ packagesLabel CONSTANT)
    Q_PROPERTY(QString packagesTitle READ packagesTitle CONSTANT)
    /// Per package: name, heading ("name version"), licence, text.
    Q_PROPERTY(QVariantList packages READ packages CONSTANT)

public:
    using QObject::QObject;
    static QString title();
    static QString assetsSection();
    static QVariantList assetRows();
    static QString packagesLabel();
    static QString packagesTitle();
    static QVariantList packages();
};

} // namespace lumora
