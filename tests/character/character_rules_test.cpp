/*
 * Checks the pure rules behind the character screen against the shipped cosmetics catalogue. The
 * rules cover how many avatars count as owned or for sale, which avatars each filter tab lists,
 * how many grid columns fit a width, which avatar is on view, what tiles and the action bar say,
 * and how a long name is shrunk to fit its tile. Ownership starts from ownedItemIds, so the counts
 * here hold only for that catalogue. The font tests measure with the system font, so they derive
 * their expected sizes from measurements rather than fixing them.
 */
#include "features/character/domain/character_rules.h"
#include "features/shop/domain/cosmetics.h"
#include "features/shop/domain/ownership.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// Ownership with nothing bought, shared by every test as the first-start state in which 4 of the
// 50 avatars are owned; tests that add items work on a copy.
const QSet<QString> freeOnly = ownedItemIds({});

// The mine and shop counts split the whole: 4 + 46 = 50. Each tab text joins the tab's name and
// its count with " · ".
TEST(CharacterRules, CountsAndTabsAtFirstStart) {
    const CharacterCounts counts = characterCounts(freeOnly);
    EXPECT_EQ(counts.all, 50);
    EXPECT_EQ(counts.mine, 4);
    EXPECT_EQ(counts.shop, 46);
    EXPECT_EQ(characterFilterTabText(CharacterFilter::all, counts.all), u"Alle · 50"_s);
    EXPECT_EQ(characterFilterTabText(CharacterFilter::mine, counts.mine), u"Meine · 4"_s);
    EXPECT_EQ(characterFilterTabText(CharacterFilter::shop, counts.shop), u"Im Shop · 46"_s);
}

// Buying one avatar moves it from shop to mine without changing the total. The mine list keeps
// catalogue order, so bibliotheksprofi lands third rather than last. The garment id changes no
// count.
TEST(CharacterRules, FiltersKeepCatalogueOrder) {
    QSet<QString> owned = freeOnly;
    owned.insert(u"avatar.bibliotheksprofi"_s);
    owned.insert(u"garment.robe.red"_s); // a garment is never listed
    const QList<Cosmetic> mine = shownAvatars(CharacterFilter::mine, owned);
    QStringList ids;
    for (const Cosmetic &c : mine)
        ids.append(c.id);
    EXPECT_EQ(ids, (QStringList{u"avatar.paragraphen_profi"_s, u"avatar.kaffee_vor_klausur"_s,
                                u"avatar.bibliotheksprofi"_s, u"avatar.digitaler_durchblick"_s,
                                u"avatar.mit_dem_rad_zur_pruefung"_s}));
    // 46 for sale at first start, less the one avatar just added.
    EXPECT_EQ(shownAvatars(CharacterFilter::shop, owned).size(), 45);
    EXPECT_EQ(shownAvatars(CharacterFilter::shop, owned).first().id, u"avatar.fristenakrobat"_s);
    EXPECT_EQ(shownAvatars(CharacterFilter::all, owned).size(), 50);

    // Owning every catalogue id leaves nothing for sale, which is the case the shop's empty text
    // is written for.
    QSet<QString> everything;
    for (const Cosmetic &c : cosmetics())
        everything.insert(c.id);
    EXPECT_TRUE(shownAvatars(CharacterFilter::shop, everything).isEmpty());
    EXPECT_EQ(characterEmptyText(CharacterFilter::shop), u"Du hast bereits alles freigeschaltet."_s);
    EXPECT_EQ(characterEmptyText(CharacterFilter::mine), u"Noch nichts in deiner Sammlung."_s);
}

// Three columns is both the floor (200) and the count up to 447. At 448 a fourth fits, and 700 and
// 1000 both give six, so six is the cap.
TEST(CharacterRules, GridColumns) {
    struct Case {
        qreal width;
        int columns;
    };
    for (const Case c : {Case{336, 3}, Case{700, 6}, Case{1000, 6}, Case{200, 3}, Case{447, 3}, Case{448, 4}}) {
        EXPECT_EQ(characterGridColumns(c.width), c.columns) << c.width;
    }
    // Both cases fit a 12-unit gap between neighbouring columns: 336 − 2 × 12 = 312 = 3 × 104, and
    // 700 − 5 × 12 = 640 shared by 6.
    EXPECT_DOUBLE_EQ(characterTileWidth(336, 3), 104);
    EXPECT_DOUBLE_EQ(characterTileWidth(700, 6), 640.0 / 6);
}

