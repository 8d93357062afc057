#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumora {

/// One secret per key in the platform's secure store. Every operation
/// throws `CredentialStoreError` when the store itself fails; a key that
/// is not there is not a failure.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    virtual QCoro::Task<std::optional<QString>> readSecret(QString key) = 0;
    virtual QCoro::Task<> writeSecret(QString key, QString value) = 0;
    /// Deleting a key that is not there succeeds.
    virtual QCoro::Task<> deleteSecret(QString key) = 0;
};

} // namespace lumora
