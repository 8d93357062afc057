/*
 * Backs the data page with fixed German texts for the export and for three destructive actions,
 * one confirmation map per action, and coroutines that run the export, progress reset, sign-out
 * and server-profile deletion. Each action starts an immediately invoked lambda coroutine that
 * holds this model and the session only as QPointers, so it can notice either one going away while
 * suspended. Every path, success or failure, ends in reply, which posts the text back through the
 * event loop; for the export it also clears exportBusy. The export and the deletion are routed
 * through the session so that their message survives the page, while reset and sign-out reach only
 * this model.
 */
#include "data_view_model.h"

#include "app/session/backend_sync.h"
#include "features/account/data/user_data_export.h"
#include "features/progress/data/progress_repository.h"
#include "features/sync/data/credential_store.h"
#include "features/sync/data/economy_backend.h"
#include "features/sync/data/unconfigured_backend.h"
#include "features/sync/domain/backend_exception.h"

#include <QDateTime>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

// _directory starts as documentsDirectory, and setExportDirectory replaces it. exportData copies
// the function into its coroutine when the export starts, so a later change does not redirect an
// export that is already running.
DataViewModel::DataViewModel(QObject *parent) : QObject(parent), _directory(&documentsDirectory) {}

// Emits sessionChanged only on a real change, so binding the same session again from QML notifies
// nothing.
void DataViewModel::setSession(AppSession *session) {
    if (_session == session)
        return;
    _session = session;
    emit sessionChanged();
}

QString DataViewModel::title() { return u"Daten"_s; }
QString DataViewModel::exportSection() { return u"Export"_s; }
QString DataViewModel::exportText() {
    return u"Alle persönlichen Lerndaten, Notizen, Einstellungen sowie Kontoauszug und Inventar als JSON-Datei."_s;
}
QString DataViewModel::exportLabel() { return u"Daten exportieren"_s; }
QString DataViewModel::dangerSection() { return u"Zurücksetzen und Löschen"_s; }
QString DataViewModel::dangerSubtitle() { return u"Drei getrennte Vorgänge mit unterschiedlichen Folgen"_s; }
QString DataViewModel::cancelLabel() { return u"Abbrechen"_s; }

// Each tile's action string is the key that confirmation and run accept. A new tile needs a
// matching branch in both, or its dialog comes back as an empty map and run does nothing.
QVariantList DataViewModel::dangerTiles() {
    const auto tile = [](const QString &action, const QString &title, const QString &description,
                         const QString &button) {
        return QVariantMap{
            {u"action"_s, action}, {u"title"_s, title}, {u"description"_s, description}, {u"button"_s, button}};
    };
    return {
        tile(u"reset"_s, u"Lernfortschritt zurücksetzen"_s, u"Nur lokale Lerndaten. Coins und Käufe bleiben erhalten."_s,
             u"Zurücksetzen …"_s),
        tile(u"signOut"_s, u"Vom Server abmelden"_s,
             u"Entfernt die Zugangsdaten von diesem Gerät. Nichts wird gelöscht."_s, u"Abmelden …"_s),
        tile(u"delete"_s, u"App-Profil auf dem Server löschen"_s,
             u"Löscht Guthaben und Zuordnungen am Server endgültig."_s, u"Löschen …"_s),
    };
}

// An unknown action returns an empty map. signOut leaves word empty, so its wordPrompt is empty
// too, and confirms accepts any typed text for it.
QVariantMap DataViewModel::confirmation(const QString &action) {
    QString title, body, actionLabel, word;
    if (action == u"reset"_s) {
        title = u"Lernfortschritt zurücksetzen?"_s;
        actionLabel = u"Zurücksetzen"_s;
        word = u"ZURÜCKSETZEN"_s;
        body = u"Gelöscht werden: Antworten und Versuche, Lernkartei-Fächer, Statistik, Erfahrungspunkte, Erfolge, "
               u"Aktenstempel und Zeitduell-Bestleistungen.\n\n"
               u"Erhalten bleiben: RovirezadoDorid, gekaufte und freigeschaltete Gegenstände, dein Outfit, "
               u"Favoriten, Notizen und Einstellungen. Bereits erhaltene Lernbelohnungen werden nicht erneut "
               u"vergeben.\n\n"
               u"Tipp: Exportiere deine Daten vorher."_s;
    } else if (action == u"signOut"_s) {
        title = u"Vom Server abmelden?"_s;
        actionLabel = u"Abmelden"_s;
        body = u"Die Serverzugangsdaten werden von diesem Gerät entfernt. Dein Lernfortschritt bleibt lokal "
               u"erhalten. Coins und Gegenstände bleiben auf dem Server gespeichert, sind auf diesem Gerät aber erst "
               u"nach erneuter Anmeldung mit einem verknüpften Lumora-Konto wieder verfügbar. Ohne verknüpftes Konto "
               u"können sie nicht zurückgeholt werden."_s;
    } else if (action == u"delete"_s) {
        title = u"App-Profil auf dem Server löschen?"_s;
        actionLabel = u"Endgültig löschen"_s;
        word = u"LÖSCHEN"_s;
        body = u"Gelöscht werden dein Server-Profil, das Coin-Guthaben, bestätigte Lernbelohnungen und die "
               u"Zuordnung deiner Gegenstände. Diese Löschung kann nicht rückgängig gemacht werden.\n\n"
               u"Dein lokaler Lernfortschritt auf diesem Gerät bleibt bestehen."_s;
    } else {
        return {};
    }
    return {{u"title"_s, title},
            {u"body"_s, body},
            {u"actionLabel"_s, actionLabel},
            {u"word"_s, word},
            {u"wordPrompt"_s, word.isEmpty() ? QString() : u"Zur Bestätigung „"_s + word + u"“ eingeben:"_s}};
}

