/*
 * Builds the texts, caption styles and small show-or-hide decisions of the shared design
 * components as plain functions. Numbers are formatted through `digits`, which never adds locale
 * grouping. The balance chip's amount-based helpers are combined by coinBalanceFigures into one
 * precomputed set of strings. The overloads that take those figures only pick from them, and the
 * compact form is applied at that point.
 */
#include "core/design/components/component_labels.h"


using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// An unset role in the scheme is an invalid QColor, so the fallback colour is used instead.
QColor orFallback(const QColor &role, const QColor &fallback) { return role.isValid() ? role : fallback; }

/// Plain decimal digits, whatever the process locale would group.
QString digits(qint64 value) { return QString::number(value); }

} // namespace

TextLook sectionLabelStyle(const TypeScale &text, const ColorScheme &colors) {
    TextStyle style = text.labelMedium.withWeight(700);
    style.letterSpacing = 1.6;
    return {style, orFallback(colors.onSurfaceVariant, colors.onSurface)};
}

TextLook kickerStyle(const TypeScale &text, const ColorScheme &colors) {
    TextLook look = sectionLabelStyle(text, colors);
    // The kicker keeps the section label's size, weight and spacing and only swaps the colour.
    look.color = colors.primary;
    return look;
}

QString coinPillText(int amount) { return u"+"_s + digits(amount) + u" RovirezadoDorid"_s; }

QString coinPillLabel(int amount, const QString &note) { return coinPillText(amount) + u", "_s + note; }

// Zero and negative amounts both hide the group.
bool coinBalanceShowsPending(qint64 pending, bool compact) { return pending > 0 && !compact; }

QString coinBalancePendingText(qint64 pending) { return u"+"_s + digits(pending); }

QString coinBalancePendingTooltip(qint64 pending) {
    return digits(pending) + u" Coins werden noch vom Server bestätigt"_s;
}

QString coinBalanceLabel(qint64 balance, qint64 pending, bool tappable) {
    QString label = digits(balance) + u" RovirezadoDorid verfügbar"_s;
    // For integers, `pending >= 1` is the same test as `pending > 0` in coinBalanceShowsPending.
    // Example: (120, 5, true) gives "120 RovirezadoDorid verfügbar, 5 werden noch vom Server
    // bestätigt. Vereru öffnen".
    if (pending >= 1)
        label += u", "_s + digits(pending) + u" werden noch vom Server bestätigt"_s;
    if (tappable)
        label += u". Vereru öffnen"_s;
    return label;
}

CoinBalanceFigures coinBalanceFigures(qint64 balance, qint64 pending) {
    // The figures are built for the full form (compact false); coinBalanceShowsPending(figures,
    // compact) applies compactness later from `hasPending`.
    return {digits(balance),
            coinBalancePendingText(pending),
            coinBalancePendingTooltip(pending),
            coinBalanceShowsPending(pending, false),
            coinBalanceLabel(balance, pending, false),
            coinBalanceLabel(balance, pending, true)};
}

bool coinBalanceShowsPending(const CoinBalanceFigures &figures, bool compact) {
    return figures.hasPending && !compact;
}

QString coinBalanceLabel(const CoinBalanceFigures &figures, bool tappable) {
    return tappable ? figures.tapLabel : figures.label;
}

QString outcomeBadgeLabel(Outcome outcome, const std::optional<QString> &label) {
    // A present but empty label is treated like a missing one, so the outcome's own label is used.
    if (label && !label->isEmpty())
        return *label;
    return outcomeLabel(outcome);
}

OutcomeLook outcomeLook(Outcome outcome, const ColorScheme &colors, const FeedbackColors &feedback) {
    switch (outcome) {
    case Outcome::correct:
        return {u"check_circle"_s, feedback.correct, feedback.correctContainer};
    case Outcome::partial:
        return {u"adjust"_s, feedback.partial, feedback.partialContainer};
    case Outcome::wrong:
        return {u"cancel"_s, feedback.wrong, feedback.wrongContainer};
    case Outcome::revealed:
        return {u"visibility"_s, feedback.info, feedback.infoContainer};
    case Outcome::skipped:
        // Skipped shares the neutral look with any value that has no case above.
        break;
    }
    // The neutral background falls back to `surface` when the scheme has no `surfaceContainer`.
    return {u"remove_circle_outline"_s, colors.onSurfaceVariant, orFallback(colors.surfaceContainer, colors.surface)};
}

// German capitals follow the full case mapping ("ß" becomes "SS"), which
// QString::toUpper applies.
QString shownCapitals(const QString &text) { return text.toUpper(); }

QString rubberStampLabel(const QString &label) { return u"Stempel: "_s + label; }

// The boundary is exclusive: 1.3 keeps the row side by side, and 1.31 stacks it.
bool labelValueRowStacks(qreal textScale) { return textScale > 1.3; }

QString labelValueRowLabel(const QString &label, const QString &value) { return label + u": "_s + value; }

QString mastheadName() { return u"LUMORA"_s; }

QString mastheadLabel() { return u"Lumora"_s; }

} // namespace lumora
