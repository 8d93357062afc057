/*
 * Backs the account page: it exposes fixed labels and lines derived from the session, the
 * credential store and the sync status, and it runs the manual sync and account linking.
 * setSession rewires the status connection and rereads the credentials. readCredentials and link
 * run as detached coroutines that hold only a QPointer to the model, drop their result once the
 * model is gone, and report every change through stateChanged. A serial number lets only the
 * newest credentials read update the state.
 */
#include "account_view_model.h"

#include "app/session/backend_sync.h"
#include "features/account/domain/external_links.h"
#include "features/account/domain/account_texts.h"
#include "features/sync/application/sync_service.h"
#include "features/sync/application/sync_status.h"
#include "features/sync/data/credential_store.h"
#include "features/sync/data/economy_backend.h"
#include "features/sync/data/unconfigured_backend.h"
#include "features/sync/domain/backend_exception.h"

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

AccountViewModel::AccountViewModel(QObject *parent) : QObject(parent) {}

// Disconnects from the old backend's status before switching, so the old session no longer
// triggers updates. The credentials and the store error are cleared so nothing from the previous
// session stays visible.
void AccountViewModel::setSession(AppSession *session) {
    if (_session == session)
        return;
    if (_session && _session->backend())
        disconnect(&_session->backend()->status(), nullptr, this, nullptr);
    _session = session;
    _credentials.reset();
    _storeError.clear();
    if (_session && _session->backend()) {
        // The sync may have registered or the data page signed out: read the store afresh.
        connect(&_session->backend()->status(), &SyncStatusController::statusChanged, this, [this] {
            emit stateChanged();
            readCredentials();
        });
    }
    emit sessionChanged();
    emit stateChanged();
    readCredentials();
}

bool AccountViewModel::hasServer() const {
    return _session && _session->backend() && _session->backend()->economyBackend().isConfigured();
}

void AccountViewModel::readCredentials() {
    // Without a server there are no credentials to show; reading them anyway
    // would put the store's failure (a desktop without a keyring) in the
    // status line instead of the missing server.
    if (!hasServer())
        return;
    // Incrementing first makes every read still in flight stale: with reads 3 and 4 outstanding,
    // only read 4 writes its result.
    const int serial = ++_readSerial;
    // The QPointer is taken by value, so the coroutine can check after the await whether the model
    // still exists.
    [](QPointer<AccountViewModel> self, CredentialStore &store, int serial) -> QCoro::Task<> {
        std::optional<RegisteredProfile> read;
        QString error;
        try {
            // A CredentialStoreError is kept only as its message. A read that succeeds leaves the
            // error empty, so the assignments below clear any earlier error.
            read = co_await store.read();
        } catch (const CredentialStoreError &e) {
            error = e.message();
        }
        // A later read overtook this one.
        if (!self || self->_readSerial != serial)
            co_return;
        self->_credentials = read;
        self->_storeError = error;
        emit self->stateChanged();
    }(this, _session->backend()->credentials(), serial);
}

QString AccountViewModel::title() { return u"Konto & Sicherung"_s; }
QString AccountViewModel::profileSection() { return u"Dein Profil"_s; }
// The kind follows whether a stored profile was read, not whether a server is configured.
QString AccountViewModel::kindLine() const { return account_texts::profileKind(_credentials.has_value()); }

QString AccountViewModel::localIdLine() const {
    return account_texts::localIdLine(_session ? _session->localProfileId() : QString());
}

QString AccountViewModel::serverIdLine() const {
    return _credentials ? account_texts::serverIdLine(_credentials->profileId) : QString();
}

QString AccountViewModel::explanation() {
    return u"Lernfortschritt, Notizen, Favoriten und Einstellungen liegen auf diesem Gerät. Coins und gekaufte "
           u"Gegenstände führt der Lumora-Server, damit sie nicht manipuliert oder doppelt gezählt werden."_s;
}

