// One frame of the result screen's stage: 220 px high with a full-size
// picture, while confetti and a full coin burst fly.

#include "core/design/theme/color_scheme.h"
#include "features/avatar/render/avatar_image_cache.h"
#include "features/avatar/stage/character_game.h"
#include "features/avatar/stage/stage_backdrop.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;
using namespace lumora;

namespace {

// Each iteration advances the game by one 60 Hz step and renders the 400 by 220 stage into an
// offscreen image at the given device pixel ratio. With effects on, it restarts the confetti and a
// 16-coin burst whenever fewer than two effects remain, so every timed frame draws them.
void stageFrame(benchmark::State &state, double ratio, bool effects)
{
    AvatarImageCache::shared().setPictureRoot(QStringLiteral(LUMORA_SOURCE_DIR) + u"/assets/avatars"_s);
    const Outfit outfit;
    QFuture<QImage> picture = AvatarImageCache::shared().picture(outfit.shown().avatar(), std::nullopt);
    // Waits for the decode before the loop so that every timed frame draws the picture and no
    // decode time is timed.
    picture.waitForFinished();

    const QSizeF size(400, 220);
    // The function passed in always returns 0.37, so every run and every iteration get the same
    // value from it.
    CharacterGame game(CharacterMood::happy, [] { return 0.37; });
    game.setSize(size);
    game.setScene(avatarSceneOf(outfit, picture));
    game.setBackdropColor(stageBackdrop(ColorScheme::light()));

    // At ratio 2 the image is 800 by 440 pixels, while the painter keeps drawing in 400 by 220
    // logical units.
    QImage target((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        if (effects && game.effects().size() < 2) {
            game.clearEffects();
            game.celebrate();
            game.coinBurst(16);
        }
        game.update(1.0 / 60);
        // Clears the image so each frame is drawn over transparent pixels rather than over the
        // previous frame.
        target.fill(Qt::transparent);
        QPainter painter(&target);
        game.render(painter);
        painter.end();
        // Keeps the compiler from treating the rendered pixels as unused and dropping the work.
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_StageFrameFullBurst(benchmark::State &state) { stageFrame(state, 1.0, true); }
void BM_StageFrameFullBurstRatio2(benchmark::State &state) { stageFrame(state, 2.0, true); }
void BM_StageFrameFigureOnly(benchmark::State &state) { stageFrame(state, 1.0, false); }
void BM_StageFrameFigureOnlyRatio2(benchmark::State &state) { stageFrame(state, 2.0, false); }

} // namespace

BENCHMARK(BM_StageFrameFullBurst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFrameFullBurstRatio2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFrameFigureOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFrameFigureOnlyRatio2)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless a platform is already set, so the benchmark runs without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
