/*
 * Exposes the shop's shared texts, colours and frame looks to QML as a singleton, and registers
 * PortraitFrameLook as a QML value type.
 */
#pragma once

#include "shop_widgets.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace lumora {

/// The shop's shared texts, colours and frame looks for QML.
class ShopWidgets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Grouped digits with U+00A0; the caller writes any sign.
    Q_INVOKABLE QString formatCoins(qint64 amount) const;
    Q_INVOKABLE QString coinAmountText(qint64 amount) const;
    Q_INVOKABLE QString pricePlateText(qint64 price) const;
    Q_INVOKABLE QString pricePlateLabel(qint64 price) const;
    Q_INVOKABLE QColor priceColor(bool dark, const lumora::FeedbackColors &feedback) const;
    Q_INVOKABLE QColor missingCoinsColor(bool dark, const lumora::FeedbackColors &feedback) const;
    // Returns a gadget value that QML reads by its properties, through the value type registered
    // below.
    Q_INVOKABLE lumora::PortraitFrameLook frameLook(bool selected, bool highlighted, bool flagStripes,
                                                    const lumora::ColorScheme &colors,
                                                    const lumora::FeedbackColors &feedback) const;
    Q_INVOKABLE qreal frameHeight(qreal width, qreal heightFactor) const;
    Q_INVOKABLE qreal frameChildTop(qreal width) const;
};

// Carries only registration macros: QML_FOREIGN attaches them to PortraitFrameLook, which QML then
// knows as the value type portraitFrameLook.
struct PortraitFrameLookForeign {
    Q_GADGET
    QML_FOREIGN(lumora::PortraitFrameLook)
    QML_VALUE_TYPE(portraitFrameLook)
};

} // namespace lumora
