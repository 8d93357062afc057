#pragma once

#include "features/sync/data/secret_store.h"

namespace lumora {

/// The platform's secure store through QtKeychain (the Secret Service on
/// Linux), with its default options, under the service name "Lumora".
class KeychainSecretStore final : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> readSecret(QString key) override;
    QCoro::Task<> writeSecret(QString key, QString value) override;
    QCoro::Task<> deleteSecret(QString key) override;
};

} // namespace lumora
