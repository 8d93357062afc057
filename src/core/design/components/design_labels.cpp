/*
 * Exposes the component label functions to QML as a singleton, with each method forwarding to the
 * free function of the same name. Only the outcome methods convert their arguments: a QML integer
 * becomes an Outcome, and an empty string becomes "no label". The Foreign gadgets register
 * TextLook, CoinBalanceFigures and OutcomeLook as QML value types under lower-case names.
 */
#include "design_labels.h"

namespace lumora {

namespace {
/// An integer outside the declared values reads as skipped, the outcome
/// that claims nothing.
Outcome toOutcome(int value) {
    // Relies on `correct` being the first and `skipped` the last declared value. Example: -1 or 99
    // reads as skipped.
    if (value < static_cast<int>(Outcome::correct) || value > static_cast<int>(Outcome::skipped))
        return Outcome::skipped;
    return static_cast<Outcome>(value);
}
} // namespace

TextLook DesignLabels::sectionLabelStyle(const TypeScale &text, const ColorScheme &colors) const {
    // The `lumora::` prefix is needed because, inside a member, the unqualified name finds this
    // member first and would call itself.
    return lumora::sectionLabelStyle(text, colors);
}

TextLook DesignLabels::kickerStyle(const TypeScale &text, const ColorScheme &colors) const {
    return lumora::kickerStyle(text, colors);
}

QString DesignLabels::coinPillText(int amount) const { return lumora::coinPillText(amount); }

QString DesignLabels::coinPillLabel(int amount, const QString &note) const { return lumora::coinPillLabel(amount, note); }

CoinBalanceFigures DesignLabels::coinBalanceFigures(qint64 balance, qint64 pending) const {
    return lumora::coinBalanceFigures(balance, pending);
}

bool DesignLabels::coinBalanceShowsPending(const CoinBalanceFigures &figures, bool compact) const {
    return lumora::coinBalanceShowsPending(figures, compact);
}

QString DesignLabels::coinBalanceLabel(const CoinBalanceFigures &figures, bool tappable) const {
    return lumora::coinBalanceLabel(figures, tappable);
}

QString DesignLabels::outcomeBadgeLabel(int outcome, const QString &label) const {
    // The empty-to-nullopt step matches the free function, which treats an empty label as absent
    // anyway.
    return lumora::outcomeBadgeLabel(toOutcome(outcome), label.isEmpty() ? std::nullopt : std::optional(label));
}

OutcomeLook DesignLabels::outcomeLook(int outcome, const ColorScheme &colors, const FeedbackColors &feedback) const {
    return lumora::outcomeLook(toOutcome(outcome), colors, feedback);
}

QString DesignLabels::shownCapitals(const QString &text) const { return lumora::shownCapitals(text); }

QString DesignLabels::rubberStampLabel(const QString &label) const { return lumora::rubberStampLabel(label); }

bool DesignLabels::labelValueRowStacks(qreal textScale) const { return lumora::labelValueRowStacks(textScale); }

QString DesignLabels::labelValueRowLabel(const QString &label, const QString &value) const {
    return lumora::labelValueRowLabel(label, value);
}

QString DesignLabels::mastheadName() const { return lumora::mastheadName(); }

QString DesignLabels::mastheadLabel() const { return lumora::mastheadLabel(); }

} // namespace lumora
