#pragma once

#include <QImage>
#include <QSize>

namespace lumora {

/// A reduced copy of a large picture for the size it is drawn at. Drawing a
/// full-size picture straight into a small area samples only a few of its
/// pixels and looks jagged; reducing it once with area averaging and drawing
/// that bilinearly keeps edges smooth and costs far less per frame. The copy
/// is made again only when the picture or the size changes.
class FigureCache {
public:
    /// The picture to draw for `deviceSize` device pixels: the picture itself
    /// when it is not much larger, otherwise the reduced copy.
    const QImage &figureFor(const QImage &picture, QSize deviceSize);

private:
    qint64 _key = 0;
    QSize _size;
    QImage _reduced;
};

} // namespace lumora
