#pragma once

#include "app/boot/boot_data.h"
#include "app/session/app_services.h"
#include "core/time/clock.h"
#include "core/util/uuid_source.h"
#include "data/db/app_database.h"

#include <QNetworkAccessManager>

#include <memory>

namespace lumora {

class EconomyBackend;
class KeychainSecretStore;
class SecureCredentialStore;
class ShopService;
class SyncService;
class SyncStatusController;

/// The sync of the running app: the backend of this build (or the
/// not-configured one), the credentials in the platform's secure store and
/// the sync cycle, for one session.
class BackendSync final : public SyncTrigger {
public:
    BackendSync(db::AppDatabase &database, const BootData &boot, const Clock &clock, UuidSource &uuids);
    ~BackendSync() override;

    void syncNow(const QString &reason) override;
    SyncStatusController &status() { return *_status; }
    SyncService &service() { return *_service; }
    /// Coin purchases: one at a time, after a sync.
    ShopService &shop() { return *_shop; }

private:
    QNetworkAccessManager _network;
    std::unique_ptr<EconomyBackend> _backend;
    std::unique_ptr<KeychainSecretStore> _secrets;
    std::unique_ptr<SecureCredentialStore> _credentials;
    std::unique_ptr<SyncStatusController> _status;
    std::unique_ptr<SyncService> _service;
    RandomUuidSource _requestIds;
    std::unique_ptr<ShopService> _shop;
};

} // namespace lumora
