#pragma once

#include "core/time/clock.h"
#include "core/util/lifetime_guard.h"
#include "core/util/uuid_source.h"
#include "features/sync/application/sync_status.h"
#include "features/sync/data/credential_store.h"
#include "features/sync/data/economy_backend.h"

#include <QFuture>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace lumora::db {
class AppDatabase;
}

namespace lumora {

/// Brings the server up to date: registers the installation when it has no
/// credentials, sends the pending coin claims, stores the verdicts, entries
/// and balance, mirrors the inventory and delivers the open content reports.
/// One cycle at a time; failures end up in the status and the wallet, never
/// with the caller. Runs on the UI event loop. The service may be destroyed
/// while a cycle waits (a session dropped mid-sync): the cycle then stops at
/// its next step without touching the service or what it was given; the
/// database and the clock and UUID source must outlive the database jobs
/// already sent.
class SyncService {
public:
    struct Dependencies {
        SyncStatusController &status;
        EconomyBackend &backend;
        CredentialStore &credentials;
        db::AppDatabase &database;
        const Clock &clock;
        UuidSource &uuids;
        /// The local profile id, sent as the installation id at registration.
        QString localProfileId;
        /// The version of the loaded catalog, read at every cycle.
        std::function<QString()> catalogVersion;
    };

    explicit SyncService(Dependencies dependencies);

    /// Starts a cycle, or returns the running cycle's future (its reason is
    /// then dropped). The future always completes normally.
    QFuture<void> syncNow(const QString &reason = QStringLiteral("manual"));

    /// The stored credentials, or a new registration that is then stored.
    /// Concurrent callers share one attempt, so a start sync racing a
    /// purchase cannot register twice. Without a configured server it throws
    /// the not-configured `BackendException` and leaves the store alone. A
    /// failing store throws `CredentialStoreError` and never registers; a
    /// service destroyed meanwhile throws `OwnerGone`.
    QCoro::Task<RegisteredProfile> ensureRegistered();

    /// Mirrors the server's inventory in one transaction.
    QCoro::Task<> applyInventory(std::vector<ServerInventoryItem> items);

private:
    QCoro::Task<> runCycle(QString reason);
    QCoro::Task<> cycleSteps();
    QCoro::Task<> sendOpenReports(QString token);
    QCoro::Task<RegisteredProfile> registerOnce();
    QCoro::Task<> recordFailure(SyncPhase phase, QString message);

    Dependencies _deps;
    std::optional<QFuture<void>> _running;
    std::optional<QFuture<RegisteredProfile>> _registering;
    LifetimeGuard _lifetime;
};

} // namespace lumora
