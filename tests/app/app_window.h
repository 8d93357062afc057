#pragma once

#include "app/app_root.h"
#include "core/design/controls/icon_font.h"
#include "core/design/theme/qml/theme_qml.h"

#include "boot_fixture.h"
#include "fake_services.h"
#include "support/qml_page_harness.h"
#include "support/event_wait.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace lumora::test {

/// The real app root and its QML over test directories and fake platform
/// services, booted into the running app, with every QML warning collected.
struct AppWindow {
    TempDir data;
    TempDir assetsDir;
    std::unique_ptr<AppRoot> root;
    QQmlApplicationEngine engine;
    QList<QQmlError> warnings;

    /// `startLocation` as given on the command line: where the running app opens.
    explicit AppWindow(const QString &startLocation = {}) {
        registerIconFont();
        writeFile(assetsDir.file(u"assets/catalog/catalog.json"_s), shipped(u"assets/catalog/catalog.json"_s));
        writeFile(assetsDir.file(u"assets/config/economy.json"_s), shipped(u"assets/config/economy.json"_s));
        AppRoot::Platform p;
        p.dataDirectory = data.path();
        p.tempDirectory = data.path();
        p.assetRoot = assetsDir.path();
        p.clock = std::make_unique<FakeClock>();
        p.uuids = std::make_unique<SequentialUuidSource>();
        p.sound = std::make_unique<SilentSound>();
        p.reminder = std::make_unique<NoReminder>();
        p.makeSync = [](db::AppDatabase &, const BootData &) { return std::make_unique<RecordingSync>(); };
        p.lifecycle = std::make_unique<Lifecycle>();
        p.startLocation = startLocation;
        root = std::make_unique<AppRoot>(std::move(p));
        qml::installTheme(root->theme());
        prepareQmlEngine(engine, warnings);
        engine.setInitialProperties({{u"app"_s, QVariant::fromValue(root.get())}});
        engine.load(QUrl(u"qrc:/Lumora/App/Main.qml"_s));
    }

    /// Boots and waits until the shell is on screen.
    bool boot() {
        if (!window())
            return false;
        root->start();
        if (!QTest::qWaitFor([&] { return root->session() != nullptr; }, test::kEventWait))
            return false;
        return QTest::qWaitFor([&] { return find(u"branch0"_s) != nullptr; }, test::kEventWait);
    }

    QQuickWindow *window() const {
        return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    }

    Router &router() const { return *root->session()->router(); }

    /// Resizes the window and lets the layout follow.
    [[nodiscard]] bool resize(int width, int height = 800) {
        window()->resize(width, height);
        const bool done = QTest::qWaitFor([&] { return window()->width() == width; }, test::kEventWait);
        QCoreApplication::processEvents();
        return done;
    }

    /// The item of that object name anywhere in the window.
    QQuickItem *find(const QString &name) const { return window() ? findItem(window()->contentItem(), name) : nullptr; }

    /// Whether the item and all its parents are visible.
    static bool shown(const QQuickItem *item) { return item && item->isVisible() && item->opacity() > 0; }

    /// Clicks the middle of an item.
    void click(QQuickItem *item) { clickCentre(item); }

    /// Every visible text on screen, in item order.
    QStringList texts() const { return visibleTexts(window()->contentItem()); }

    std::string warningText() const { return test::warningText(warnings); }
};

} // namespace lumora::test
