#pragma once

#include "app/session/app_session.h"
#include "app/session/backend_sync.h"
#include "features/sync/application/sync_status.h"

#include "../app/boot_fixture.h"
#include "../app/fake_services.h"
#include "../sync/memory_secret_store.h"
#include "support/db_settle.h"
#include "support/event_wait.h"
#include "test_peer/test_peer.h"

#include <memory>

namespace lumora::test {

/// What the session's sync talks to: nothing (a plain trigger), the
/// backend of a build that names no server, or a loopback server.
enum class ShopBackend { none, unconfigured, loopback };

/// A booted app with a running session over one of those backends;
/// `withServer` picks the loopback server, otherwise the session has none.
struct ShopPagesFixture : BootFixture {
    SilentSound sound;
    NoReminder reminder;
    RecordingSync noServer;
    Lifecycle lifecycle;
    std::unique_ptr<peer::TestPeer> server;
    std::unique_ptr<BackendSync> backend;
    std::unique_ptr<AppSession> session;
    /// The backend's secure store, in memory; none without a backend.
    MemorySecretStore *secrets = nullptr;

    explicit ShopPagesFixture(bool withServer = false)
        : ShopPagesFixture(withServer ? ShopBackend::loopback : ShopBackend::none) {}

    explicit ShopPagesFixture(ShopBackend kind) {
        EXPECT_TRUE(runToEnd([&] { boot->start(); }));
        if (kind != ShopBackend::none) {
            BackendSync::Options options;
            if (kind == ShopBackend::loopback) {
                server = std::make_unique<peer::TestPeer>([this] { return clock.now(); });
                EXPECT_TRUE(server->listen());
                options.backendUrl = server->baseUrl();
            } else {
                options.backendUrl = QString(); // as in a build without a server
            }
            auto store = std::make_unique<MemorySecretStore>();
            secrets = store.get();
            options.secrets = std::move(store);
            backend = std::make_unique<BackendSync>(boot->database(), boot->data(), clock, uuids, std::move(options));
        }
        SyncTrigger &sync = backend ? static_cast<SyncTrigger &>(*backend) : noServer;
        session = std::make_unique<AppSession>(boot->database(), boot->data(),
                                               AppSession::Services{sound, reminder, sync, lifecycle, clock});
        session->start();
        EXPECT_TRUE(settle(boot->database()));
    }

    // A sync still on its way ends first; then the session goes before the
    // backend, the database and the services it runs on.
    ~ShopPagesFixture() {
        if (backend) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return backend->status().status().phase != SyncPhase::Running; }, test::kEventWait));
        }
        EXPECT_TRUE(settle(boot->database()));
        session.reset();
        backend.reset();
    }
};

} // namespace lumora::test
