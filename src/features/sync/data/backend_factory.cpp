/*
 * Chooses the app's backend from a base address, falling back to a backend that reports itself
 * unconfigured when the address is empty or refused.
 */
#include "features/sync/data/backend_factory.h"

#include "features/sync/data/backend_url.h"
#include "features/sync/data/http_economy_backend.h"
#include "features/sync/data/sync_log.h"
#include "features/sync/data/unconfigured_backend.h"

#ifndef LUMORA_BACKEND_URL
// Without the build definition the address is empty, so the factory yields the unconfigured
// backend.
#define LUMORA_BACKEND_URL ""
#endif

namespace lumora {

QString configuredBackendUrl() {
    return QString::fromUtf8(LUMORA_BACKEND_URL);
}

std::unique_ptr<EconomyBackend> createEconomyBackend(QNetworkAccessManager &manager, const QString &baseUrl,
                                                     HttpLimits limits) {
    if (baseUrl.trimmed().isEmpty())
        return std::make_unique<UnconfiguredBackend>();
    QString problem;
    std::optional<BackendUrl> url = BackendUrl::parse(baseUrl, &problem);
    // The reason from the parse is only logged; callers just get the unconfigured backend.
    if (!url) {
        qCWarning(lumoraSync) << "Backend address refused:" << problem;
        return std::make_unique<UnconfiguredBackend>();
    }
    return std::make_unique<HttpEconomyBackend>(manager, std::move(*url), limits);
}

} // namespace lumora
