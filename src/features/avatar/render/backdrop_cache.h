#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>

class QPainter;

namespace lumora {

/// The stage backdrop rendered once per size, colour and pixel density, then
/// copied onto every frame: the gradient and the floor never move, and a
/// plain copy costs far less than filling the gradient each frame.
class BackdropCache {
public:
    void paint(QPainter &painter, QSizeF size, QColor colour);

private:
    QImage _image;
    QSizeF _size;
    QRgb _colour = 0;
};

} // namespace lumora
