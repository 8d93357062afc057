// Draws every control in the light and the dark theme into PNG files, for
// looking at the style: lumora_controls_gallery [output directory, default /tmp].

#include "core/design/theme/qml/theme_qml.h"
#include "core/design/theme/theme.h"
#include "icon_font.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

// Registers the statically linked QML modules so that the gallery's imports of the theme and
// controls resolve.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[]) {
    // The offscreen platform is only a default, so the gallery runs without a display, but a
    // platform set in the environment still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"/tmp"_s;
    // Registers every .ttf file found in the source tree's font folder. The path comes from a
    // compile-time macro.
    for (QDirIterator fonts(QStringLiteral(LUMORA_SOURCE_DIR "/assets/fonts"), {u"*.ttf"_s}); fonts.hasNext();)
        QFontDatabase::addApplicationFont(fonts.next());
    lumora::registerIconFont();

    lumora::Theme theme;
    // Pop-ups stand where they end, not halfway through their entrance.
    theme.setReducedMotion(true);
    lumora::qml::installTheme(&theme);
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQmlComponent component(&engine, QUrl(u"qrc:/gallery/Gallery.qml"_s));
    QQuickWindow window;
    window.resize(1280, 900);
    // Creation is split so the page joins the window's content item before completeCreate, and its
    // bindings see the window as they would in the app.
    auto *page = qobject_cast<QQuickItem *>(component.beginCreate(engine.rootContext()));
    if (!page) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    page->setParentItem(window.contentItem());
    component.completeCreate();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    bool ok = true;
    for (const bool dark : {false, true}) {
        theme.setMode(dark ? lumora::Theme::Mode::Dark : lumora::Theme::Mode::Light);
        // The mode switch is made final at once, so each grab shows the finished colours and not a
        // blend.
        theme.finishTransition();
        const QString variant = dark ? u"dark"_s : u"light"_s;
        QMetaObject::invokeMethod(page, "closeSurfaces");
        page->setProperty("surfaces", false);
        // Fixed waits give pop-ups 300 ms to close and, below, 800 ms to open before each grab.
        QTest::qWait(300);
        const QString controls = out + u"/lumora-controls-"_s + variant + u".png"_s;
        // The save comes before `&& ok`, so every image is still written after an earlier failure.
        ok = window.grabWindow().save(controls) && ok;
        page->setProperty("surfaces", true);
        QMetaObject::invokeMethod(page, "openSurfaces");
        QTest::qWait(800);
        const QString surfaces = out + u"/lumora-surfaces-"_s + variant + u".png"_s;
        ok = window.grabWindow().save(surfaces) && ok;
        std::printf("%s\n%s\n", qPrintable(controls), qPrintable(surfaces));
    }
    // Exits with 1 if any of the four PNG files could not be saved.
    return ok ? 0 : 1;
}
