#pragma once

#include "features/sync/data/credential_store.h"
#include "features/sync/data/secret_store.h"

#include <QMap>
#include <QStringList>

namespace lumora::test {

/// The platform's secure store in memory. `failing` makes every operation
/// fail as a locked store would, with `failure` as the store's reason; `log`
/// lists the operations in order.
class MemorySecretStore final : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> readSecret(QString key) override {
        check(QStringLiteral("read ") + key);
        const auto it = values.constFind(key);
        co_return it == values.cend() ? std::nullopt : std::optional<QString>(*it);
    }
    QCoro::Task<> writeSecret(QString key, QString value) override {
        check(QStringLiteral("write ") + key);
        values.insert(key, value);
        co_return;
    }
    QCoro::Task<> deleteSecret(QString key) override {
        check(QStringLiteral("delete ") + key);
        values.remove(key);
        co_return;
    }

    QMap<QString, QString> values;
    QStringList log;
    bool failing = false;
    QString failure = QStringLiteral("Schlüsselbund gesperrt");

private:
    void check(const QString &operation) {
        log.append(operation);
        if (failing)
            throw CredentialStoreError(failure);
    }
};

/// A credential store in memory for the sync and purchase tests: holds one
/// profile, counts the writes, and can fail on read or write.
class FakeCredentialStore final : public CredentialStore {
public:
    QCoro::Task<std::optional<RegisteredProfile>> read() override {
        ++reads;
        if (failRead)
            throw CredentialStoreError(QStringLiteral("Schlüsselbund gesperrt"));
        co_return profile;
    }
    QCoro::Task<> write(RegisteredProfile written) override {
        if (failWrite)
            throw CredentialStoreError(QStringLiteral("Schlüsselbund gesperrt"));
        ++writes;
        profile = std::move(written);
        co_return;
    }
    QCoro::Task<> clear() override {
        profile.reset();
        co_return;
    }

    std::optional<RegisteredProfile> profile;
    bool failRead = false;
    bool failWrite = false;
    int reads = 0;
    int writes = 0;
};

} // namespace lumora::test
