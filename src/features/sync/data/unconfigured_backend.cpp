/*
 * Implements a backend in which every call fails with the same BackendException: the text "Kein
 * Server konfiguriert.", no status and not offline. Callers therefore show a configuration message
 * rather than a connection problem.
 */
#include "features/sync/data/unconfigured_backend.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QString UnconfiguredBackend::message() {
    return u"Kein Server konfiguriert."_s;
}

BackendException UnconfiguredBackend::failure() {
    return BackendException(message(), std::nullopt, false);
}

QCoro::Task<RegisteredProfile> UnconfiguredBackend::registerProfile(QString, QString) {
    throw failure();
    // The unreachable `co_return` makes the function a coroutine. The exception is then delivered
    // through the returned task when it is awaited, like a real network failure, rather than
    // escaping from the call itself.
    co_return {};
}

QCoro::Task<SyncResult> UnconfiguredBackend::sync(QString, std::vector<ClaimRequest>) {
    throw failure();
    co_return {};
}

QCoro::Task<SpendResult> UnconfiguredBackend::buyItem(QString, qint64, QString, QString) {
    throw failure();
    co_return {};
}

QCoro::Task<> UnconfiguredBackend::sendContentReport(QString, ContentReport) {
    throw failure();
    co_return;
}

QCoro::Task<RegisteredProfile> UnconfiguredBackend::linkAccount(QString, QString, QString) {
    throw failure();
    co_return {};
}

QCoro::Task<> UnconfiguredBackend::deleteServerProfile(QString) {
    throw failure();
    co_return;
}

} // namespace lumora
