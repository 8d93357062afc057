#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Lumora"_s);
    QGuiApplication::setOrganizationName(u"Lumora"_s);
    QGuiApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));

    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Window
        Window {
            width: 1100; height: 760; visible: true; title: "Lumora"
            Text { anchors.centerIn: parent; text: "Lumora"; font.pixelSize: 32 }
        }
    )");
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
