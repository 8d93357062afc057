#pragma once

#include "features/sync/data/secret_store.h"

#include <QString>

namespace lumora {

/// The platform's secure store through QtKeychain (the Secret Service on
/// Linux), with its default options, under the service name "Lumora".
class KeychainSecretStore final : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> readSecret(QString key) override;
    QCoro::Task<> writeSecret(QString key, QString value) override;
    QCoro::Task<> deleteSecret(QString key) override;
};

/// The German text for a QtKeychain error code (`QKeychain::Error`); the
/// library's own texts are English and often just "Unknown error".
QString keychainErrorText(int code);

} // namespace lumora
