/*
 * Lays a list of pictures out row by row in a grid with a fixed number of columns. Each picture is
 * scaled into an equal cell and framed with a thin border on a light fill.
 */
#include "avatar_sheet.h"

#include <QPainter>

namespace lumora::avatars {

QImage AvatarSheet::compose(const QList<QImage> &pictures, int columns, int cellWidth)
{
    // An empty list, zero columns or zero cell width returns a null QImage rather than a
    // zero-sized sheet.
    if (pictures.isEmpty() || columns < 1 || cellWidth < 1)
        return {};
    const QSize picture = pictures.first().size();
    // Cell height keeps the first picture's aspect ratio. A 1000×1500 picture at cellWidth 200
    // gives 300. The max avoids dividing by a zero width.
    const int cellHeight = cellWidth * picture.height() / std::max(1, picture.width());
    const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
    QImage sheet(columns * cellWidth, rows * cellHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xF6, 0xF1, 0xE7));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QRect cell(static_cast<int>(i % columns) * cellWidth, static_cast<int>(i / columns) * cellHeight, cellWidth, cellHeight);
        painter.setPen(QColor(0xE2, 0xDA, 0xCB));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.drawImage(cell, pictures[i]);
    }
    return sheet;
}

} // namespace lumora::avatars