// The checks run in a fixed priority: a missing server comes before a store error, and a store
// error comes before the sync status.
QString AccountViewModel::statusLine() const {
    if (!hasServer())
        return account_texts::notConfiguredStatusLine();
    if (!_storeError.isEmpty())
        return u"Status: "_s + _storeError;
    return account_texts::statusLine(_session->backend()->status().status());
}

QString AccountViewModel::syncLabel() { return u"Jetzt synchronisieren"_s; }
QString AccountViewModel::linkSection() { return u"Mit Lumora-Konto verknüpfen"_s; }
QString AccountViewModel::linkSubtitle() { return u"Optional – für Gerätewechsel und Wiederherstellung"_s; }
QString AccountViewModel::linkIntro() { return account_texts::linkIntro(external_links::webDomain()); }
QString AccountViewModel::emailLabel() { return u"E-Mail-Adresse"_s; }
QString AccountViewModel::passwordLabel() { return u"Passwort"_s; }
QString AccountViewModel::linkLabel() { return u"Verknüpfen"_s; }

QString AccountViewModel::footer() {
    return u"Abmelden, Profil löschen und Lernfortschritt zurücksetzen findest du unter „Daten exportieren & "
           u"zurücksetzen“."_s;
}

void AccountViewModel::syncNow() {
    if (_session)
        _session->syncTrigger().syncNow(u"manual"_s);
}

void AccountViewModel::link(const QString &email, const QString &password) {
    // A second call while a link is still running is ignored.
    if (_busy || !_session)
        return;
    _busy = true;
    _message.clear();
    _messageIsError = false;
    emit stateChanged();
    BackendSync *backend = _session->backend();
    // Without a backend, the message comes from UnconfiguredBackend and the call ends at once,
    // before any coroutine starts.
    if (!backend) {
        _busy = false;
        _message = UnconfiguredBackend::message();
        _messageIsError = true;
        emit stateChanged();
        return;
    }
    [](QPointer<AccountViewModel> self, BackendSync *backend, QString email, QString password) -> QCoro::Task<> {
        // Checked once, after the network calls: when gone() reports true, OwnerGone ends the
        // attempt before any credentials are written.
        const LifetimeGuard::Watch alive = backend->lifetime();
        QString failure;
        bool linked = false;
        // Every ending is caught: the button must never stay busy for good.
        try {
            const RegisteredProfile registered = co_await backend->service().ensureRegistered();
            const RegisteredProfile profile =
                co_await backend->economyBackend().linkAccount(registered.token, email, password);
            if (alive.gone())
                throw OwnerGone();
            co_await backend->credentials().write(profile);
            // Set before the sync runs, so a sync failure after this point still shows the linked
            // message; the failure text is then neither shown nor marked as an error.
            linked = true;
            QFuture<void> synced = backend->service().syncNow(u"link"_s);
            co_await synced;
        } catch (const BackendException &e) {
            // A reply that breaks the protocol included: it words itself.
            failure = e.message();
        } catch (const CredentialStoreError &e) {
            failure = e.message();
        } catch (const OwnerGone &) {
            // The session's sync went meanwhile; the page only stops waiting.
        } catch (const std::exception &e) {
            failure = account_texts::linkFailedMessage(QString::fromUtf8(e.what()));
        } catch (...) {
            failure = account_texts::linkFailedMessage({});
        }
        if (!self)
            co_return;
        self->_busy = false;
        self->_message = linked ? account_texts::linkedMessage() : failure;
        // OwnerGone leaves failure empty and linked false, so the message is cleared and not
        // marked as an error.
        self->_messageIsError = !linked && !failure.isEmpty();
        emit self->stateChanged();
        if (linked)
            emit self->linked();
        // Rereads after both success and failure, so kindLine and serverIdLine reflect whatever
        // the store now holds.
        self->readCredentials();
    }(this, backend, email.trimmed(), password);
}

} // namespace lumora
