#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace lumora {

/// One text style of a type scale: face, size in logical pixels, weight on
/// the 100..900 scale, letter spacing in pixels and line height as a
/// multiple of the size. Colour is not part of it: every style is set in
/// the scheme's onSurface unless a caller chooses otherwise, and the scheme
/// changes while the styles stay.
class TextStyle {
    Q_GADGET
    Q_PROPERTY(QString family MEMBER family)
    Q_PROPERTY(QStringList fallbacks MEMBER fallbacks)
    Q_PROPERTY(QStringList families READ families)
    Q_PROPERTY(qreal pixelSize MEMBER pixelSize)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(qreal letterSpacing MEMBER letterSpacing)
    Q_PROPERTY(qreal height MEMBER height)
    Q_PROPERTY(qreal lineHeight READ lineHeight)

public:
    /// The family followed by its fallbacks, the form a font's family list takes.
    QStringList families() const;
    /// The line height in pixels (size × height), for a fixed-height text line.
    qreal lineHeight() const { return pixelSize * height; }

    [[nodiscard]] TextStyle withSize(qreal size) const;
    [[nodiscard]] TextStyle withWeight(int value) const;

    friend bool operator==(const TextStyle &, const TextStyle &) = default;

    QString family;
    QStringList fallbacks;
    qreal pixelSize = 14;
    int weight = 400;
    qreal letterSpacing = 0;
    qreal height = 1.0;
};

} // namespace lumora

Q_DECLARE_METATYPE(lumora::TextStyle)
