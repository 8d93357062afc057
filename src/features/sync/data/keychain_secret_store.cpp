/*
 * Keeps secrets in the platform's secure store through QtKeychain: each operation creates a job,
 * runs it to its end with finish(), then reads its error code. A missing entry gives an empty
 * result on read and is accepted on delete; any other error is logged and thrown as
 * CredentialStoreError, with a German text from keychainErrorText.
 */
#include "features/sync/data/keychain_secret_store.h"

#include "features/sync/data/credential_store.h"
#include "features/sync/data/sync_log.h"

#include <qt6keychain/keychain.h>

#include <qcoro/qcorosignal.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

const QString serviceName = u"Lumora"_s;

/// Runs a job to its end. The job is owned by the caller, not auto-deleted,
/// so its error can be read afterwards; a backend that finishes inside
/// start() is caught by the flag.
QCoro::Task<> finish(QKeychain::Job &job) {
    // Auto-delete stays off because the caller reads the error after the job has finished.
    job.setAutoDelete(false);
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &job, [&finished] { finished = true; });
    job.start();
    if (!finished)
        co_await qCoro(&job, &QKeychain::Job::finished);
}

// Only the code and the library's text go to the debug log; the thrown message is the German text
// for the code.
[[noreturn]] void fail(const QKeychain::Job &job) {
    // The library's own text is English and often only "Unknown error".
    qCDebug(lumoraSync).noquote() << "keychain:" << job.error() << job.errorString();
    throw CredentialStoreError(keychainErrorText(job.error()));
}

} // namespace

QString keychainErrorText(int code) {
    switch (code) {
    case QKeychain::EntryNotFound:
        return u"Kein Eintrag im sicheren Speicher."_s;
    case QKeychain::CouldNotDeleteEntry:
        return u"Der Eintrag im sicheren Speicher konnte nicht gelöscht werden."_s;
    case QKeychain::AccessDeniedByUser:
        return u"Der Zugriff auf den sicheren Speicher wurde abgelehnt."_s;
    case QKeychain::AccessDenied:
        return u"Kein Zugriff auf den sicheren Speicher."_s;
    case QKeychain::NoBackendAvailable:
        return u"Auf diesem System ist kein sicherer Speicher verfügbar."_s;
    case QKeychain::NotImplemented:
        return u"Der sichere Speicher unterstützt diesen Vorgang nicht."_s;
    // Codes without their own text share one general text.
    default:
        return u"Unbekannter Fehler des sicheren Speichers."_s;
    }
}

QCoro::Task<std::optional<QString>> KeychainSecretStore::readSecret(QString key) {
    // The job belongs to the coroutine frame and is freed when it ends, also when fail() throws.
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(serviceName);
    job->setKey(key);
    co_await finish(*job);
    // A missing entry is not a failure: it gives none, so callers can tell absence apart from a
    // failed store.
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        fail(*job);
    co_return job->textData();
}

QCoro::Task<> KeychainSecretStore::writeSecret(QString key, QString value) {
    auto job = std::make_unique<QKeychain::WritePasswordJob>(serviceName);
    job->setKey(key);
    job->setTextData(value);
    co_await finish(*job);
    if (job->error() != QKeychain::NoError)
        fail(*job);
}

QCoro::Task<> KeychainSecretStore::deleteSecret(QString key) {
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(serviceName);
    job->setKey(key);
    co_await finish(*job);
    // Deleting an absent key succeeds.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail(*job);
}

} // namespace lumora
