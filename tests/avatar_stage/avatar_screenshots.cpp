// Writes pictures of the avatar renderer and the stage to a folder, so a
// developer can look at every mood, a celebration and all fifty avatars.

#include "core/design/theme/color_scheme.h"
#include "features/avatar/domain/character_animator.h"
#include "features/avatar/domain/decode_width.h"
#include "features/avatar/render/avatar_image_cache.h"
#include "features/avatar/render/avatar_renderer.h"
#include "features/avatar/render/figure_cache.h"
#include "features/avatar/stage/character_game.h"
#include "features/avatar/stage/stage_backdrop.h"
#include "features/shop/domain/cosmetics.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace lumora;

namespace {

// Every sheet is drawn at twice its logical size, so the saved pictures show the detail of a
// high-density screen.
constexpr double ratio = 2.0;

// Makes an image of logical × ratio pixels that reports ratio as its device pixel ratio, so
// painters keep working in logical units: 360 × 220 gives a 720 × 440 image. It starts
// transparent; only the avatar grid gets a white ground.
QImage canvas(QSize logical)
{
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// Builds an outfit holding just this avatar and asks the shared cache for its picture at the given
// decode width, where nullopt means the full picture. It waits for the result and turns outfit and
// picture into a scene, which is empty when avatarSceneOf finds none.
std::optional<AvatarScene> loadScene(const QString &avatarId, std::optional<int> width)
{
    const Outfit outfit({{Slot::avatar, avatarId}});
    QFuture<QImage> picture = AvatarImageCache::shared().picture(outfit.shown().avatar(), width);
    // Blocks so that the future has its result before it is handed on.
    picture.waitForFinished();
    return avatarSceneOf(outfit, picture);
}

void save(const QImage &image, const QString &path)
{
    // A failed write is reported on stderr and the run goes on; each written path is printed on
    // stdout.
    if (!image.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The first argument, if given, picks the output folder; mkpath creates it together with any
    // missing parents.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"/tmp/lumora-avatar"_s;
    QDir().mkpath(out);
    // Pictures are read from the source tree's assets, so LUMORA_SOURCE_DIR must be defined when
    // building.
    AvatarImageCache::shared().setPictureRoot(QStringLiteral(LUMORA_SOURCE_DIR) + u"/assets/avatars"_s);
    const QColor backdrop = stageBackdrop(ColorScheme::light());
    const QColor darkBackdrop = stageBackdrop(ColorScheme::dark());

    // The stage as the result screen shows it: 220 high, in every mood, at
    // a few moments, in the light and the dark theme.
    const QSize stageSize(360, 220);
    // One scene at full width serves the mood sheet, the fixed poses and the celebration. Without
    // it nothing can be drawn, so the tool exits with 1.
    const std::optional<AvatarScene> scene = loadScene(u"avatar.paragraphen_profi"_s, std::nullopt);
    if (!scene) {
        std::fprintf(stderr, "no picture\n");
        return 1;
    }
    // One column for each moment, in seconds since the mood began.
    const double moments[] = {0.0, 0.35, 0.9, 2.2};
    // Ten rows are the two themes times the moods, which holds while allCharacterMoods has five
    // entries.
    QImage moods = canvas(QSize(stageSize.width() * 4, stageSize.height() * 10));
    {
        QPainter painter(&moods);
        int row = 0;
        for (bool dark : {false, true}) {
            for (CharacterMood mood : allCharacterMoods) {
                for (int col = 0; col < 4; ++col) {
                    // Each cell gets a new game, so its picture shows the moment reached by one
                    // update from a fresh start.
                    CharacterGame game(mood);
                    game.setSize(QSizeF(stageSize));
                    game.setScene(scene);
                    game.setBackdropColor(dark ? darkBackdrop : backdrop);
                    game.update(moments[col]);
                    painter.save();
                    painter.translate(col * stageSize.width(), row * stageSize.height());
                    // The clip keeps anything the game draws past its size inside its own cell.
                    painter.setClipRect(QRect(QPoint(0, 0), stageSize));
                    game.render(painter);
                    painter.restore();
                }
                // The row moves on once per mood, after all four moments.
                ++row;
            }
        }
    }
    save(moods, out + u"/stage_moods.png"_s);

    // The fixed poses, as with reduced motion.
    QImage fixed = canvas(QSize(stageSize.width() * 5, stageSize.height()));
    {
        QPainter painter(&fixed);
        // One figure cache is shared by every renderer in this strip.
        FigureCache cache;
        int col = 0;
        for (CharacterMood mood : allCharacterMoods) {
            painter.save();
            painter.translate(col++ * stageSize.width(), 0);
            // Passing true asks for the fixed pose, so time 0 stands for any time.
            AvatarRenderer(*scene, backdrop, &cache)
                .paint(painter, QSizeF(stageSize), CharacterAnimator::pose(mood, 0, true));
            painter.restore();
        }
    }
    save(fixed, out + u"/stage_fixed_poses.png"_s);

    // A celebration: confetti, then coins half a second later, frame by frame.
    QImage party = canvas(QSize(stageSize.width() * 4, stageSize.height() * 2));
    {
        QPainter painter(&party);
        // Coins are added at step 30 of 1/60 s each, half a second after the confetti.
        CharacterGame game(CharacterMood::happy);
        game.setSize(QSizeF(stageSize));
        game.setScene(scene);
        game.setBackdropColor(backdrop);
        game.celebrate();
        int frame = 0;
        // Every 14th step is drawn until the eight cells of the 4 × 2 sheet are full. Frames show
        // steps 14, 28 … 112, about 0.23 s apart, and the loop stops after step 112.
        for (int step = 1; step <= 120 && frame < 8; ++step) {
            game.update(1.0 / 60);
            if (step == 30)
                game.coinBurst(16);
            if (step % 14 == 0) {
                painter.save();
                // Frames fill the top row left to right, then the bottom row: frame 5 goes to
                // column 1, row 1.
                painter.translate((frame % 4) * stageSize.width(), (frame / 4) * stageSize.height());
                painter.setClipRect(QRect(QPoint(0, 0), stageSize));
                game.render(painter);
                painter.restore();
                ++frame;
            }
        }
    }
    save(party, out + u"/stage_celebration.png"_s);

    // All fifty avatars as the collection's tiles draw them: still, idle,
    // on the backdrop, decoded at the tile's width.
    const QSize tile(110, 160);
    const QList<Cosmetic> avatars = cosmeticsFor(Slot::avatar);
    const int columns = 10;
    // Rows are rounded up: 50 avatars in 10 columns give (50 + 9) / 10 = 5 rows.
    QImage grid = canvas(QSize(tile.width() * columns, tile.height() * int((avatars.size() + columns - 1) / columns)));
    {
        QPainter painter(&grid);
        // The fill is given in logical units, because the painter already works in them.
        painter.fillRect(QRect(QPoint(0, 0), grid.deviceIndependentSize().toSize()), Qt::white);
        int i = 0;
        for (const Cosmetic &avatar : avatars) {
            // Each avatar is decoded at the width decodeWidthFor picks for a 160-high tile at
            // ratio 2. A missing picture leaves its tile white and is reported.
            const std::optional<AvatarScene> tileScene = loadScene(avatar.id, decodeWidthFor(tile.height(), ratio));
            painter.save();
            // Tiles are inset by 3 on each side, leaving a 104 × 154 area for the figure.
            painter.translate((i % columns) * tile.width() + 3, (i / columns) * tile.height() + 3);
            const QSizeF inner(tile.width() - 6, tile.height() - 6);
            if (tileScene)
                AvatarRenderer(*tileScene, backdrop)
                    .paint(painter, inner, CharacterAnimator::pose(CharacterMood::idle, 0, true));
            else
                std::fprintf(stderr, "missing picture for %s\n", qPrintable(avatar.id));
            painter.restore();
            ++i;
        }
    }
    save(grid, out + u"/avatar_grid.png"_s);
    return 0;
}
