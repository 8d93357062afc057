#pragma once

#include "features/sync/data/backend_url.h"
#include "features/sync/data/economy_backend.h"
#include "features/sync/data/http_exchange.h"

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <optional>

class QNetworkAccessManager;

namespace lumora {

/// The backend over HTTPS with JSON bodies and a bearer token. Holds only
/// the network manager (not owned; it must outlive the backend) and the
/// checked base address; calls may overlap.
class HttpEconomyBackend final : public EconomyBackend {
public:
    HttpEconomyBackend(QNetworkAccessManager &manager, BackendUrl baseUrl, HttpLimits limits = {});

    bool isConfigured() const override { return true; }

    QCoro::Task<RegisteredProfile> registerProfile(QString installationId, QString platform) override;
    QCoro::Task<SyncResult> sync(QString token, std::vector<ClaimRequest> claims) override;
    QCoro::Task<SpendResult> buyItem(QString token, qint64 expectedPrice, QString itemId,
                                     QString requestId) override;
    QCoro::Task<> sendContentReport(QString token, ContentReport report) override;
    QCoro::Task<RegisteredProfile> linkAccount(QString token, QString email, QString password) override;
    QCoro::Task<> deleteServerProfile(QString token) override;

    /// The one request routine of every call: sends, maps every failure to
    /// `BackendException` or `ProtocolError`, and gives the reply object of
    /// a 2xx status.
    QCoro::Task<nlohmann::json> request(QByteArray method, QString path, std::optional<QString> token,
                                        std::optional<nlohmann::ordered_json> body);

private:
    QNetworkAccessManager &_manager;
    BackendUrl _baseUrl;
    HttpLimits _limits;
};

} // namespace lumora