// An explicitly chosen id wins only when it names a known avatar. Otherwise the avatar in the
// outfit's avatar slot is shown.
TEST(CharacterRules, AvatarOnView) {
    const Outfit outfit(QMap<Slot, QString>{{Slot::avatar, u"avatar.kaffee_vor_klausur"_s}});
    EXPECT_EQ(selectedAvatar(std::nullopt, outfit).id, u"avatar.kaffee_vor_klausur"_s);
    EXPECT_EQ(selectedAvatar(u"avatar.sommersemester"_s, outfit).id, u"avatar.sommersemester"_s);
    // Neither a garment nor an unknown id is an avatar on view.
    EXPECT_EQ(selectedAvatar(u"garment.robe.red"_s, outfit).id, u"avatar.kaffee_vor_klausur"_s);
    EXPECT_EQ(selectedAvatar(u"avatar.gibt_es_nicht"_s, outfit).id, u"avatar.kaffee_vor_klausur"_s);

    // Three flag pairs give three header texts: on view and worn, owned but not worn, and for
    // sale.
    EXPECT_EQ(characterHeaderLabel(true, true), u"DEIN AVATAR"_s);
    EXPECT_EQ(characterHeaderLabel(false, true), u"IN DEINER SAMMLUNG"_s);
    EXPECT_EQ(characterHeaderLabel(false, false), u"VORSCHAU · IM SHOP"_s);
}

// Equipped outranks owned, and owned outranks a price, so an owned tile ignores its price of 60. A
// tile that is not owned and has no price is locked. The visible price uses the § sign, while the
// accessible label spells out "Coins".
TEST(CharacterRules, TileStatus) {
    struct Case {
        bool equipped, owned;
        std::optional<int> price;
        TileStatus::Kind kind;
        QString text, label;
    };
    const Case cases[] = {
        {true, true, std::nullopt, TileStatus::Kind::equipped, u"ausgerüstet"_s, u"Name, ausgerüstet"_s},
        {false, true, 60, TileStatus::Kind::owned, u"gehört dir"_s, u"Name, gehört dir"_s},
        {false, false, std::nullopt, TileStatus::Kind::locked, u"gesperrt"_s, u"Name, gesperrt"_s},
        {false, false, 1500, TileStatus::Kind::price, u"1500 §"_s, u"Name, 1500 Coins"_s},
    };
    for (const Case &c : cases) {
        const TileStatus status = tileStatus(c.equipped, c.owned, c.price);
        EXPECT_EQ(status.kind, c.kind);
        EXPECT_EQ(status.text, c.text);
        EXPECT_EQ(tileLabel(u"Name"_s, status), c.label);
    }
}

