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

/// A booted app with a running session; with `withServer` its backend is a
/// real one against a loopback server, otherwise the session has none.
struct ShopPagesFixture : BootFixture {
    SilentSound sound;
    NoReminder reminder;
    RecordingSync noServer;
    Lifecycle lifecycle;
    std::unique_ptr<peer::TestPeer> server;
    std::unique_ptr<BackendSync> backend;
    std::unique_ptr<AppSession> session;

    explicit ShopPagesFixture(bool withServer = false) {
        EXPECT_TRUE(runToEnd([&] { boot->start(); }));
        if (withServer) {
            server = std::make_unique<peer::TestPeer>([this] { return clock.now(); });
            EXPECT_TRUE(server->listen());
            BackendSync::Options options;
            options.backendUrl = server->baseUrl();
            options.secrets = std::make_unique<MemorySecretStore>();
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
