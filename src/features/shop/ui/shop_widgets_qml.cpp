/*
 * Implements the QML singleton by forwarding each call to the matching free function.
 */
#include "shop_widgets_qml.h"

#include "core/design/format.h"

namespace lumora {

// The lumora:: qualification is needed because the unqualified name would find this member
// function itself.
QString ShopWidgets::formatCoins(qint64 amount) const { return lumora::formatCoins(amount); }
QString ShopWidgets::coinAmountText(qint64 amount) const { return lumora::coinAmountText(amount); }
QString ShopWidgets::pricePlateText(qint64 price) const { return lumora::pricePlateText(price); }
QString ShopWidgets::pricePlateLabel(qint64 price) const { return lumora::pricePlateLabel(price); }

QColor ShopWidgets::priceColor(bool dark, const FeedbackColors &feedback) const {
    return lumora::priceColor(dark, feedback);
}

QColor ShopWidgets::missingCoinsColor(bool dark, const FeedbackColors &feedback) const {
    return lumora::missingCoinsColor(dark, feedback);
}

PortraitFrameLook ShopWidgets::frameLook(bool selected, bool highlighted, bool flagStripes,
                                         const ColorScheme &colors, const FeedbackColors &feedback) const {
    return portraitFrameLook(selected, highlighted, flagStripes, colors, feedback);
}

// Only the height of the geometry is returned; width 100 with factor 1.5 gives 150.
qreal ShopWidgets::frameHeight(qreal width, qreal heightFactor) const {
    return portraitFrameGeometry(width, heightFactor).height;
}

// childTop depends only on width, so any heightFactor would do, and 1 is passed.
qreal ShopWidgets::frameChildTop(qreal width) const { return portraitFrameGeometry(width, 1).childTop; }

} // namespace lumora
