#pragma once

#include "figure_look.h"
#include "rig.h"

#include <QPainter>

namespace lumora::avatars {

/// What every drawing step of a figure needs.
struct Layer {
    QPainter &p;
    const FigureLook &s;
    const Rig &r;
};

// clothing_painter.cpp
void paintBottoms(const Layer &layer);
void paintTorso(const Layer &layer);
void paintPattern(const Layer &layer, const QPainterPath &shape, Pattern pattern, const QColor &accent);
QColor sleeveColour(const FigureLook &look);

// figure_painter.cpp
QPointF handPoint(const Layer &layer, int side);
void paintArm(const Layer &layer, int side);
void paintHand(const Layer &layer, int side);

// head_painter.cpp
void paintHairBack(const Layer &layer);
void paintNeck(const Layer &layer);
void paintNeckwear(const Layer &layer);
void paintHead(const Layer &layer);

// props_*.cpp
/// Props behind the whole figure (bicycle, chair, scooter, backpack body).
void paintBackProp(const Layer &layer);
/// Straps, shoulder bags and books clamped under an arm: over the torso, under the arms.
void paintTorsoProps(const Layer &layer);
void paintFrontProp(const Layer &layer);
void paintHeldProp(const Layer &layer, int side);
/// Where a two-handed prop is held by the hand on side.
QPointF frontGrip(const Layer &layer, int side);

// Single props, drawn around a point in design units.
void paintHandheld(QPainter &p, Prop prop, QPointF at, int side, const FigureLook &look, const Rig &rig);
void paintCarried(QPainter &p, Prop prop, QPointF at, int side, const FigureLook &look, const Rig &rig);
void paintShoulderBag(const Layer &layer, int side);
void paintBook(QPainter &p, const QRectF &cover, const QColor &colour, const QString &label, bool tabs);

} // namespace lumora::avatars
