#pragma once

#include "features/sync/data/economy_backend.h"
#include "features/sync/data/http_exchange.h"

#include <QString>

#include <memory>

class QNetworkAccessManager;

namespace lumora {

/// The base address this build was configured with (LUMORA_BACKEND_URL);
/// empty when the build names no server.
QString configuredBackendUrl();

/// The one backend of the app: over HTTP for a safe base address, otherwise
/// an `UnconfiguredBackend` (an empty address, or one that is not HTTPS and
/// not loopback, which is logged as a warning).
std::unique_ptr<EconomyBackend> createEconomyBackend(QNetworkAccessManager &manager, const QString &baseUrl,
                                                     HttpLimits limits = {});

} // namespace lumora
