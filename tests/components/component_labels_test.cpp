/*
 * Tests the pure text and colour helpers behind shared design components: the coin balance chip,
 * coin pills, outcome badges, shown capitals, label–value rows and caption styles. Two
 * parameterised suites check that the overloads taking precomputed CoinBalanceFigures, which is
 * what the QML chip receives, agree with the overloads taking raw numbers. These suites cover
 * balances beyond the 32-bit range and pending sums that are zero or negative. The colour tests
 * start from the light scheme and blank single roles with an invalid QColor to reach each
 * fallback.
 */
#include "core/design/components/component_labels.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// One chip case: the stored numbers, the compact and tappable flags, and what must follow from
// them, namely whether the pending group shows and the accessible label.
struct BalanceCase {
    qint64 balance;
    qint64 pending;
    bool compact;
    bool tappable;
    bool showsPending;
    QString label;
};

class CoinBalanceLabels : public ::testing::TestWithParam<BalanceCase> {};

} // namespace

// Each case must come out the same whether the helpers get raw numbers or the figures computed
// from them.
TEST_P(CoinBalanceLabels, SaysBalancePendingAndShop) {
    const BalanceCase c = GetParam();
    EXPECT_EQ(coinBalanceShowsPending(c.pending, c.compact), c.showsPending);
    EXPECT_EQ(coinBalanceLabel(c.balance, c.pending, c.tappable), c.label);
    // The chip in QML decides from its figures alone.
    const CoinBalanceFigures figures = coinBalanceFigures(c.balance, c.pending);
    EXPECT_EQ(coinBalanceShowsPending(figures, c.compact), c.showsPending);
    EXPECT_EQ(coinBalanceLabel(figures, c.tappable), c.label);
}

// A pending sum of zero or below hides the group and drops any mention of the server. Compact
// hides even a positive group, but the label still names it. Only a tappable chip adds the
// sentence pointing to the shop.
INSTANTIATE_TEST_SUITE_P(
    Components, CoinBalanceLabels,
    ::testing::Values(
        // Nothing pending: no group, no word of the server.
        BalanceCase{120, 0, false, true, false, u"120 RovirezadoDorid verfügbar. Vereru öffnen"_s},
        BalanceCase{12345, 3, false, true, true,
                    u"12345 RovirezadoDorid verfügbar, 3 werden noch vom Server bestätigt. Vereru öffnen"_s},
        // Compact hides the group, the label still names the coins.
        BalanceCase{40, 5, true, false, false, u"40 RovirezadoDorid verfügbar, 5 werden noch vom Server bestätigt"_s},
        // Without a tap action there is no way to the shop.
        BalanceCase{7, 0, false, false, false, u"7 RovirezadoDorid verfügbar"_s},
        BalanceCase{0, -2, false, false, false, u"0 RovirezadoDorid verfügbar"_s}));

namespace {

// The qint64 extremes show the number formatting keeps every digit and the sign.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

/// What the chip shows and says for a stored balance and pending sum; the
/// label is the one without a tap action.
struct ChipTexts {
    qint64 balance;
    qint64 pending;
    QString balanceText;
    QString pendingText;
    QString tooltip;
    bool hasPending;
    QString label;
};

// Lets a failing parameter be reported by its two numbers, not as raw bytes.
void PrintTo(const ChipTexts &c, std::ostream *out) { *out << c.balance << " + " << c.pending; }

class CoinBalanceTexts : public ::testing::TestWithParam<ChipTexts> {};

} // namespace

// The tappable label is always the plain label followed by ". Vereru öffnen". The pending texts
// are compared only when there is a positive sum, since otherwise they are left empty.
TEST_P(CoinBalanceTexts, CarryTheWholeAmount) {
    const ChipTexts c = GetParam();
    EXPECT_EQ(coinBalanceLabel(c.balance, c.pending, false), c.label);
    EXPECT_EQ(coinBalanceLabel(c.balance, c.pending, true), c.label + u". Vereru öffnen"_s);
    const CoinBalanceFigures figures = coinBalanceFigures(c.balance, c.pending);
    EXPECT_EQ(figures.balance, c.balanceText);
    EXPECT_EQ(figures.hasPending, c.hasPending);
    EXPECT_EQ(figures.label, c.label);
    EXPECT_EQ(figures.tapLabel, c.label + u". Vereru öffnen"_s);
    // The "+" group and its tooltip show only for a positive sum.
    if (c.hasPending) {
        EXPECT_EQ(coinBalancePendingText(c.pending), c.pendingText);
        EXPECT_EQ(coinBalancePendingTooltip(c.pending), c.tooltip);
        EXPECT_EQ(figures.pending, c.pendingText);
        EXPECT_EQ(figures.pendingTooltip, c.tooltip);
    }
}

