#include "features/sync/data/keychain_secret_store.h"

#include "features/sync/data/credential_store.h"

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
    job.setAutoDelete(false);
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &job, [&finished] { finished = true; });
    job.start();
    if (!finished)
        co_await qCoro(&job, &QKeychain::Job::finished);
}

[[noreturn]] void fail(const QKeychain::Job &job) {
    throw CredentialStoreError(job.errorString().isEmpty() ? u"Fehler des sicheren Speichers"_s : job.errorString());
}

} // namespace

QCoro::Task<std::optional<QString>> KeychainSecretStore::readSecret(QString key) {
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(serviceName);
    job->setKey(key);
    co_await finish(*job);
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
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail(*job);
}

} // namespace lumora
