#pragma once

#include "figure_look.h"

#include <QImage>

class QPainter;

namespace lumora {
struct AvatarArt;
}

namespace lumora::avatars {

struct Rig;

/// Draws a figure from its description onto the avatar design canvas, standing
/// where the catalogue's anchor and neck line put it.
class FigurePainter {
public:
    static constexpr int canvasWidth = 860;
    static constexpr int canvasHeight = 1254;
    static constexpr double feetY = 1228.0;

    /// The full picture: transparent background, premultiplied ARGB.
    static QImage render(const FigureLook &look, const AvatarArt &art);
    /// The figure alone, layer by layer, onto an antialiased painter.
    static void paint(QPainter &painter, const FigureLook &look, const Rig &rig);
};

} // namespace lumora::avatars
