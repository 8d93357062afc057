#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <functional>
#include <vector>

namespace lumora {

/// Uniform random numbers in [0, 1).
using RandomSource = std::function<double()>;

/// One flying particle: where it starts moving and how it looks.
struct Particle {
    int index = 0;
    QPointF velocity;
    QColor colour;
    /// Width in pixels (confetti only).
    double size = 0;
};

/// One effect on the stage: particles thrown from one point at the same
/// moment, all living equally long under constant acceleration. It is
/// finished, and removed, when their life ends.
class ParticleBurst {
public:
    enum class Kind { confetti, coins };

    ParticleBurst(Kind kind, QPointF origin, QPointF acceleration, double lifespan, std::vector<Particle> particles);

    Kind kind() const { return _kind; }
    QPointF origin() const { return _origin; }
    const std::vector<Particle> &particles() const { return _particles; }
    double lifespan() const { return _lifespan; }
    double age() const { return _age; }

    void advance(double dt) { _age += dt; }
    bool finished() const { return _age >= _lifespan; }
    /// Share of the life gone by, 0 to 1.
    double progress() const;
    /// Where a particle is now.
    QPointF positionOf(const Particle &particle) const;
    /// Opacity of every particle now: confetti fades to 0.3, coins to 0.5.
    double opacity() const;

    /// Confetti spins as it flies: radians at progress p for particle i.
    static double confettiRotation(int index, double p);

private:
    Kind _kind;
    QPointF _origin;
    QPointF _acceleration;
    double _lifespan;
    double _age = 0;
    std::vector<Particle> _particles;
};

/// 36 scraps of confetti fanned upwards from (W / 2, 0.35 H) for 1.6 s.
ParticleBurst makeConfetti(QSizeF viewport, const RandomSource &random);

/// `coinBurstCount(n)` coins thrown up from (W / 2, 0.55 H) for 1.2 s.
ParticleBurst makeCoinBurst(QSizeF viewport, int n, const RandomSource &random);

/// The number of coins a burst of `n` shows: at least 3, at most 16.
int coinBurstCount(int n);

} // namespace lumora
