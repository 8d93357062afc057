#pragma once

#include "features/sync/domain/backend_results.h"
#include "features/sync/domain/claim_request.h"
#include "features/sync/domain/content_report.h"
#include "features/sync/domain/registered_profile.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <vector>

namespace lumora {

/// The server that holds the coin balance and the owned items. Every call
/// carries the credentials it is given; nothing is remembered between calls.
/// Calls throw `BackendException` for what the user should read (offline,
/// refused, and as its `ProtocolError` a reply that breaks the protocol).
class EconomyBackend {
public:
    virtual ~EconomyBackend() = default;

    /// False when the build names no server; a sync then ends at once.
    virtual bool isConfigured() const = 0;

    /// Registers this installation ("register" is a C++ keyword).
    virtual QCoro::Task<RegisteredProfile> registerProfile(QString installationId, QString platform) = 0;
    virtual QCoro::Task<SyncResult> sync(QString token, std::vector<ClaimRequest> claims) = 0;
    virtual QCoro::Task<SpendResult> buyItem(QString token, qint64 expectedPrice, QString itemId,
                                             QString requestId) = 0;
    virtual QCoro::Task<> sendContentReport(QString token, ContentReport report) = 0;
    virtual QCoro::Task<RegisteredProfile> linkAccount(QString token, QString email, QString password) = 0;
    virtual QCoro::Task<> deleteServerProfile(QString token) = 0;
};

} // namespace lumora
