#include "app/app_root.h"
#include "core/design/theme/qml/theme_qml.h"

#include "boot_fixture.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AppPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// The real root and pages over test directories and fake platform services.
struct Window {
    TempDir data;
    TempDir assetsDir;
    std::unique_ptr<AppRoot> root;
    QQmlApplicationEngine engine;
    QList<QQmlError> warnings;

    explicit Window(const std::function<void(const TempDir &)> &prepareAssets = {}) {
        writeFile(assetsDir.file(u"assets/catalog/catalog.json"_s), shipped(u"assets/catalog/catalog.json"_s));
        writeFile(assetsDir.file(u"assets/config/economy.json"_s), shipped(u"assets/config/economy.json"_s));
        if (prepareAssets)
            prepareAssets(assetsDir);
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

    QQuickWindow *window() const {
        return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    }

    /// Every visible text on screen, in item order.
    QStringList texts() const {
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
        walk(window()->contentItem());
        return out;
    }

    std::string warningText() const {
        std::string s;
        for (const auto &w : warnings)
            s += w.toString().toStdString() + "\n";
        return s;
    }
};

} // namespace

TEST(BootPages, SplashThenTheRunningApp) {
    Window w;
    ASSERT_NE(w.window(), nullptr) << w.warningText();
    EXPECT_TRUE(w.texts().contains(u"Fragenkatalog wird geladen …"_s));
    w.root->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.root->session() != nullptr; }, 10000));
    QTest::qWait(50);
    EXPECT_TRUE(w.texts().contains(u"Start"_s));
    EXPECT_TRUE(w.warnings.isEmpty()) << w.warningText();
}

TEST(BootPages, ErrorPageOffersTheResetOnlyForLocalData) {
    struct Case {
        const char *name;
        std::function<void(Window &)> prepare;
        QString explanation;
        bool reset;
    };
    const std::vector<Case> cases = {
        {"broken catalog",
         [](Window &w) { writeFile(w.assetsDir.file(u"assets/catalog/catalog.json"_s), "[]"); },
         u"Der mitgelieferte Fragenkatalog ist unvollständig oder beschädigt. Bitte installiere die App neu."_s, false},
        {"unreadable local data",
         [](Window &w) { writeFile(w.data.file(u"lumora.sqlite"_s), QByteArray("kein SQLite").repeated(200)); },
         u"Die lokalen Daten konnten nicht geöffnet werden."_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        c.prepare(w);
        w.root->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.root->boot()->state() == BootController::State::Failed; }, 10000));
        QTest::qWait(50);
        const QStringList texts = w.texts();
        EXPECT_TRUE(texts.contains(u"Die App konnte nicht starten"_s));
        EXPECT_TRUE(texts.contains(c.explanation));
        EXPECT_TRUE(texts.contains(u"Erneut versuchen"_s));
        EXPECT_EQ(texts.contains(u"Lokale Daten neu anlegen …"_s), c.reset);
        EXPECT_TRUE(w.warnings.isEmpty()) << w.warningText();
    }
}