// With an empty word any typed text confirms. Otherwise only an exact, case-sensitive match after
// trimming confirms, so "  LÖSCHEN " confirms LÖSCHEN but "löschen" does not.
bool DataViewModel::confirms(const QString &word, const QString &typed) {
    return word.isEmpty() || typed.trimmed() == word;
}

// A press while an export runs, or a press without a session, is ignored. exportBusy stays true
// until reply clears it from the event loop.
void DataViewModel::exportData() {
    if (_exportBusy || !_session)
        return;
    _exportBusy = true;
    emit exportBusyChanged();
    // The export moment is the device's own time, not the app clock.
    const QDateTime now = QDateTime::currentDateTime();
    // Without a loaded catalog the export gets an empty catalog version instead of failing.
    const QString catalogVersion = _session->boot().catalog ? _session->boot().catalog->catalogVersion() : QString();
    // The coroutine reaches this model only through self and gets everything else passed in, apart
    // from the database reference. It runs synchronously up to its first co_await.
    [](QPointer<DataViewModel> self, QPointer<AppSession> session, db::AppDatabase &database, QString catalogVersion,
       QDateTime now, std::function<QString()> directory) -> QCoro::Task<> {
        QString text;
        try {
            // Futures are awaited by name: a temporary one does not survive the suspension here.
            QFuture<QByteArray> built =
                database.run([catalogVersion, now](db::Db &db) { return buildUserDataExport(db, catalogVersion, now); });
            const QByteArray content = co_await built;
            // The file is written only after the built content has arrived. An exception from
            // building or from writing becomes the failure text.
            const QString path = writeUserDataExport(directory(), now, content);
            text = u"Export gespeichert unter "_s + path;
        } catch (const std::exception &e) {
            text = u"Export fehlgeschlagen: "_s + QString::fromUtf8(e.what());
        } catch (...) {
            text = u"Export fehlgeschlagen: unbekannter Fehler"_s;
        }
        // The export always passes exportEnded, so the busy flag is cleared after success and
        // after failure alike.
        reply(self, session, text, Reach::outlivesPage, /*exportEnded=*/true);
    }(this, _session, _session->database(), catalogVersion, now, _directory);
}

void DataViewModel::reply(QPointer<DataViewModel> self, QPointer<AppSession> session, const QString &text,
                          Reach reach, bool exportEnded) {
    // From the event loop, never inside the call that started the action: a
    // job the worker finished before it was awaited lets the whole action run
    // within the button's click, and a caller that starts waiting after the
    // call would miss the answer.
    // What outlives the page waits on the session, so the page's end cannot drop it.
    QObject *context = reach == Reach::outlivesPage && session ? static_cast<QObject *>(session.data()) : self.data();
    // If both the page and the session are gone, there is no object to post to and the text is
    // dropped.
    if (!context)
        return;
    QMetaObject::invokeMethod(
        context,
        [self, session, text, reach, exportEnded] {
            // exportBusy is reset only while the model still exists.
            if (self && exportEnded) {
                self->_exportBusy = false;
                emit self->exportBusyChanged();
            }
            const bool byApp = reach == Reach::outlivesPage;
            // The running app shows what outlives the page, whether the page
            // is still there or not; the rest only the page while it lives.
            if (byApp && session)
                session->notify(text);
            // shownByApp tells the page whether the app's snack bar already shows this text.
            if (self)
                emit self->message(text, byApp);
        },
        Qt::QueuedConnection);
}

