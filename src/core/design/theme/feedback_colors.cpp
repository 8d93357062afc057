/*
 * Defines the two constant feedback palettes and the operations on them. light() and dark() fill
 * all fourteen fields with fixed colours. lerp blends one set towards another, either directly or
 * through a QVariant coming from QML. colors() lists the fourteen in declared order, and
 * operator== delegates to sameColorGadget.
 */
#include "core/design/theme/feedback_colors.h"

#include "core/design/theme/color_lerp.h"

namespace lumora {

FeedbackColors FeedbackColors::light() {
    FeedbackColors f;
    f.correct = QColor::fromRgba(0xFF1B7A4B);
    f.correctContainer = QColor::fromRgba(0xFFE6F4EC);
    f.wrong = QColor::fromRgba(0xFFA4461A);
    f.wrongContainer = QColor::fromRgba(0xFFFCEDE4);
    f.partial = QColor::fromRgba(0xFF7A5B00);
    f.partialContainer = QColor::fromRgba(0xFFFFF5D6);
    f.info = QColor::fromRgba(0xFF1F5E8C);
    f.infoContainer = QColor::fromRgba(0xFFE5F0F8);
    f.gold = QColor::fromRgba(0xFFE2A93B);
    f.paper = QColor::fromRgba(0xFFF2EEE6);
    f.highlight = QColor::fromRgba(0xFFF3DCE1);
    f.coinText = QColor::fromRgba(0xFF6E5214);
    f.coinBorder = QColor::fromRgba(0xFF8C6A1C);
    f.coinFill = QColor::fromRgba(0xFFFFF8E6);
    return f;
}

FeedbackColors FeedbackColors::dark() {
    FeedbackColors f;
    f.correct = QColor::fromRgba(0xFF8FD4A9);
    f.correctContainer = QColor::fromRgba(0xFF1C3A2B);
    f.wrong = QColor::fromRgba(0xFFF08A5D);
    f.wrongContainer = QColor::fromRgba(0xFF41281D);
    f.partial = QColor::fromRgba(0xFFE2BC4A);
    f.partialContainer = QColor::fromRgba(0xFF3A3218);
    f.info = QColor::fromRgba(0xFF7DB7E3);
    f.infoContainer = QColor::fromRgba(0xFF1D2F3D);
    // gold and coinBorder hold the same value in light() and dark(), so these two do not change
    // between variants.
    f.gold = QColor::fromRgba(0xFFE2A93B);
    f.paper = QColor::fromRgba(0xFF2A261F);
    f.highlight = QColor::fromRgba(0xFF4A1420);
    f.coinText = QColor::fromRgba(0xFFE9C46A);
    f.coinBorder = QColor::fromRgba(0xFF8C6A1C);
    f.coinFill = QColor::fromRgba(0xFF2E2614);
    return f;
}

FeedbackColors FeedbackColors::lerp(const FeedbackColors &other, double t) const {
    return lerpColorGadget(*this, other, t);
}

FeedbackColors FeedbackColors::lerp(const QVariant &other, double t) const {
    // A QVariant holding any other type, or none at all, fails this metaType check, so the result
    // is this set unchanged instead of a converted value.
    if (other.metaType() != QMetaType::fromType<FeedbackColors>())
        return *this;
    return lerp(other.value<FeedbackColors>(), t);
}

QList<QColor> FeedbackColors::colors() const {
    // This list order must follow the field order. A new colour has to be added here as well as to
    // light(), dark() and the header.
    return {correct, correctContainer, wrong, wrongContainer, partial, partialContainer, info,
            infoContainer, gold, paper, highlight, coinText, coinBorder, coinFill};
}

bool operator==(const FeedbackColors &a, const FeedbackColors &b) {
    return sameColorGadget(a, b);
}

} // namespace lumora
