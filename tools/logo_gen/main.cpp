#include "logo_mark.h"

#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

// Writes the mark at 512 × 512 to the path given (assets/branding/logo.png).
int main(int argc, char **argv) {
    // A drawing tool needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: lumora_logo_generator <logo.png>\n";
        return 2;
    }
    if (!lumora::drawLogoMark(512).save(args.at(1), "PNG")) {
        QTextStream(stderr) << "cannot write " << args.at(1) << '\n';
        return 1;
    }
    return 0;
}
