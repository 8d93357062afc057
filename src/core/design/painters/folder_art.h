#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace lumora {

/// One stage dot on the folder's front: filled in brand red once stamped,
/// an outlined circle until then.
struct FolderDot {
    QPointF centre;
    qreal radius = 0;
    bool stamped = false;

    friend bool operator==(const FolderDot &, const FolderDot &) = default;
};

/// A rounded rectangle of the folder picture.
struct RoundedBox {
    QRectF rect;
    qreal radius = 0;
};

/// The case-file folder for one painted size: back panel and tab, a sheet of
/// paper, the front panel with its "§ AKT" label plate and one dot per stage.
struct FolderGeometry {
    qreal width = 0;
    qreal height = 0;
    RoundedBox back;
    RoundedBox tab;
    RoundedBox sheet;
    RoundedBox front;
    RoundedBox plate;
    qreal labelSize = 0;
    QList<FolderDot> dots;
};

/// Dots spread evenly from 20 % to 80 % of the width; a folder of zero or
/// one stage shows one dot in the middle. Negative counts count as zero.
QList<FolderDot> folderDots(qreal width, qreal height, int stamped, int total);

FolderGeometry folderGeometry(qreal width, qreal height, int stamped, int total);

void paintFolder(QPainter &painter, const FolderGeometry &folder);

} // namespace lumora
