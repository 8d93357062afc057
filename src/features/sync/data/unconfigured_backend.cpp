#include "features/sync/data/unconfigured_backend.h"

#include "features/sync/domain/backend_exception.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

BackendException notConfigured() {
    return BackendException(UnconfiguredBackend::message(), std::nullopt, false);
}

} // namespace

QString UnconfiguredBackend::message() {
    return u"Kein Server konfiguriert."_s;
}

QCoro::Task<RegisteredProfile> UnconfiguredBackend::registerProfile(QString, QString) {
    throw notConfigured();
    co_return {};
}

QCoro::Task<SyncResult> UnconfiguredBackend::sync(QString, std::vector<ClaimRequest>) {
    throw notConfigured();
    co_return {};
}

QCoro::Task<SpendResult> UnconfiguredBackend::buyItem(QString, qint64, QString, QString) {
    throw notConfigured();
    co_return {};
}

QCoro::Task<> UnconfiguredBackend::sendContentReport(QString, ContentReport) {
    throw notConfigured();
    co_return;
}

QCoro::Task<RegisteredProfile> UnconfiguredBackend::linkAccount(QString, QString, QString) {
    throw notConfigured();
    co_return {};
}

QCoro::Task<> UnconfiguredBackend::deleteServerProfile(QString) {
    throw notConfigured();
    co_return;
}

} // namespace lumora
