#pragma once

#include "features/avatar/domain/character_pose.h"
#include "features/avatar/render/avatar_scene.h"

#include <QColor>
#include <QSizeF>

#include <optional>

class QPainter;

namespace lumora {

class BackdropCache;
class FigureCache;

/// Paints one avatar scene in one pose into the rectangle (0, 0, size) of
/// any paint device: the optional backdrop, the ground shadow, the figure
/// moved about its feet, and the mood overlays moving with it. Made for one
/// paint call.
class AvatarRenderer {
public:
    /// The caches, when given, keep work from one frame to the next.
    AvatarRenderer(const AvatarScene &scene, std::optional<QColor> backdrop, FigureCache *figureCache = nullptr,
                   BackdropCache *backdropCache = nullptr);

    void paint(QPainter &painter, QSizeF size, const CharacterPose &pose) const;

    /// The stage backdrop alone: a faint red-tinted gradient and a floor
    /// under the figure. Also what a view shows while its picture loads.
    static void paintBackdrop(QPainter &painter, QSizeF size, QColor colour);

    static constexpr QRgb shadowColour = 0x26000000;
    static constexpr QRgb backdropTint = 0xFFBA0C2F;

private:
    AvatarScene _scene;
    std::optional<QColor> _backdrop;
    FigureCache *_figureCache;
    BackdropCache *_backdropCache;
};

} // namespace lumora
