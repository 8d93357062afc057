#include "features/sync/data/backend_factory.h"
#include "features/sync/data/backend_url.h"
#include "features/sync/domain/backend_exception.h"
#include "run_task.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

struct UrlCase {
    const char16_t *text;
    const char16_t *accepted; // the kept text, or nullptr when refused
};

class BackendUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(BackendUrlTest, AcceptsOnlyHttpsOrLoopbackHttp) {
    const UrlCase c = GetParam();
    const std::optional<BackendUrl> url = BackendUrl::parse(QString::fromUtf16(c.text));
    if (c.accepted) {
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->text(), QString::fromUtf16(c.accepted));
    } else {
        EXPECT_FALSE(url.has_value()) << url->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackendUrlTest,
    ::testing::Values(UrlCase{u"https://api.lumora.example", u"https://api.lumora.example"},
                      UrlCase{u"https://api.lumora.example/base//", u"https://api.lumora.example/base"},
                      UrlCase{u"http://127.0.0.1:8765", u"http://127.0.0.1:8765"},
                      UrlCase{u"http://127.8.9.1", u"http://127.8.9.1"},
                      UrlCase{u"http://localhost:80", u"http://localhost:80"},
                      UrlCase{u"http://[::1]:8080", u"http://[::1]:8080"},
                      UrlCase{u"http://api.lumora.example", nullptr},
                      UrlCase{u"http://192.168.1.10", nullptr},
                      UrlCase{u"http://127.0.0.1.evil.example", nullptr},
                      UrlCase{u"ftp://api.lumora.example", nullptr},
                      UrlCase{u"https://user:secret@api.lumora.example", nullptr},
                      UrlCase{u"https://api.lumora.example?x=1", nullptr},
                      UrlCase{u"api.lumora.example", nullptr},
                      UrlCase{u"", nullptr}));

TEST(BackendFactoryTest, WithoutSafeAddressTheBackendIsNotConfigured) {
    QNetworkAccessManager manager;
    EXPECT_FALSE(createEconomyBackend(manager, QString())->isConfigured());
    EXPECT_FALSE(createEconomyBackend(manager, u"http://api.lumora.example"_s)->isConfigured());
    EXPECT_TRUE(createEconomyBackend(manager, u"https://api.lumora.example"_s)->isConfigured());
}

TEST(BackendFactoryTest, CallsOfAnUnconfiguredBackendSayNoServerIsConfigured) {
    QNetworkAccessManager manager;
    const auto backend = createEconomyBackend(manager, QString());
    const auto failure = test::failureOf<BackendException>(backend->registerProfile(u"local"_s, u"windows"_s));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message(), u"Kein Server konfiguriert."_s);
    EXPECT_FALSE(failure->offline());
}

} // namespace
} // namespace lumora
