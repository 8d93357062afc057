/*
 * Checks the try-on's preview rules as plain functions, with no engine or session.
 * previewActionBar takes, as these calls show, whether the item is equipped, whether it is owned,
 * an optional price, a confirmed balance, pending coins and whether a server exists, and returns
 * the bar's kind, label, rows, note, enabled state and choice. previewKicker, previewPortraitWidth
 * and AvatarPreviewTexts are checked beside it. Every expectation is an exact German string, so
 * any change of wording fails here.
 */
#include "features/shop/ui/avatar_preview_rules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

using Tone = PreviewRow::Tone;

// Ownership is decided before money: the equipped case holds 40 + 10 = 50 coins against a price of
// 60, yet it shows as equipped, disabled and with no choice, rather than as missing.
TEST(AvatarPreviewRules, OwnershipCasesComeFirst) {
    const PreviewActionBar equipped = previewActionBar(true, true, 60, 40, 10, true);
    EXPECT_EQ(equipped.kind, PreviewActionKind::equipped);
    EXPECT_EQ(equipped.buttonLabel, u"Ausgerüstet"_s);
    EXPECT_FALSE(equipped.enabled);
    EXPECT_FALSE(equipped.choice);

    const PreviewActionBar owned = previewActionBar(false, true, 60, 0, 0, true);
    EXPECT_EQ(owned.buttonLabel, u"Ausrüsten"_s);
    EXPECT_TRUE(owned.filled);
    EXPECT_EQ(owned.choice, AvatarPreviewChoice::equip);

    // Without a price, even 500 coins buy nothing: the bar says not available, is disabled and
    // shows no money rows at all.
    const PreviewActionBar unpriced = previewActionBar(false, false, std::nullopt, 500, 0, true);
    EXPECT_EQ(unpriced.buttonLabel, u"Nicht erhältlich"_s);
    EXPECT_FALSE(unpriced.enabled);
    EXPECT_TRUE(unpriced.rows.isEmpty());
}

TEST(AvatarPreviewRules, MoneyBelowEqualAndAboveThePrice) {
    struct Case {
        int price;
        qint64 balance, pending;
        PreviewActionKind kind;
        QList<PreviewRow> rows;
        QString note;
        QString button;
        std::optional<AvatarPreviewChoice> choice;
    };
    // Available money is balance plus pending: 40 + 10 = 50. Against 60 that leaves 10 missing;
    // against 50 it leaves 0 after the purchase and adds a note about the 10 pending coins; 1500 +
    // 0 against 50 leaves 1450 and, with nothing pending, no note.
    const Case cases[] = {
        {60, 40, 10, PreviewActionKind::missing,
         {{u"Preis"_s, u"60 Coins"_s}, {u"Verfügbar"_s, u"50 Coins"_s}, {u"Es fehlen"_s, u"10 Coins"_s, Tone::missing}},
         {}, u"Coins verdienen"_s, AvatarPreviewChoice::coins},
        {50, 40, 10, PreviewActionKind::affordable,
         {{u"Preis"_s, u"50 Coins"_s}, {u"Verfügbar"_s, u"50 Coins"_s}, {u"Danach"_s, u"0 Coins"_s, Tone::after}},
         u"10 vorgemerkte Coins werden vor dem Kauf mit dem Server abgeglichen."_s, u"Jetzt für 50 Coins kaufen"_s,
         AvatarPreviewChoice::buy},
        {50, 1500, 0, PreviewActionKind::affordable,
         {{u"Preis"_s, u"50 Coins"_s}, {u"Verfügbar"_s, u"1500 Coins"_s}, {u"Danach"_s, u"1450 Coins"_s, Tone::after}},
         {}, u"Jetzt für 50 Coins kaufen"_s, AvatarPreviewChoice::buy},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.price);
        const PreviewActionBar bar = previewActionBar(false, false, c.price, c.balance, c.pending, true);
        EXPECT_EQ(bar.kind, c.kind);
        EXPECT_EQ(bar.rows, c.rows);
        EXPECT_EQ(bar.note, c.note);
        EXPECT_EQ(bar.buttonLabel, c.button);
        EXPECT_TRUE(bar.enabled);
        EXPECT_EQ(bar.choice, c.choice);
        // Only an affordable bar is drawn filled; the missing bar stays enabled, but its choice
        // leads to earning coins.
        EXPECT_EQ(bar.filled, c.kind == PreviewActionKind::affordable);
    }
}

