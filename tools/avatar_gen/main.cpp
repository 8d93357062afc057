/*
 * Command-line generator that renders one PNG for each cosmetic that has avatar art, finding each
 * figure's description by the art's file name, and can also compose all rendered pictures into one
 * sheet image. Bad arguments end the run with exit code 2; any other failure ends it with exit
 * code 1.
 */
#include "avatar_sheet.h"
#include "figure_painter.h"
#include "figure_look.h"

#include "features/shop/domain/cosmetics.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

// lumora_avatar_gen --out DIR [--sheet FILE]
int main(int argc, char **argv)
{
    // This must run before QGuiApplication is built so that rendering works without a display; a
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString out;
    QString sheet;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            out = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--sheet") == 0 && hasValue) {
            sheet = QString::fromLocal8Bit(argv[++i]);
        } else {
            // An unknown argument, or --out or --sheet given last with no value after it, clears
            // out so that the usage message follows; a flag given twice keeps its last value.
            out.clear();
            break;
        }
    }
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: %s --out DIR [--sheet FILE]\n", argv[0]);
        return 2;
    }
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
        return 1;
    }

    QList<QImage> pictures;
    for (const lumora::Cosmetic &cosmetic : lumora::cosmetics()) {
        if (!cosmetic.art)
            continue;
        const lumora::AvatarArt &art = *cosmetic.art;
        const lumora::avatars::FigureLook *look = lumora::avatars::figureLookFor(art.file);
        // A missing description stops the whole run; pictures written before it stay on disk.
        if (!look) {
            std::fprintf(stderr, "no figure described for %s\n", qPrintable(art.file));
            return 1;
        }
        const QImage image = lumora::avatars::FigurePainter::render(*look, art);
        const QString path = QDir(out).filePath(art.file + u".png"_s);
        QImageWriter writer(path, "png");
        // Qt counts PNG compression from 0 to 100.
        writer.setCompression(100);
        if (!writer.write(image)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
            return 1;
        }
        // Pictures are kept in cosmetics order, and the sheet receives them in that order.
        pictures.append(image);
    }
    std::printf("%lld avatar pictures written to %s\n", static_cast<long long>(pictures.size()), qPrintable(out));

    if (!sheet.isEmpty()) {
        const QImage grid = lumora::avatars::AvatarSheet::compose(pictures, 10, 172);
        if (!grid.save(sheet)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sheet));
            return 1;
        }
    }
    return 0;
}
