#include "app/app_root.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Lumora_AppPlugin)

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Lumora"_s);
    QGuiApplication::setOrganizationName(u"Lumora"_s);
    QGuiApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));

    lumora::AppRoot root(lumora::AppRoot::systemPlatform());

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{u"app"_s, QVariant::fromValue(&root)}});
    engine.load(QUrl(u"qrc:/Lumora/App/ui/Main.qml"_s));
    if (engine.rootObjects().isEmpty())
        return 1;
    root.start();
    return app.exec();
}
