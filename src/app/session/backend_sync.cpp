/*
 * Assembles one session's backend connection. The network manager feeds the economy backend, the
 * secret store backs the credential store, and both feed the sync service together with the status
 * controller. The shop sits on top of the sync service. Members are built in declaration order,
 * which is the order these uses need.
 */
#include "app/session/backend_sync.h"

#include "features/sync/application/shop_service.h"
#include "features/sync/application/sync_service.h"
#include "features/sync/application/sync_status.h"
#include "features/sync/data/backend_factory.h"
#include "features/sync/data/economy_backend.h"
#include "features/sync/data/keychain_secret_store.h"
#include "features/sync/data/secure_credential_store.h"

namespace lumora {

// _network is declared first, so it exists before the backend is created on it; with no URL option
// the configured URL is used, and with no secret store the keychain store is used.
BackendSync::BackendSync(db::AppDatabase &database, const BootData &boot, const Clock &clock, UuidSource &uuids,
                         Options options)
    : _backend(createEconomyBackend(_network, options.backendUrl.value_or(configuredBackendUrl()))),
      _secrets(options.secrets ? std::move(options.secrets) : std::make_unique<KeychainSecretStore>()),
      _credentials(std::make_unique<SecureCredentialStore>(*_secrets)),
      _status(std::make_unique<SyncStatusController>()) {
    // Captured by shared pointer, so the version callback keeps the catalog alive and reads its
    // version at each call.
    std::shared_ptr<const Catalog> catalog = boot.catalog;
    _service = std::make_unique<SyncService>(SyncService::Dependencies{
        *_status, *_backend, *_credentials, database, clock, uuids, boot.localProfileId,
        [catalog] { return catalog->catalogVersion(); }});
    // Built after the service, which the shop depends on; purchase request ids come from this
    // object's own random source.
    _shop = std::make_unique<ShopService>(
        ShopService::Dependencies{*_service, *_backend, database, clock, boot.economy, _requestIds});
}

BackendSync::~BackendSync() = default;

CredentialStore &BackendSync::credentials() { return *_credentials; }

void BackendSync::syncNow(const QString &reason) { _service->syncNow(reason); }

} // namespace lumora
