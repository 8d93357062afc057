#include "app/app_root.h"
#include "app/instance/single_instance.h"
#include "core/licences/licence_registry.h"
#include "core/design/theme/qml/theme_qml.h"
#include "core/design/controls/icon_font.h"
#include "core/reminder/reminder_notify.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <malloc.h>

#ifdef LUMORA_BENCH_APP
#include "start_probe.h"
#endif

Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AppPlugin)

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[]) {
    // The start's threads fill their heaps fast while the catalog loads; grown
    // in larger steps, they stall each other less on the process's memory map.
    // Untouched pad costs no resident memory, and the trim after the first
    // frame gives back what the start freed.
    mallopt(M_TOP_PAD, 16 << 20);
    // The desktop's timer starts the app only to show the daily reminder.
    if (lumora::reminder::isNotifyInvocation(argc, argv))
        return lumora::reminder::showReminderNotification(argc, argv);
    // Qt 6.4's GStreamer media backend can take the process down when the
    // machine lacks an audio device or plugins; the FFmpeg one degrades.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Lumora"_s);
    QGuiApplication::setOrganizationName(u"Lumora"_s);
    QGuiApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
#ifdef LUMORA_BENCH_APP
    if (const auto bare = lumora::bench::runBareWindowIfAsked(app))
        return *bare;
#endif
    lumora::LicenceRegistry::instance().add(u"Instrument Sans"_s, [] {
        QFile text(u":/assets/fonts/InstrumentSans-OFL.txt"_s);
        return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
    });
    for (QDirIterator fonts(u":/assets/fonts"_s, {u"*.ttf"_s}); fonts.hasNext();)
        QFontDatabase::addApplicationFont(fonts.next());
    QGuiApplication::setFont(QFont(u"Instrument Sans"_s));
    lumora::registerIconFont();

    lumora::AppRoot::Platform platform = lumora::AppRoot::systemPlatform();
#ifdef LUMORA_BENCH_APP
    lumora::bench::applyAssetRoot(platform);
#endif
    // A second launch on the same store brings the running window forward
    // and ends before it opens the database. The store stays locked for this
    // process's life.
    lumora::SingleInstance instance(platform.dataDirectory);
    if (!instance.start())
        return 0;

    lumora::AppRoot root(std::move(platform));

    // The catalog loads on worker threads while the engine compiles and
    // shows the window; the boot's answer waits for the event loop.
    root.start();
    lumora::qml::installTheme(root.theme());
    QQmlApplicationEngine engine;
    // Our QML modules are static and live in the resources; their qmldir
    // files are found only under this import path.
    engine.addImportPath(u"qrc:/"_s);
    engine.setInitialProperties({{u"app"_s, QVariant::fromValue(&root)}});
    engine.load(QUrl(u"qrc:/Lumora/App/Main.qml"_s));
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject::connect(&instance, &lumora::SingleInstance::activationRequested, &app, [&engine] {
        for (QObject *object : engine.rootObjects()) {
            if (auto *window = qobject_cast<QWindow *>(object)) {
                if (window->visibility() == QWindow::Minimized)
                    window->showNormal();
                else
                    window->show();
                window->raise();
                window->requestActivate();
            }
        }
    });
#ifdef LUMORA_BENCH_APP
    lumora::bench::watchStart(engine, root);
#endif
    return app.exec();
}
