/*
 * A Qt Quick item that paints the folder through folderGeometry and paintFolder, keeping the two
 * stage counts as properties.
 */
#include "folder_painter.h"

#include "core/design/painters/folder_art.h"

namespace lumora {

FolderPainter::FolderPainter(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

// The geometry is rebuilt from the current size and counts on each paint; the counts are passed on
// unchecked.
void FolderPainter::paint(QPainter *painter) {
    paintFolder(*painter, folderGeometry(width(), height(), _stamped, _total));
}

void FolderPainter::setStamped(int stamped) {
    if (stamped == _stamped)
        return;
    _stamped = stamped;
    emit stampedChanged();
    update();
}

void FolderPainter::setTotal(int total) {
    if (total == _total)
        return;
    _total = total;
    emit totalChanged();
    update();
}

} // namespace lumora