// An unknown action string is ignored, and no message is sent.
void DataViewModel::run(const QString &action) {
    if (action == u"reset"_s)
        resetProgress();
    else if (action == u"signOut"_s)
        signOut();
    else if (action == u"delete"_s)
        deleteServerProfile();
}

void DataViewModel::resetProgress() {
    if (!_session)
        return;
    // The database job captures this clock by reference, so the clock has to stay valid until the
    // job has run.
    const Clock &clock = _session->clock();
    [](QPointer<DataViewModel> self, db::AppDatabase &database, const Clock &clock) -> QCoro::Task<> {
        QString text = u"Lernfortschritt zurückgesetzt."_s;
        try {
            QFuture<void> reset =
                database.run([&clock](db::Db &db) { ProgressRepository(db, clock).resetLearningProgress(); });
            co_await reset;
        } catch (const std::exception &e) {
            text = u"Zurücksetzen fehlgeschlagen: "_s + QString::fromUtf8(e.what());
        } catch (...) {
            text = u"Zurücksetzen fehlgeschlagen: unbekannter Fehler"_s;
        }
        // The reset passes no session, so its text reaches only the model and is lost if the page
        // has already gone.
        reply(self, {}, text, Reach::page);
    }(this, _session->database(), clock);
}

void DataViewModel::signOut() {
    if (!_session)
        return;
    // Without a backend there are no credentials to clear, and "Abgemeldet." is still reported.
    BackendSync *backend = _session->backend();
    [](QPointer<DataViewModel> self, BackendSync *backend) -> QCoro::Task<> {
        QString text = u"Abgemeldet."_s;
        try {
            if (backend)
                co_await backend->credentials().clear();
        } catch (const OwnerGone &) {
            co_return; // the session's store went meanwhile
        } catch (const std::exception &e) {
            text = u"Abmelden fehlgeschlagen: "_s + QString::fromUtf8(e.what());
        }
        reply(self, {}, text, Reach::page);
    }(this, backend);
}

void DataViewModel::deleteServerProfile() {
    if (!_session)
        return;
    BackendSync *backend = _session->backend();
    [](QPointer<DataViewModel> self, QPointer<AppSession> session, BackendSync *backend) -> QCoro::Task<> {
        QString text = u"Server-Profil gelöscht."_s;
        try {
            // Without a backend the deletion reports success without contacting a server.
            if (backend) {
                // Without a server there is no server profile to delete; its
                // credentials stay unread, as a desktop without a keyring
                // could only fail on them.
                if (!backend->economyBackend().isConfigured())
                    throw UnconfiguredBackend::failure();
                // The watch is taken before the first suspension. That way a backend destroyed
                // during the read or the server call is noticed before its credential store is
                // touched.
                const LifetimeGuard::Watch alive = backend->lifetime();
                // With no stored credentials the server is not called, but the store is still
                // cleared and success is reported.
                if (const std::optional<RegisteredProfile> stored = co_await backend->credentials().read()) {
                    try {
                        co_await backend->economyBackend().deleteServerProfile(stored->token);
                    } catch (const BackendException &e) {
                        // The server no longer knows the token or the profile: an
                        // earlier deletion went through and only its answer was
                        // lost. Finish it here, or every later sync and deletion
                        // would be turned away with these credentials.
                        if (!serverProfileIsGone(e))
                            throw;
                    }
                }
                // If the backend went away during the awaits, the coroutine ends silently instead
                // of using it.
                if (alive.gone())
                    co_return;
                // Credentials are cleared only after the server deleted the profile or reported it
                // gone. A failed request rethrows before this line, so the credentials stay for
                // another attempt.
                co_await backend->credentials().clear();
            }
        } catch (const BackendException &e) {
            // BackendException and CredentialStoreError carry their own message text; any other
            // std::exception falls back to what().
            text = u"Löschen fehlgeschlagen: "_s + e.message();
        } catch (const CredentialStoreError &e) {
            text = u"Löschen fehlgeschlagen: "_s + e.message();
        } catch (const OwnerGone &) {
            // The session's sync went meanwhile: nothing was asked of the server.
            co_return;
        } catch (const std::exception &e) {
            text = u"Löschen fehlgeschlagen: "_s + QString::fromUtf8(e.what());
        }
        // The deletion uses outlivesPage, so the app shows its result even after the page has
        // closed.
        reply(self, session, text, Reach::outlivesPage);
    }(this, _session, backend);
}

bool DataViewModel::serverProfileIsGone(const BackendException &error) {
    // An error flagged offline never counts, whatever its status. Otherwise only statuses 401 and
    // 404 count, so a 500 is rethrown by the caller and the credentials stay.
    return !error.offline() && (error.status() == 401 || error.status() == 404);
}

} // namespace lumora