// Without a server the purchase is still shown as affordable, but it is disabled and has no
// choice. The note only has to end with the connection sentence, because the pending-coins
// sentence can come before it.
TEST(AvatarPreviewRules, WithoutAServerTheBuyButtonIsOfferedDisabled) {
    const PreviewActionBar bar = previewActionBar(false, false, 50, 40, 10, false);
    EXPECT_EQ(bar.kind, PreviewActionKind::affordable);
    EXPECT_FALSE(bar.enabled);
    EXPECT_FALSE(bar.choice);
    EXPECT_TRUE(bar.note.endsWith(u"Käufe mit Coins benötigen eine Internetverbindung."_s)) << bar.note.toStdString();
}

TEST(AvatarPreviewRules, Kicker) {
    EXPECT_EQ(previewKicker(true, true), u"DEIN AVATAR"_s);
    EXPECT_EQ(previewKicker(false, true), u"IN DEINER SAMMLUNG"_s);
    EXPECT_EQ(previewKicker(false, false), u"IM SHOP"_s);
}

TEST(AvatarPreviewRules, PortraitWidth) {
    struct Case {
        qreal width, height, expected;
    };
    // Each case is traced through the rules: the width less 48, clamped to 160..340, and capped
    // for a 600-high body at 450/1.35 ≈ 333.3. In the last two bodies the height cap cannot leave
    // 160, so the width rule decides alone: 1000 wide gives 340, and 250 wide gives 202.
    const Case cases[] = {
        {1000, 600, 450.0 / 1.35}, // limited by the height
        {300, 2000, 252},          // the width less 48
        {1000, 2000, 340},         // never wider than 340
        {100, 2000, 160},          // never narrower than 160
        // A body too low to leave 160 keeps the width rule alone: it scrolls.
        {1000, 366, 340},
        {250, 300, 202},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(previewPortraitWidth(c.width, c.height), c.expected, 1e-9) << c.width << " x " << c.height;
}

TEST(AvatarPreviewRules, Messages) {
    EXPECT_EQ(AvatarPreviewTexts::purchased(u"Bibliotheksprofi"_s), u"Bibliotheksprofi freigeschaltet und ausgerüstet."_s);
    EXPECT_EQ(AvatarPreviewTexts::equipped(u"Bibliotheksprofi"_s), u"Bibliotheksprofi ist jetzt dein Avatar."_s);
    EXPECT_EQ(AvatarPreviewTexts::insufficientCoins(),
              u"Nicht genug Coins. Coins verdienst du mit richtig beantworteten neuen Fragen, der Tagesrunde und im "
              u"Aktenlauf."_s);
}

// The sums are checked to saturate. On the rich side, max - 10 plus 400 is shown as max, and the
// after row is max - 50. On the broke side, min + 10 plus -400 is shown as min, and the missing
// amount, 50 - min, is capped at max.
TEST(AvatarPreviewRules, MoneyAtTheLimitsOfItsTypeNeverWraps) {
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    const QString maxCoins = QString::number(max) + u" Coins"_s;

    const PreviewActionBar rich = previewActionBar(false, false, 50, max - 10, 400, true);
    EXPECT_EQ(rich.kind, PreviewActionKind::affordable);
    EXPECT_EQ(rich.rows.value(1).value, maxCoins);
    EXPECT_EQ(rich.rows.value(2).value, QString::number(max - 50) + u" Coins"_s);

    const PreviewActionBar broke = previewActionBar(false, false, 50, min + 10, -400, true);
    EXPECT_EQ(broke.kind, PreviewActionKind::missing);
    EXPECT_EQ(broke.rows.value(1).value, QString::number(min) + u" Coins"_s);
    EXPECT_EQ(broke.rows.value(2).value, maxCoins) << "what is missing is never negative";
}

} // namespace
