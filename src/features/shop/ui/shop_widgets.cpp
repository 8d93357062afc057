/*
 * Computes the shop's shared values: frame geometry and look, price colours and coin texts, each a
 * pure function of its arguments.
 */
#include "shop_widgets.h"

#include "core/design/format.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

PortraitFrameGeometry portraitFrameGeometry(qreal width, qreal heightFactor) {
    // A negative width is treated as 0, which makes every size 0.
    const qreal w = std::max<qreal>(0, width);
    // Width 200 with heightFactor 1.4 gives height 280, corner radius 100 and childTop 14.
    return {w, w * heightFactor, w / 2, w * 0.07};
}

PortraitFrameLook portraitFrameLook(bool selected, bool highlighted, bool flagStripes, const ColorScheme &colors,
                                    const FeedbackColors &feedback) {
    PortraitFrameLook look;
    look.borderWidth = selected ? 2 : 1;
    look.borderColor = selected ? colors.primary : colors.onSurface;
    // An invalid surfaceContainerHigh falls back to surface.
    look.fillColor = colors.surfaceContainerHigh.isValid() ? colors.surfaceContainerHigh : colors.surface;
    // Checked before highlighted, so a frame with both gets the flag bands; with neither, banded
    // stays false and only the fill applies.
    if (flagStripes) {
        look.banded = true;
        look.bandColor = QColor::fromRgba(flagRed);
        look.middleColor = QColor(Qt::white);
    } else if (highlighted) {
        look.banded = true;
        look.bandColor = feedback.highlight;
        look.middleColor = colors.surface;
    }
    return look;
}

QColor priceColor(bool dark, const FeedbackColors &feedback) {
    return dark ? feedback.coinText : QColor::fromRgba(lightPriceRed);
}

QColor missingCoinsColor(bool dark, const FeedbackColors &feedback) {
    return dark ? feedback.wrong : QColor::fromRgba(lightPriceRed);
}

QString coinAmountText(qint64 amount) {
    return formatCoins(amount) + u" §"_s;
}

QString pricePlateText(qint64 price) {
    return coinAmountText(price);
}

QString pricePlateLabel(qint64 price) {
    return QString::number(price) + u" RovirezadoDorid"_s;
}

} // namespace lumora
