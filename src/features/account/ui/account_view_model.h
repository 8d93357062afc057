#pragma once

#include "app/session/app_session.h"
#include "features/sync/domain/registered_profile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqml.h>

#include <optional>

namespace lumora {

/// "Konto & Sicherung": what kind of profile this installation has, its
/// shortened ids, the sync status, the manual sync and the linking with a
/// Lumora-Konto. The password passes through `link` once and is kept
/// nowhere here.
class AccountViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString profileSection READ profileSection CONSTANT)
    Q_PROPERTY(QString kindLine READ kindLine NOTIFY stateChanged)
    Q_PROPERTY(QString localIdLine READ localIdLine NOTIFY sessionChanged)
    /// Empty without stored credentials.
    Q_PROPERTY(QString serverIdLine READ serverIdLine NOTIFY stateChanged)
    Q_PROPERTY(QString explanation READ explanation CONSTANT)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY stateChanged)
    Q_PROPERTY(QString syncLabel READ syncLabel CONSTANT)
    Q_PROPERTY(QString linkSection READ linkSection CONSTANT)
    Q_PROPERTY(QString linkSubtitle READ linkSubtitle CONSTANT)
    Q_PROPERTY(QString linkIntro READ linkIntro CONSTANT)
    Q_PROPERTY(QString emailLabel READ emailLabel CONSTANT)
    Q_PROPERTY(QString passwordLabel READ passwordLabel CONSTANT)
    Q_PROPERTY(QString linkLabel READ linkLabel CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    /// The success text or the failure of the last linking; empty before.
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    /// The message tells why the last linking failed.
    Q_PROPERTY(bool messageIsError READ messageIsError NOTIFY stateChanged)
    Q_PROPERTY(QString footer READ footer CONSTANT)

public:
    explicit AccountViewModel(QObject *parent = nullptr);

    AppSession *session() const { return _session; }
    void setSession(AppSession *session);

    static QString title();
    static QString profileSection();
    QString kindLine() const;
    QString localIdLine() const;
    QString serverIdLine() const;
    static QString explanation();
    QString statusLine() const;
    static QString syncLabel();
    static QString linkSection();
    static QString linkSubtitle();
    static QString linkIntro();
    static QString emailLabel();
    static QString passwordLabel();
    static QString linkLabel();
    bool busy() const { return _busy; }
    QString message() const { return _message; }
    bool messageIsError() const { return _messageIsError; }
    static QString footer();

    /// A manual sync, without waiting; a press during a sync joins it.
    Q_INVOKABLE void syncNow();
    /// Registers first when needed, links with the e-mail address (trimmed)
    /// and the password as typed, stores the returned credentials and syncs.
    /// `linked` tells the page to clear the password field.
    Q_INVOKABLE void link(const QString &email, const QString &password);

signals:
    void sessionChanged();
    void stateChanged();
    void linked();

private:
    /// A session whose backend names a server.
    bool hasServer() const;
    void readCredentials();

    QPointer<AppSession> _session;
    std::optional<RegisteredProfile> _credentials;
    /// Why the secure store could not be read; shown in the status line.
    QString _storeError;
    bool _busy = false;
    QString _message;
    bool _messageIsError = false;
    int _readSerial = 0;
};

} // namespace lumora
