#pragma once

#include <QPointF>
#include <QRgb>

class QPainter;

namespace lumora {

/// The coin of the burst: a dark gold rim, a gold face and a "§" on it,
/// centred on `centre`, every colour at `opacity`.
void paintCoin(QPainter &painter, QPointF centre, double opacity);

inline constexpr QRgb coinRimColour = 0xFF9A6A10;
inline constexpr QRgb coinFaceColour = 0xFFE2A93B;
inline constexpr double coinRimRadius = 9;
inline constexpr double coinFaceRadius = 7.74;

} // namespace lumora