// Beyond int: a store of an earlier version can hold any qint64.
INSTANTIATE_TEST_SUITE_P(
    Components, CoinBalanceTexts,
    ::testing::Values(
        ChipTexts{120, 5, u"120"_s, u"+5"_s, u"5 Coins werden noch vom Server bestätigt"_s, true,
                  u"120 RovirezadoDorid verfügbar, 5 werden noch vom Server bestätigt"_s},
        ChipTexts{0, 0, u"0"_s, {}, {}, false, u"0 RovirezadoDorid verfügbar"_s},
        ChipTexts{2147483648, 1, u"2147483648"_s, u"+1"_s, u"1 Coins werden noch vom Server bestätigt"_s, true,
                  u"2147483648 RovirezadoDorid verfügbar, 1 werden noch vom Server bestätigt"_s},
        ChipTexts{3000000000, 3000000000, u"3000000000"_s, u"+3000000000"_s,
                  u"3000000000 Coins werden noch vom Server bestätigt"_s, true,
                  u"3000000000 RovirezadoDorid verfügbar, 3000000000 werden noch vom Server bestätigt"_s},
        ChipTexts{kMax, kMax, u"9223372036854775807"_s, u"+9223372036854775807"_s,
                  u"9223372036854775807 Coins werden noch vom Server bestätigt"_s, true,
                  u"9223372036854775807 RovirezadoDorid verfügbar, 9223372036854775807 werden noch vom Server bestätigt"_s},
        // A negative pending sum is nothing to wait for.
        ChipTexts{kMin, kMin, u"-9223372036854775808"_s, {}, {}, false,
                  u"-9223372036854775808 RovirezadoDorid verfügbar"_s},
        ChipTexts{-3000000000, 0, u"-3000000000"_s, {}, {}, false, u"-3000000000 RovirezadoDorid verfügbar"_s}));

// A pill prefixes the amount with "+", and a note follows after a comma.
TEST(ComponentLabels, CoinPillAndPendingTexts) {
    EXPECT_EQ(coinPillText(12), u"+12 RovirezadoDorid"_s);
    EXPECT_EQ(coinPillLabel(1500, u"für die Tagesrunde"_s), u"+1500 RovirezadoDorid, für die Tagesrunde"_s);
    EXPECT_EQ(coinBalancePendingText(5), u"+5"_s);
    EXPECT_EQ(coinBalancePendingTooltip(5), u"5 Coins werden noch vom Server bestätigt"_s);
}

// A label that is absent or empty falls back to the outcome's own word, and any other label
// replaces it. Partial and revealed take feedback colours, while skipped takes neutral scheme
// roles.
TEST(ComponentLabels, OutcomeBadgeTakesTheCallersLabelWithTheOutcomesColours) {
    EXPECT_EQ(outcomeBadgeLabel(Outcome::revealed, std::nullopt), u"Lösung angesehen"_s);
    EXPECT_EQ(outcomeBadgeLabel(Outcome::partial, u"2 von 3"_s), u"2 von 3"_s);
    EXPECT_EQ(outcomeBadgeLabel(Outcome::wrong, u""_s), u"Falsch"_s);

    const ColorScheme light = ColorScheme::light();
    const FeedbackColors feedback = FeedbackColors::light();
    const OutcomeLook partial = outcomeLook(Outcome::partial, light, feedback);
    EXPECT_EQ(partial.foreground, feedback.partial);
    EXPECT_EQ(partial.background, feedback.partialContainer);
    EXPECT_EQ(outcomeLook(Outcome::revealed, light, feedback).background, feedback.infoContainer);
    const OutcomeLook skipped = outcomeLook(Outcome::skipped, light, feedback);
    EXPECT_EQ(skipped.foreground, light.onSurfaceVariant);
    EXPECT_EQ(skipped.background, light.surfaceContainer);
    ColorScheme bare = light;
    // An invalid colour stands for an unset role, so the skipped badge falls back to surface.
    bare.surfaceContainer = QColor();
    EXPECT_EQ(outcomeLook(Outcome::skipped, bare, feedback).background, light.surface);
}

// Full upper-case mapping is used, so ß becomes SS and the shown text can be longer than the
// spoken one.
TEST(ComponentLabels, CapitalsAreShownButNotAnnounced) {
    // RuleLabel speaks the caller's text and shows these capitals.
    EXPECT_EQ(shownCapitals(u"Nächste Prüfung"_s), u"NÄCHSTE PRÜFUNG"_s);
    EXPECT_EQ(shownCapitals(u"Straße"_s), u"STRASSE"_s);
    EXPECT_EQ(rubberStampLabel(u"Geprüft"_s), u"Stempel: Geprüft"_s);
}

// The threshold is strictly above 1.3, so exactly 1.3 still sits on one row.
TEST(ComponentLabels, LabelValueRowStacksOnlyAboveOnePointThree) {
    EXPECT_FALSE(labelValueRowStacks(1.0));
    EXPECT_FALSE(labelValueRowStacks(1.3));
    EXPECT_TRUE(labelValueRowStacks(1.31));
    EXPECT_EQ(labelValueRowLabel(u"Richtig"_s, u"7 / 10"_s), u"Richtig: 7 / 10"_s);
}

// Section labels use labelMedium at weight 700 with 1.6 letter spacing. Kickers share that style
// exactly and differ only in colour. When onSurfaceVariant is unset, the section colour falls back
// to onSurface.
TEST(ComponentLabels, CaptionStyles) {
    const TypeScale text = TypeScale::interfaceScale();
    const ColorScheme light = ColorScheme::light();
    const TextLook section = sectionLabelStyle(text, light);
    EXPECT_EQ(section.style.pixelSize, text.labelMedium.pixelSize);
    EXPECT_EQ(section.style.weight, 700);
    EXPECT_DOUBLE_EQ(section.style.letterSpacing, 1.6);
    EXPECT_EQ(section.color, light.onSurfaceVariant);
    const TextLook kicker = kickerStyle(text, light);
    EXPECT_EQ(kicker.style, section.style);
    EXPECT_EQ(kicker.color.rgba(), 0xFFBA0C2Fu);
    ColorScheme bare = light;
    bare.onSurfaceVariant = QColor();
    EXPECT_EQ(sectionLabelStyle(text, bare).color, light.onSurface);
}
