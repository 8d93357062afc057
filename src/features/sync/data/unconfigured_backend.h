#pragma once

#include "features/sync/data/economy_backend.h"
#include "features/sync/domain/backend_exception.h"

namespace lumora {

/// The backend of a build that names no server: `isConfigured` is false and
/// every call fails with "Kein Server konfiguriert." (not offline), so the
/// purchase and account pages show that text instead of trying a network.
class UnconfiguredBackend final : public EconomyBackend {
public:
    static QString message();
    /// What every call throws: the message, not offline.
    static BackendException failure();

    bool isConfigured() const override { return false; }

    QCoro::Task<RegisteredProfile> registerProfile(QString installationId, QString platform) override;
    QCoro::Task<SyncResult> sync(QString token, std::vector<ClaimRequest> claims) override;
    QCoro::Task<SpendResult> buyItem(QString token, qint64 expectedPrice, QString itemId,
                                     QString requestId) override;
    QCoro::Task<> sendContentReport(QString token, ContentReport report) override;
    QCoro::Task<RegisteredProfile> linkAccount(QString token, QString email, QString password) override;
    QCoro::Task<> deleteServerProfile(QString token) override;
};

} // namespace lumora
