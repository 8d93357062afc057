/*
 * Paints a subject's cover as a QML item: the area id and label are turned into a SubjectStyle,
 * and a repaint is requested only when that style's background, mark text or motif changes, while
 * the drawing itself goes to paintSubjectArt.
 */
#include "subject_art.h"

#include "subject_art_painter.h"

#include <QPainter>

namespace lumora {

// Starts with the style of an empty id and label, so paint has a style before either property is
// set.
SubjectArt::SubjectArt(QQuickItem *parent) : QQuickPaintedItem(parent), _style(SubjectStyle::of({}, {})) {
    setClip(true);
    setAntialiasing(true);
}

void SubjectArt::setAreaId(const QString &id) {
    if (id == _areaId)
        return;
    _areaId = id;
    restyle();
}

void SubjectArt::setAreaLabel(const QString &label) {
    if (label == _areaLabel)
        return;
    _areaLabel = label;
    restyle();
}

void SubjectArt::restyle() {
    const SubjectStyle next = SubjectStyle::of(_areaId, _areaLabel);
    // areaChanged fires on every accepted property change, even when the picture stays the same.
    emit areaChanged();
    // Only what the picture shows triggers a repaint.
    if (next.background == _style.background && next.markText == _style.markText && next.motif == _style.motif)
        return;
    _style = next;
    update();
}

void SubjectArt::paint(QPainter *painter) { paintSubjectArt(*painter, size(), _style); }

} // namespace lumora
