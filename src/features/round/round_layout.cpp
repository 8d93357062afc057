/*
 * Exposes the round page's layout rules from RoundViews to QML as static invokables; each one
 * forwards its arguments unchanged.
 */
#include "round_layout.h"

#include "round_views.h"

namespace lumora {

bool RoundLayout::segmentsFit(int itemCount, double windowWidth) { return RoundViews::segmentsFit(itemCount, windowWidth); }

double RoundLayout::stripHeight(double textScale, double labelLargeSize) {
    return RoundViews::stripHeight(textScale, labelLargeSize);
}

bool RoundLayout::verdictWide(double width, double textScale) { return RoundViews::verdictWide(width, textScale); }

bool RoundLayout::toggleAboveButton(double textScale) { return RoundViews::toggleAboveButton(textScale); }

} // namespace lumora
