#include "features/sync/data/keychain_secret_store.h"
#include "features/sync/data/secure_credential_store.h"
#include "memory_secret_store.h"
#include "run_task.h"

#include <qt6keychain/keychain.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using lumora::test::failureOf;
using lumora::test::runTask;

namespace lumora {
namespace {

const RegisteredProfile profile{u"profile-7"_s, u"token-abc"_s, u"account-xyz"_s};

class CredentialStoreTest : public ::testing::Test {
protected:
    test::MemorySecretStore secrets;
    SecureCredentialStore store{secrets};
};

TEST_F(CredentialStoreTest, WritesThreeKeysInOrderAndReadsThemBack) {
    runTask(store.write(profile));
    EXPECT_EQ(secrets.values.value(u"lumora.profile.token"_s), profile.token);
    EXPECT_EQ(secrets.values.value(u"lumora.profile.id"_s), profile.profileId);
    EXPECT_EQ(secrets.values.value(u"lumora.profile.appAccountToken"_s), profile.appAccountToken);
    EXPECT_EQ(secrets.log, (QStringList{u"write lumora.profile.token"_s, u"write lumora.profile.id"_s,
                                        u"write lumora.profile.appAccountToken"_s}));
    EXPECT_EQ(runTask(store.read()), profile);

    runTask(store.clear());
    EXPECT_TRUE(secrets.values.isEmpty());
    EXPECT_EQ(runTask(store.read()), std::nullopt);
}

TEST_F(CredentialStoreTest, AnyMissingOrDamagedKeyMeansNoCredentials) {
    for (const char *key : {CredentialStore::tokenKey, CredentialStore::profileIdKey,
                            CredentialStore::appAccountTokenKey}) {
        runTask(store.write(profile));
        secrets.values.remove(QString::fromLatin1(key));
        EXPECT_EQ(runTask(store.read()), std::nullopt) << key;

        runTask(store.write(profile));
        secrets.values.insert(QString::fromLatin1(key), u"bro\nken"_s);
        EXPECT_EQ(runTask(store.read()), std::nullopt) << key;
    }
}

TEST_F(CredentialStoreTest, FailingStoreIsAnErrorNotMissingCredentials) {
    runTask(store.write(profile));
    secrets.failing = true;
    EXPECT_TRUE(failureOf<CredentialStoreError>(store.read()).has_value());
    EXPECT_TRUE(failureOf<CredentialStoreError>(store.write(profile)).has_value());
    EXPECT_TRUE(failureOf<CredentialStoreError>(store.clear()).has_value());
}

TEST(KeychainErrorTextTest, EveryCodeHasAGermanText) {
    const struct {
        int code;
        QString text;
    } cases[] = {
        {QKeychain::OtherError, u"Unbekannter Fehler des sicheren Speichers."_s},
        {QKeychain::AccessDeniedByUser, u"Der Zugriff auf den sicheren Speicher wurde abgelehnt."_s},
        {QKeychain::AccessDenied, u"Kein Zugriff auf den sicheren Speicher."_s},
        {QKeychain::NoBackendAvailable, u"Auf diesem System ist kein sicherer Speicher verfügbar."_s},
        {QKeychain::NotImplemented, u"Der sichere Speicher unterstützt diesen Vorgang nicht."_s},
        {QKeychain::CouldNotDeleteEntry, u"Der Eintrag im sicheren Speicher konnte nicht gelöscht werden."_s},
        {4711, u"Unbekannter Fehler des sicheren Speichers."_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(keychainErrorText(c.code), c.text) << c.code;
}

} // namespace
} // namespace lumora
