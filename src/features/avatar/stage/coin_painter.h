#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRgb>

#include <map>
#include <tuple>
#include <utility>

class QPainter;

namespace lumora {

/// The coin of the burst: a dark gold rim, a gold face and a "§" on it,
/// centred on `centre`, every colour at `opacity`.
void paintCoin(QPainter &painter, QPointF centre, double opacity);

/// The burst's coins and confetti scraps, each drawn once per look and pixel
/// ratio and then only blitted: tens of antialiased fills per frame cost far
/// more than as many small images.
class ParticleSprites {
public:
    /// A coin as `paintCoin` draws it, every colour at `opacity` (to 1/64).
    void paintCoin(QPainter &painter, QPointF centre, double opacity);
    /// A confetti scrap `size` wide and 0.55 of it high, centred on
    /// `centre`, turned by `degrees`, in `colour` at `opacity`.
    void paintConfetti(QPainter &painter, QPointF centre, double degrees, double size, const QColor &colour,
                       double opacity);

private:
    const QImage &coin(double ratio, double opacity);
    const QImage &confetti(double ratio, double size, QRgb colour);

    std::map<std::pair<int, int>, QImage> _coins;
    std::map<std::tuple<int, int, QRgb>, QImage> _confetti;
};

inline constexpr QRgb coinRimColour = 0xFF9A6A10;
inline constexpr QRgb coinFaceColour = 0xFFE2A93B;
inline constexpr double coinRimRadius = 9;
inline constexpr double coinFaceRadius = 7.74;

} // namespace lumora
