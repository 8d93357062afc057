#pragma once

#include "features/sync/domain/registered_profile.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>

namespace lumora {

/// The secure store did not answer as it should (locked, no service,
/// refused). Never the same as "no credentials": a sync that meets it ends
/// with an error instead of registering a second profile.
class CredentialStoreError : public std::runtime_error {
public:
    explicit CredentialStoreError(const QString &message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

/// The credentials the server issued to this installation, kept between
/// app starts.
class CredentialStore {
public:
    static constexpr const char *tokenKey = "lumora.profile.token";
    static constexpr const char *profileIdKey = "lumora.profile.id";
    static constexpr const char *appAccountTokenKey = "lumora.profile.appAccountToken";

    virtual ~CredentialStore() = default;

    /// The stored profile; none when any of the three keys is missing.
    /// Throws `CredentialStoreError` when the store fails.
    virtual QCoro::Task<std::optional<RegisteredProfile>> read() = 0;
    /// Throws `CredentialStoreError` when the store fails.
    virtual QCoro::Task<> write(RegisteredProfile profile) = 0;
    /// Removes the three keys; missing keys are fine. Throws `CredentialStoreError`.
    virtual QCoro::Task<> clear() = 0;
};

} // namespace lumora
