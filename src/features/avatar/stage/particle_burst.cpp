/*
 * Throws particles from one point and computes where each one is from the burst's age alone:
 * position = origin + v·t + a·t²/2. Nothing is integrated step by step, so a frame's length never
 * builds up error. The two factories draw random numbers for each particle, build the particles
 * and hand them to the constructor. The caller then advances the age and asks for progress,
 * positions and opacity.
 */
#include "features/avatar/stage/particle_burst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lumora {

namespace {
constexpr double pi = std::numbers::pi;

// Angles are in radians in Qt's painting coordinates, where y grows downwards. So −π/2 points
// straight up, and the positive y acceleration used by the factories pulls particles down.
QPointF polar(double angle, double speed)
{
    return QPointF(speed * std::cos(angle), speed * std::sin(angle));
}
} // namespace

ParticleBurst::ParticleBurst(Kind kind, QPointF origin, QPointF acceleration, double lifespan,
                             std::vector<Particle> particles)
    : _kind(kind), _origin(origin), _acceleration(acceleration), _lifespan(lifespan), _particles(std::move(particles))
{
}

double ParticleBurst::progress() const
{
    // For example, at age 0.8 of a 1.6 s life the progress is 0.5. Ages past the lifespan stay at
    // 1.
    return std::clamp(_age / _lifespan, 0.0, 1.0);
}

QPointF ParticleBurst::positionOf(const Particle &particle) const
{
    // Time is capped at the lifespan, so a finished burst that has not been removed yet holds its
    // last positions instead of falling on.
    const double t = std::min(_age, _lifespan);
    return _origin + particle.velocity * t + _acceleration * (0.5 * t * t);
}

double ParticleBurst::opacity() const
{
    // Halfway through its life, confetti is at 0.65 and coins are at 0.75.
    return _kind == Kind::confetti ? 1 - 0.7 * progress() : 1 - 0.5 * progress();
}

double ParticleBurst::confettiRotation(int index, double p)
{
    // A scrap turns 8 radians over its whole life. Its index offsets the angle, so neighbouring
    // scraps do not spin in step.
    return 8 * p + index;
}

ParticleBurst makeConfetti(QSizeF viewport, const RandomSource &random)
{
    static constexpr std::array<QRgb, 4> colours{0xFFBA0C2F, 0xFFE2A93B, 0xFFFFFFFF, 0xFF8E0A24};
    std::vector<Particle> particles;
    particles.reserve(36);
    for (int i = 0; i < 36; ++i) {
        // Three draws per particle, always in this order. A scripted random source therefore
        // decides the scraps predictably.
        const double r1 = random();
        const double r2 = random();
        const double r3 = random();
        Particle p;
        p.index = i;
        // The four colours repeat by index: scraps 0, 4, 8 and so on share the first one.
        p.colour = QColor::fromRgba(colours[static_cast<std::size_t>(i % 4)]);
        // Since r3 lies in [0, 1), each scrap is at least 4 px and less than 8 px wide.
        p.size = 4 + 4 * r3;
        // A fan of ±0.55π about straight up.
        p.velocity = polar((r1 - 0.5) * 1.1 * pi - pi / 2, 140 + 160 * r2);
        particles.push_back(p);
    }
    // The confetti starts at the horizontal centre, 35% of the way down the viewport, and falls
    // back under 380 px/s².
    return ParticleBurst(ParticleBurst::Kind::confetti, QPointF(viewport.width() / 2, 0.35 * viewport.height()),
                         QPointF(0, 380), 1.6, std::move(particles));
}

int coinBurstCount(int n)
{
    return std::clamp(n, 3, 16);
}

ParticleBurst makeCoinBurst(QSizeF viewport, int n, const RandomSource &random)
{
    // The count is clamped: a request for 0 coins still throws 3, and one for 50 throws 16.
    const int count = coinBurstCount(n);
    std::vector<Particle> particles;
    particles.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double r1 = random();
        const double r2 = random();
        Particle p;
        p.index = i;
        // The spread is ±0.8 rad about straight up, narrower than the confetti's fan. Speeds run
        // from 160 up to, but not including, 240.
        p.velocity = polar((r1 - 0.5) * 1.6 - pi / 2, 160 + 80 * r2);
        particles.push_back(p);
    }
    return ParticleBurst(ParticleBurst::Kind::coins, QPointF(viewport.width() / 2, 0.55 * viewport.height()),
                         QPointF(0, 260), 1.2, std::move(particles));
}

} // namespace lumora
