#pragma once

#include <QPointF>

class QPainter;

namespace lumora {

/// The mood overlays, drawn relative to the overlay origin in design units
/// multiplied by the fit scale `s`, at phase `p` (0 to 1).
namespace moodOverlays {

inline constexpr unsigned lightRed = 0xFFBA0C2F;
inline constexpr unsigned gold = 0xFFE2A93B;
inline constexpr unsigned darkGold = 0xFF9A6A10;
inline constexpr unsigned ink = 0xFF1A1714;
inline constexpr unsigned unlitDot = 0xFFD8D2C6;

/// Whether dot `i` (0 to 2) of the thought bubble is lit: they light one by one.
bool thoughtDotLit(int i, double p);
/// Size of sparkle `i` (0 to 3) in design units; they pulse a quarter cycle apart.
double sparkleSize(int i, double p);
QPointF sparkleCentre(int i);
/// Outer radius of the star in design units.
double starRadius(double p);
/// Centre of the heart in design units; it rises as the phase runs.
QPointF heartCentre(double p);
double heartOpacity(double p);

void paintThoughtBubble(QPainter &painter, QPointF origin, double s, double p);
void paintSparkles(QPainter &painter, QPointF origin, double s, double p);
void paintStar(QPainter &painter, QPointF origin, double s, double p);
void paintHeart(QPainter &painter, QPointF origin, double s, double p);

} // namespace moodOverlays
} // namespace lumora