// All cases use one avatar. With money 50 against a price of 60, the shortfall of 10 sends the
// user to the shop. Money equal to the price is enough and leaves 0. Busy only disables the
// button, keeping its texts and action, and no price means no action.
TEST(CharacterRules, ActionBarCases) {
    const Cosmetic &avatar = *cosmeticById(u"avatar.bibliotheksprofi");
    struct Case {
        bool equipped, owned;
        std::optional<int> price;
        qint64 money;
        bool busy;
        QString detail, button;
        bool filled, enabled;
        CharacterAction action;
    };
    const Case cases[] = {
        {true, true, 60, 50, false, u"Dein Avatar"_s, u"Ausgerüstet"_s, false, false, CharacterAction::none},
        {false, true, 60, 50, false, u"Gehört dir"_s, u"Ausrüsten"_s, true, true, CharacterAction::equip},
        // Balance 40 and 10 pending: money 50 against prices of 60 and 50.
        {false, false, 60, 50, false, u"60 Coins · es fehlen 10"_s, u"Coins verdienen"_s, false, true,
         CharacterAction::shop},
        {false, false, 50, 50, false, u"50 Coins · danach 0 übrig"_s, u"Für 50 Coins kaufen"_s, true, true,
         CharacterAction::preview},
        {false, false, 50, 80, false, u"50 Coins · danach 30 übrig"_s, u"Für 50 Coins kaufen"_s, true, true,
         CharacterAction::preview},
        {false, false, 50, 80, true, u"50 Coins · danach 30 übrig"_s, u"Für 50 Coins kaufen"_s, true, false,
         CharacterAction::preview},
        {false, false, std::nullopt, 80, false, u"Derzeit nicht erhältlich"_s, u"Nicht erhältlich"_s, false, false,
         CharacterAction::none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.detail.toStdString());
        // Whatever the case, the title is the avatar's name.
        const CharacterActionBar bar = characterActionBar(avatar, c.equipped, c.owned, c.price, c.money, c.busy);
        EXPECT_EQ(bar.title, u"Bibliotheksprofi"_s);
        EXPECT_EQ(bar.detail, c.detail);
        EXPECT_EQ(bar.buttonLabel, c.button);
        EXPECT_EQ(bar.filled, c.filled);
        EXPECT_EQ(bar.enabled, c.enabled);
        EXPECT_EQ(bar.action, c.action);
    }
}

// Pieces are split at spaces and hyphens, the first of equal length wins, and empty text gives an
// empty piece.
TEST(CharacterRules, LongestNamePiece) {
    EXPECT_EQ(longestNamePiece(u"Karteikarten-Champion"_s), u"Karteikarten"_s);
    EXPECT_EQ(longestNamePiece(u"Richter in spe"_s), u"Richter"_s);
    EXPECT_EQ(longestNamePiece(u"Grüner Daumen"_s), u"Grüner"_s); // the first of equal length
    EXPECT_EQ(longestNamePiece(u""_s), u""_s);
}

// wide is the advance of the longest piece at 13.5 px. It is measured at 200 px and scaled down so
// rounding in small sizes doesn't skew it.
TEST(CharacterRules, FittedNameShrinksButNeverBelowEleven) {
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const qreal wide = QFontMetricsF([&] { QFont f = font; f.setPixelSize(200); return f; }())
                           .horizontalAdvance(u"Karteikarten"_s) * 13.5 / 200;
    ASSERT_GT(wide, 20);
    // Room enough: the style's size.
    EXPECT_DOUBLE_EQ(fittedNameSize(u"Karteikarten-Champion"_s, wide + 10, font, 13.5, 13.5), 13.5);
    // Nine tenths of the room: nine tenths of the size, cut to one decimal.
    const qreal fitted = fittedNameSize(u"Karteikarten-Champion"_s, wide * 0.9 + 6, font, 13.5, 13.5);
    // The 0.11 tolerance covers the cut to one decimal plus measuring noise.
    EXPECT_NEAR(fitted, std::floor(13.5 * 0.9 * 10) / 10, 0.11);
    // The fitted size is a whole number of tenths.
    EXPECT_DOUBLE_EQ(fitted * 10, std::floor(fitted * 10));
    // Far too little room: 11.
    EXPECT_DOUBLE_EQ(fittedNameSize(u"Karteikarten-Champion"_s, 20, font, 13.5, 13.5), 11);
    // Measured at twice the text scale, the size is still the style's points.
    EXPECT_NEAR(fittedNameSize(u"Karteikarten-Champion"_s, wide * 2 * 0.9 + 6, font, 27, 13.5), fitted, 0.11);
    // The minimum height is two lines: size × line height × 2 × scale.
    EXPECT_DOUBLE_EQ(fittedNameMinHeight(13.5, 1.3, 1.0), 13.5 * 1.3 * 2);
    // A zero size and line height fall back to 14 and 1.3, here at scale 2.
    EXPECT_DOUBLE_EQ(fittedNameMinHeight(0, 0, 2.0), 2.0 * 14 * 1.3 * 2);
}

} // namespace
