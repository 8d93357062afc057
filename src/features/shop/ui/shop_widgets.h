#pragma once

#include "core/design/theme/color_scheme.h"
#include "core/design/theme/feedback_colors.h"

#include <QColor>
#include <QMetaType>
#include <QString>

// The shared pieces of the shop's pages: coin texts, the colours of prices
// and the look of the arched portrait frame, as plain values a test reads.
namespace lumora {

/// How a portrait frame is drawn: its border, and either three horizontal
/// bands (band, middle, band) or one plain fill.
struct PortraitFrameLook {
    Q_GADGET
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth)
    Q_PROPERTY(QColor borderColor MEMBER borderColor)
    Q_PROPERTY(bool banded MEMBER banded)
    Q_PROPERTY(QColor bandColor MEMBER bandColor)
    Q_PROPERTY(QColor middleColor MEMBER middleColor)
    Q_PROPERTY(QColor fillColor MEMBER fillColor)
public:
    qreal borderWidth = 1;
    QColor borderColor;
    bool banded = false;
    QColor bandColor;
    QColor middleColor;
    /// The plain fill, used when not banded.
    QColor fillColor;

    friend bool operator==(const PortraitFrameLook &, const PortraitFrameLook &) = default;
};

/// The sizes of a frame `width` wide: its height, the radius of the two
/// rounded top corners and where the picture starts below the top edge.
struct PortraitFrameGeometry {
    qreal width = 0;
    qreal height = 0;
    qreal cornerRadius = 0;
    qreal childTop = 0;
};

/// The red of the flag stripes.
inline constexpr QRgb flagRed = 0xFFBA0C2F;
/// Prices and missing amounts in the light theme.
inline constexpr QRgb lightPriceRed = 0xFF8E0A24;

PortraitFrameGeometry portraitFrameGeometry(qreal width, qreal heightFactor);

/// The flag stripes win over the highlight; a selected frame has the wider
/// border in the primary colour.
PortraitFrameLook portraitFrameLook(bool selected, bool highlighted, bool flagStripes, const ColorScheme &colors,
                                    const FeedbackColors &feedback);

/// The colour of a price: the light theme's red, the coin text in the dark theme.
QColor priceColor(bool dark, const FeedbackColors &feedback);
/// The colour of coins still missing: the light theme's red, the wrong-answer
/// colour in the dark theme.
QColor missingCoinsColor(bool dark, const FeedbackColors &feedback);

/// "1 500 §": a visible coin amount, digits grouped.
QString coinAmountText(qint64 amount);
/// What the price plate shows: the grouped price and " §".
QString pricePlateText(qint64 price);
/// What the price plate says: "1500 RovirezadoDorid", plain digits.
QString pricePlateLabel(qint64 price);

} // namespace lumora

Q_DECLARE_METATYPE(lumora::PortraitFrameLook)
