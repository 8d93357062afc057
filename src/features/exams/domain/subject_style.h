#pragma once

#include <QColor>
#include <QString>

namespace lumora {

/// The motif at the right of a subject's cover picture.
enum class SubjectMotif { scales, columns, paragraph };

/// The look of a subject's generated cover, derived from its area id and
/// label alone so every area of any catalog gets a stable picture.
struct SubjectStyle {
    QColor background;
    QColor mark;
    QString markText;
    SubjectMotif motif = SubjectMotif::paragraph;

    static SubjectStyle of(const QString &areaId, const QString &label);

    friend bool operator==(const SubjectStyle &, const SubjectStyle &) = default;
};

/// The mark text of an area without a fixed style: the label's last word in
/// capitals, at most four characters.
QString subjectInitials(const QString &label);

/// The mark's font size in pixels at picture height `height`.
qreal subjectMarkFontSize(const QString &markText, qreal height);

} // namespace lumora
