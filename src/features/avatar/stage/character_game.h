#pragma once

#include "features/avatar/domain/character_mood.h"
#include "features/avatar/domain/character_pose.h"
#include "features/avatar/render/avatar_scene.h"
#include "features/avatar/render/backdrop_cache.h"
#include "features/avatar/render/figure_cache.h"
#include "features/avatar/stage/coin_painter.h"
#include "features/avatar/stage/particle_burst.h"

#include <QColor>
#include <QSizeF>

#include <optional>
#include <vector>

class QPainter;

namespace lumora {

/// The stage's world, advanced by frame time: the avatar moving in its mood
/// over the backdrop, and the confetti and coin bursts flying in front of
/// it. Nothing here knows about windows or clocks, so a test steps it frame
/// by frame.
class CharacterGame {
public:
    /// `random` draws the bursts' numbers; none gives an unseeded source of
    /// this game's own.
    explicit CharacterGame(CharacterMood mood, RandomSource random = {});

    CharacterMood mood() const { return _mood; }
    /// Takes a different mood and starts its motion over; the same mood
    /// again changes nothing.
    void setMood(CharacterMood mood);
    /// Seconds since the mood was last changed.
    double elapsed() const { return _t; }

    void setScene(std::optional<AvatarScene> scene) { _scene = std::move(scene); }
    const std::optional<AvatarScene> &scene() const { return _scene; }
    void setBackdropColor(QColor colour) { _backdrop = colour; }
    QColor backdropColor() const { return _backdrop; }
    /// The viewport; bursts start at points relative to it.
    void setSize(QSizeF size) { _size = size; }
    QSizeF size() const { return _size; }
    void setRandomSource(RandomSource random);

    /// One frame of `dt` seconds: the pose moves on, the bursts fly, and
    /// bursts whose particles have died are removed.
    void update(double dt);

    void celebrate();
    void coinBurst(int n);
    const std::vector<ParticleBurst> &effects() const { return _effects; }
    void clearEffects() { _effects.clear(); }

    CharacterPose pose() const;
    /// The avatar (nothing while the scene is missing), then the bursts.
    void render(QPainter &painter);

private:
    void renderEffects(QPainter &painter);

    CharacterMood _mood;
    double _t = 0;
    std::optional<AvatarScene> _scene;
    QColor _backdrop;
    QSizeF _size;
    RandomSource _random;
    std::vector<ParticleBurst> _effects;
    FigureCache _figureCache;
    BackdropCache _backdropCache;
    ParticleSprites _sprites;
};

} // namespace lumora
