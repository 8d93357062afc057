#pragma once

#include "core/util/lifetime_guard.h"
#include "features/sync/data/credential_store.h"
#include "features/sync/data/secret_store.h"

namespace lumora {

/// The credentials as three secrets: token, profile id and account token,
/// read and written in that order. A stored value that is not a safe
/// credential (damaged by another program) counts as missing. A store
/// destroyed between two of its secrets ends the operation with `OwnerGone`.
class SecureCredentialStore final : public CredentialStore {
public:
    /// `secrets` is not owned and must outlive the store.
    explicit SecureCredentialStore(SecretStore &secrets) : _secrets(secrets) {}

    QCoro::Task<std::optional<RegisteredProfile>> read() override;
    QCoro::Task<> write(RegisteredProfile profile) override;
    QCoro::Task<> clear() override;

private:
    SecretStore &_secrets;
    LifetimeGuard _lifetime;
};

} // namespace lumora
