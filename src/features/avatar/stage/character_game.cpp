/*
 * Holds the stage state between frames: mood, elapsed time, scene, backdrop, viewport size and
 * live particle bursts. `update` advances the time and every burst, then drops the finished ones.
 * `render` builds a short-lived `AvatarRenderer` with this game's caches, so the reduced figure
 * and the backdrop image carry over from frame to frame, and then paints the bursts over it.
 * Bursts are made from the current size and random source, so the size should be set before they
 * start.
 */
#include "features/avatar/stage/character_game.h"

#include "features/avatar/domain/character_animator.h"
#include "features/avatar/render/avatar_renderer.h"
#include "features/avatar/stage/coin_painter.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>
#include <numbers>
#include <random>

namespace lumora {

namespace {

RandomSource unseededSource()
{
    // Seeded once from the global generator. The `shared_ptr` makes every copy of the returned
    // function draw from the same engine.
    auto engine = std::make_shared<std::mt19937_64>(QRandomGenerator::global()->generate64());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

} // namespace

CharacterGame::CharacterGame(CharacterMood mood, RandomSource random)
    : _mood(mood), _random(random ? std::move(random) : unseededSource())
{
}

void CharacterGame::setMood(CharacterMood mood)
{
    // Returns early so the same mood does not restart its motion.
    if (mood == _mood)
        return;
    _mood = mood;
    _t = 0;
}

void CharacterGame::setRandomSource(RandomSource random)
{
    _random = random ? std::move(random) : unseededSource();
}

void CharacterGame::update(double dt)
{
    _t += dt;
    for (ParticleBurst &burst : _effects)
        burst.advance(dt);
    // Removed after advancing, so a burst that finishes this frame is not painted.
    std::erase_if(_effects, [](const ParticleBurst &burst) { return burst.finished(); });
}

void CharacterGame::celebrate()
{
    _effects.push_back(makeConfetti(_size, _random));
}

void CharacterGame::coinBurst(int n)
{
    _effects.push_back(makeCoinBurst(_size, n, _random));
}

CharacterPose CharacterGame::pose() const
{
    return CharacterAnimator::pose(_mood, _t);
}

void CharacterGame::render(QPainter &painter)
{
    // `_backdrop` converts to an engaged optional, so the backdrop is always painted with the
    // scene.
    if (_scene)
        AvatarRenderer(*_scene, _backdrop, &_figureCache, &_backdropCache).paint(painter, _size, pose());
    // Bursts are painted even while there is no scene.
    renderEffects(painter);
}

void CharacterGame::renderEffects(QPainter &painter)
{
    for (const ParticleBurst &burst : _effects) {
        const double opacity = burst.opacity();
        const double p = burst.progress();
        for (const Particle &particle : burst.particles()) {
            const QPointF at = burst.positionOf(particle);
            // Coin bursts draw coins; every other kind draws confetti, turned from radians into
            // degrees.
            if (burst.kind() == ParticleBurst::Kind::coins)
                _sprites.paintCoin(painter, at, opacity);
            else
                _sprites.paintConfetti(painter, at, ParticleBurst::confettiRotation(particle.index, p) * 180.0 / std::numbers::pi,
                                       particle.size, particle.colour, opacity);
        }
    }
}

} // namespace lumora
