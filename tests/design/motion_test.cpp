/*
 * Boots the real app root over fake platform services and checks that motion is reduced when
 * either the user's setting or the desktop asks for it. A fake desktop source lets each test flip
 * the desktop request and emit its change signal, and MotionApp wires it into AppRoot together
 * with copied catalog and economy assets. Before boot only the desktop counts. After boot the
 * setting is written through the session's settings, and both the theme and the session are
 * checked.
 */
#include "app/app_root.h"
#include "core/design/theme/desktop_motion.h"

#include "../app/fake_services.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"
#include "support/event_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// Desktop motion source whose request the test sets directly; set emits the change signal even
// when the value is unchanged.
class FakeDesktopMotion final : public DesktopMotion {
public:
    bool animationsOff() const override { return _off; }
    void set(bool off) {
        _off = off;
        emit animationsOffChanged(off);
    }

private:
    bool _off = false;
};

void copyShipped(const test::TempDir &to, const QString &relative) {
    QDir().mkpath(QFileInfo(to.file(relative)).absolutePath());
    // Copies a shipped file from the source tree to the same relative path under the temp
    // directory, creating the parent folders first because QFile::copy does not.
    ASSERT_TRUE(QFile::copy(test::sourceDir() + u'/' + relative, to.file(relative)));
}

/// The real app root over fake platform services, with the desktop's
/// animation request in the test's hand.
struct MotionApp {
    test::TempDir data;
    test::TempDir assets;
    // Non-owning pointer that stays null when no desktop request is given; otherwise it points at
    // the fake handed to the root through the platform struct.
    FakeDesktopMotion *desktop = nullptr;
    std::unique_ptr<AppRoot> root;

    /// Without `desktopOff` the platform has no desktop request at all.
    explicit MotionApp(std::optional<bool> desktopOff) {
        copyShipped(assets, u"assets/catalog/catalog.json"_s);
        copyShipped(assets, u"assets/config/economy.json"_s);
        AppRoot::Platform p;
        p.dataDirectory = data.path();
        p.tempDirectory = data.path();
        p.assetRoot = assets.path();
        p.clock = std::make_unique<test::FakeClock>();
        p.uuids = std::make_unique<SequentialUuidSource>();
        p.sound = std::make_unique<test::SilentSound>();
        p.reminder = std::make_unique<test::NoReminder>();
        p.makeSync = [](db::AppDatabase &, const BootData &) -> std::unique_ptr<SyncTrigger> {
            return std::make_unique<test::RecordingSync>();
        };
        p.lifecycle = std::make_unique<Lifecycle>();
        if (desktopOff) {
            auto fake = std::make_unique<FakeDesktopMotion>();
            // Set before handing over, so the root sees the desktop value from construction on.
            fake->set(*desktopOff);
            desktop = fake.get();
            p.desktopMotion = std::move(fake);
        }
        root = std::make_unique<AppRoot>(std::move(p));
    }

    [[nodiscard]] bool boot() {
        root->start();
        // Boot succeeds once a session exists within the event-wait limit.
        return QTest::qWaitFor([&] { return root->session() != nullptr; }, test::kEventWait);
    }

    void setSetting(bool reduced) {
        // Blocks until the setting write has finished, so the following checks see it applied.
        root->session()->settings()->setReducedMotion(reduced).waitForFinished();
    }
};

TEST(ReducedMotion, TheSettingOrTheDesktopReducesTheMotionOfTheRunningApp) {
    const struct {
        bool setting;
        bool desktopOff;
        bool reduced;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << ", desktop off " << c.desktopOff);
        MotionApp app(c.desktopOff);
        EXPECT_EQ(app.root->theme()->reducedMotion(), c.desktopOff) << "the boot frame follows the desktop alone";
        ASSERT_TRUE(app.boot());
        app.setSetting(c.setting);
        EXPECT_EQ(app.root->theme()->reducedMotion(), c.reduced);
        EXPECT_EQ(app.root->session()->reducedMotion(), c.reduced);
        // The duration is 0 when motion is reduced and otherwise equals the theme's normal
        // animation duration.
        EXPECT_EQ(app.root->theme()->motionDuration(), c.reduced ? 0 : app.root->theme()->animationDuration());
    }
}

TEST(ReducedMotion, ADesktopChangeReachesTheThemeAndTheSession) {
    MotionApp app(false);
    ASSERT_TRUE(app.boot());
    QSignalSpy theme(app.root->theme(), &Theme::reducedMotionChanged);
    QSignalSpy session(app.root->session(), &AppSession::reducedMotionChanged);

    app.desktop->set(true);
    EXPECT_TRUE(app.root->theme()->reducedMotion());
    EXPECT_TRUE(app.root->session()->reducedMotion());
    // Each listener is notified exactly once for the desktop change.
    EXPECT_EQ(theme.count(), 1);
    EXPECT_EQ(session.count(), 1);

    // The setting keeps motion reduced when the desktop no longer asks.
    app.setSetting(true);
    app.desktop->set(false);
    EXPECT_TRUE(app.root->theme()->reducedMotion());
    app.setSetting(false);
    EXPECT_FALSE(app.root->theme()->reducedMotion());
    EXPECT_FALSE(app.root->session()->reducedMotion());
    EXPECT_FALSE(app.root->session()->settings()->reducedMotion()) << "the desktop never writes the setting";
}

TEST(ReducedMotion, WithoutADesktopRequestOnlyTheSettingCounts) {
    // No desktop source at all, so desktop stays null and this test must never call app.desktop.
    MotionApp app(std::nullopt);
    EXPECT_FALSE(app.root->theme()->reducedMotion());
    ASSERT_TRUE(app.boot());
    EXPECT_FALSE(app.root->theme()->reducedMotion());
    app.setSetting(true);
    EXPECT_TRUE(app.root->theme()->reducedMotion());
}

} // namespace
} // namespace lumora
