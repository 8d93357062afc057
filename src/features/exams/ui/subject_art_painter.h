#pragma once

#include "features/exams/domain/subject_style.h"

#include <QSizeF>

class QPainter;

namespace lumora {

/// Paints a subject's cover at `size`: background, the mark on the bottom
/// left and the motif anchored at the right edge, clipped to the picture.
void paintSubjectArt(QPainter &painter, QSizeF size, const SubjectStyle &style);

} // namespace lumora
