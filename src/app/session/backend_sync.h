#pragma once

#include "app/boot/boot_data.h"
#include "app/session/app_services.h"
#include "core/time/clock.h"
#include "core/util/lifetime_guard.h"
#include "core/util/uuid_source.h"
#include "data/db/app_database.h"
#include "features/sync/data/secret_store.h"

#include <QNetworkAccessManager>

#include <memory>
#include <optional>

namespace lumora {

class CredentialStore;
class EconomyBackend;
class SecureCredentialStore;
class ShopService;
class SyncService;
class SyncStatusController;

/// The sync of the running app: the backend of this build (or the
/// not-configured one), the credentials in the platform's secure store and
/// the sync cycle, for one session. It may go while a sync, a purchase or a
/// page's request still waits: those stop at their next step (see
/// `lifetime`) instead of reaching into what it owned.
class BackendSync final : public SyncTrigger {
public:
    /// Where the session's backend lives; the defaults are this build's
    /// server and the platform's secure store. Tests name a loopback peer
    /// and a store in memory.
    struct Options {
        std::optional<QString> backendUrl;
        std::unique_ptr<SecretStore> secrets;
    };

    BackendSync(db::AppDatabase &database, const BootData &boot, const Clock &clock, UuidSource &uuids,
                Options options = {});
    ~BackendSync() override;

    void syncNow(const QString &reason) override;
    BackendSync *backend() override { return this; }

    SyncStatusController &status() { return *_status; }
    SyncService &service() { return *_service; }
    /// Coin purchases: one at a time, after a sync.
    ShopService &shop() { return *_shop; }
    /// The learner's server profile and its token, in the secure store.
    CredentialStore &credentials();
    EconomyBackend &economyBackend() { return *_backend; }
    /// For coroutines that hold on to this object across an await: gone
    /// once it is destroyed.
    LifetimeGuard::Watch lifetime() const { return _lifetime.watch(); }

private:
    QNetworkAccessManager _network;
    std::unique_ptr<EconomyBackend> _backend;
    std::unique_ptr<SecretStore> _secrets;
    std::unique_ptr<SecureCredentialStore> _credentials;
    std::unique_ptr<SyncStatusController> _status;
    std::unique_ptr<SyncService> _service;
    RandomUuidSource _requestIds;
    std::unique_ptr<ShopService> _shop;
    LifetimeGuard _lifetime;
};

} // namespace lumora
