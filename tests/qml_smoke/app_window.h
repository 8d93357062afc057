#pragma once

#include "app/app_root.h"
#include "core/design/controls/icon_font.h"
#include "core/design/theme/qml/theme_qml.h"

#include "../app/boot_fixture.h"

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

    AppWindow() {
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
        p.sync = std::make_unique<UnconfiguredSync>();
        p.lifecycle = std::make_unique<Lifecycle>();
        root = std::make_unique<AppRoot>(std::move(p));
        qml::installTheme(root->theme());
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &w) { warnings << w; });
        // Static QML modules keep their qmldir files under ":/Lumora/...".
        engine.addImportPath(u"qrc:/"_s);
        engine.setInitialProperties({{u"app"_s, QVariant::fromValue(root.get())}});
        engine.load(QUrl(u"qrc:/Lumora/App/Main.qml"_s));
    }

    /// Boots and waits until the shell is on screen.
    bool boot() {
        if (!window())
            return false;
        root->start();
        if (!QTest::qWaitFor([&] { return root->session() != nullptr; }, 10000))
            return false;
        return QTest::qWaitFor([&] { return find(u"branch0"_s) != nullptr; }, 5000);
    }

    QQuickWindow *window() const {
        return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    }

    Router &router() const { return *root->session()->router(); }

    /// Resizes the window and lets the layout follow.
    [[nodiscard]] bool resize(int width, int height = 800) {
        window()->resize(width, height);
        const bool done = QTest::qWaitFor([&] { return window()->width() == width; }, 2000);
        QCoreApplication::processEvents();
        return done;
    }

    /// The item of that object name in the visual tree (items a Repeater
    /// makes have no QObject parent to find them by).
    QQuickItem *find(const QString &name) const { return window() ? findIn(window()->contentItem(), name) : nullptr; }

    static QQuickItem *findIn(QQuickItem *from, const QString &name) {
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = findIn(child, name))
                return found;
        }
        return nullptr;
    }

    static QList<QQuickItem *> findAllIn(QQuickItem *from, const QString &name) {
        QList<QQuickItem *> found;
        if (from->objectName() == name)
            found.append(from);
        for (QQuickItem *child : from->childItems())
            found.append(findAllIn(child, name));
        return found;
    }

    /// Whether the item and all its parents are visible.
    static bool shown(const QQuickItem *item) { return item && item->isVisible() && item->opacity() > 0; }

    /// Clicks the middle of an item.
    void click(QQuickItem *item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    }

    /// Every visible text under an item, in item order.
    static QStringList texts(QQuickItem *from) {
        QStringList out;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            const QVariant text = item->property("text");
            if (text.isValid() && item->inherits("QQuickText"))
                out << text.toString();
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(from);
        return out;
    }

    std::string warningText() const {
        std::string s;
        for (const auto &w : warnings)
            s += w.toString().toStdString() + "\n";
        return s;
    }
};

} // namespace lumora::test
