/*
 * Keeps the three registration credentials as separate secrets in a SecretStore, in one fixed key
 * order shared by read, write and clear. Every loop checks a lifetime watch before each await, so
 * a store destroyed while suspended ends the operation with OwnerGone instead of touching its
 * members. Reading stops at the first missing or unsafe secret and reports no profile at all.
 */
#include "features/sync/data/secure_credential_store.h"

#include "features/sync/data/sync_log.h"
#include "features/sync/domain/credential_text.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// The index order is part of the format: `read` maps slot 0 to token, slot 1 to profileId and slot
// 2 to appAccountToken, and `write` fills the same slots.
const QString keys[] = {QString::fromLatin1(CredentialStore::tokenKey),
                        QString::fromLatin1(CredentialStore::profileIdKey),
                        QString::fromLatin1(CredentialStore::appAccountTokenKey)};

} // namespace

QCoro::Task<std::optional<RegisteredProfile>> SecureCredentialStore::read() {
    const LifetimeGuard::Watch alive = _lifetime.watch();
    QString values[3];
    for (int i = 0; i < 3; ++i) {
        // This is checked before every await because the store may be destroyed while the
        // coroutine is suspended.
        if (alive.gone())
            throw OwnerGone();
        std::optional<QString> value;
        try {
            value = co_await _secrets.readSecret(keys[i]);
        } catch (const CredentialStoreError &error) {
            // Unreadable is not "no credentials": registering now would
            // orphan the profile that holds the learner's coins.
            const QString message = u"Sicherer Speicher nicht lesbar: "_s + error.message();
            qCDebug(lumoraSync).noquote() << message;
            throw CredentialStoreError(message);
        }
        // A single missing secret means no usable profile, even when the others exist, for example
        // after a write that stopped between two secrets.
        if (!value)
            co_return std::nullopt;
        if (!isSafeCredentialText(*value)) {
            qCWarning(lumoraSync) << "Stored credential" << keys[i] << "is damaged; treated as missing";
            co_return std::nullopt;
        }
        values[i] = *value;
    }
    co_return RegisteredProfile{.profileId = values[1], .token = values[0], .appAccountToken = values[2]};
}

QCoro::Task<> SecureCredentialStore::write(RegisteredProfile profile) {
    const LifetimeGuard::Watch alive = _lifetime.watch();
    const QString parts[] = {profile.token, profile.profileId, profile.appAccountToken};
    for (int i = 0; i < 3; ++i) {
        if (alive.gone())
            throw OwnerGone();
        co_await _secrets.writeSecret(keys[i], parts[i]);
    }
}

QCoro::Task<> SecureCredentialStore::clear() {
    const LifetimeGuard::Watch alive = _lifetime.watch();
    for (const QString &key : keys) {
        if (alive.gone())
            throw OwnerGone();
        co_await _secrets.deleteSecret(key);
    }
}

} // namespace lumora
