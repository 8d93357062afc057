#pragma once

#include "core/design/theme/text_style.h"
#include "core/design/theme/type_scale.h"

#include <QMetaType>

namespace lumora {

/// Sizes, paddings, line widths and the few derived text styles of the
/// shared controls, plus the layout breakpoint and the theme animation's
/// duration. The same in both variants. Corners are square throughout, so
/// there is one radius: zero.
class ComponentMetrics {
    Q_GADGET
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth)
    Q_PROPERTY(qreal focusedOutlineWidth MEMBER focusedOutlineWidth)
    Q_PROPERTY(qreal cornerRadius MEMBER cornerRadius)
    Q_PROPERTY(qreal buttonMinWidth MEMBER buttonMinWidth)
    Q_PROPERTY(qreal buttonMinHeight MEMBER buttonMinHeight)
    Q_PROPERTY(qreal buttonPaddingHorizontal MEMBER buttonPaddingHorizontal)
    Q_PROPERTY(qreal buttonPaddingVertical MEMBER buttonPaddingVertical)
    Q_PROPERTY(lumora::TextStyle buttonLabel MEMBER buttonLabel)
    Q_PROPERTY(qreal textButtonMinSize MEMBER textButtonMinSize)
    Q_PROPERTY(qreal iconButtonMinSize MEMBER iconButtonMinSize)
    Q_PROPERTY(qreal textFieldPaddingHorizontal MEMBER textFieldPaddingHorizontal)
    Q_PROPERTY(qreal textFieldPaddingVertical MEMBER textFieldPaddingVertical)
    Q_PROPERTY(qreal listTilePaddingHorizontal MEMBER listTilePaddingHorizontal)
    Q_PROPERTY(qreal listTilePaddingVertical MEMBER listTilePaddingVertical)
    Q_PROPERTY(qreal listTileMinVerticalPadding MEMBER listTileMinVerticalPadding)
    Q_PROPERTY(qreal dividerThickness MEMBER dividerThickness)
    Q_PROPERTY(lumora::TextStyle appBarTitle MEMBER appBarTitle)
    Q_PROPERTY(int navigationLabelWeightSelected MEMBER navigationLabelWeightSelected)
    Q_PROPERTY(int navigationBarLabelWeight MEMBER navigationBarLabelWeight)
    Q_PROPERTY(qreal wideBreakpoint MEMBER wideBreakpoint)
    Q_PROPERTY(int animationDuration MEMBER animationDuration)
    Q_PROPERTY(qreal hoverOpacity MEMBER hoverOpacity)
    Q_PROPERTY(qreal pressedOpacity MEMBER pressedOpacity)
    Q_PROPERTY(qreal disabledContentOpacity MEMBER disabledContentOpacity)
    Q_PROPERTY(qreal disabledContainerOpacity MEMBER disabledContainerOpacity)
    Q_PROPERTY(qreal chipMinHeight MEMBER chipMinHeight)
    Q_PROPERTY(qreal chipPaddingHorizontal MEMBER chipPaddingHorizontal)
    Q_PROPERTY(qreal spacing MEMBER spacing)

public:
    /// The metrics with the text styles taken from the interface scale.
    static ComponentMetrics standard();

    qreal borderWidth = 2;
    qreal focusedOutlineWidth = 3;
    qreal cornerRadius = 0;
    qreal buttonMinWidth = 64;
    qreal buttonMinHeight = 56;
    qreal buttonPaddingHorizontal = 24;
    qreal buttonPaddingVertical = 12;
    /// labelLarge at 16.5, weight 700; filled and outlined buttons alike.
    TextStyle buttonLabel;
    qreal textButtonMinSize = 48;
    qreal iconButtonMinSize = 48;
    qreal textFieldPaddingHorizontal = 16;
    qreal textFieldPaddingVertical = 12;
    qreal listTilePaddingHorizontal = 16;
    qreal listTilePaddingVertical = 0;
    qreal listTileMinVerticalPadding = 12;
    qreal dividerThickness = 1;
    /// titleLarge at 20.
    TextStyle appBarTitle;
    /// Weight of a selected destination's label, in the rail and the bar.
    int navigationLabelWeightSelected = 700;
    /// Weight of an unselected label in the bottom navigation bar; the rail
    /// keeps labelMedium's own weight.
    int navigationBarLabelWeight = 500;
    /// A window at least this many logical pixels wide is wide.
    qreal wideBreakpoint = 840;
    /// Milliseconds of every colour change that follows the theme.
    int animationDuration = 200;
    /// Opacity of the content colour laid over a control under the pointer,
    /// and while it is pressed.
    qreal hoverOpacity = 0.08;
    qreal pressedOpacity = 0.12;
    /// A disabled control shows its content, and its fill, in onSurface at these opacities.
    qreal disabledContentOpacity = 0.38;
    qreal disabledContainerOpacity = 0.12;
    /// Chips: at least this tall, with this padding on either side of their content.
    qreal chipMinHeight = 40;
    qreal chipPaddingHorizontal = 12;
    /// The gap between an icon and its label, and between neighbouring controls.
    qreal spacing = 8;
};

} // namespace lumora

Q_DECLARE_METATYPE(lumora::ComponentMetrics)
