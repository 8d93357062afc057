/*
 * Checks the shop's pure view builders, with no database or session involved. ShopPageView::build
 * turns a wallet, an economy configuration and a shelf into display and spoken texts.
 * TryOnBar::build picks the action and the price row for one item, and TryOn supplies candidates,
 * greetings and tile sizes. The helpers below assemble those inputs directly. Display amounts
 * group thousands with a no-break space while spoken labels keep plain digits, and money sums hold
 * at qint64's limits instead of wrapping.
 */
#include "features/shop/application/shop_page_view.h"
#include "features/shop/application/try_on_view.h"
#include "features/shop/domain/cosmetics.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// U+2212, the minus sign TryOnBar puts between balance and price in its left price text.
const QString kMinus = QString(QChar(0x2212));
// U+00A0, the no-break space used as thousands separator in display amounts, so 1500 shows as 1,
// space, 500.
const QString kNbsp = QString(QChar(0x00A0));

// Each reward gets a distinct value, so every earn row and try-on chip can be traced to its field:
// 15 comes only from dailyRound, 50 only from akteComplete.
RewardConfig rewards() {
    RewardConfig r;
    r.dailyRound = 15;
    r.firstCorrect = 3;
    r.firstCorrectDailyCap = 30;
    r.reviewCorrect = 1;
    r.reviewDailyCap = 40;
    r.akteStage = 20;
    r.akteComplete = 50;
    r.achievement = 25;
    return r;
}

// Sets only the two fields the views read; spendable() sums them, holding at qint64's limits as
// the limits test shows.
WalletView wallet(qint64 confirmed, qint64 pending) {
    WalletView w;
    w.confirmedBalance = confirmed;
    w.pending = pending;
    return w;
}

// cosmeticById is dereferenced unchecked, so every id must exist in the catalogue. An empty
// featured id leaves the showcase unset, and candidateCount is set apart from the items.
ShopShelf shelfOf(const QString &featured, const QStringList &items, int candidates) {
    ShopShelf s;
    if (!featured.isEmpty())
        s.featured = *cosmeticById(featured);
    for (const QString &id : items)
        s.items.append(*cosmeticById(id));
    s.candidateCount = candidates;
    return s;
}

// Spendable is 100 confirmed plus 20 pending, 120, against a showcase price of 1500, so the money
// line reports 1380 missing.
TEST(ShopPageView, TheShopWindowWeighsThePriceAgainstBalanceAndPendingCoins) {
    EconomyConfig economy;
    economy.rewards = rewards();
    economy.prices = {{u"avatar.bibliotheksprofi"_s, 1500}, {u"avatar.fristenakrobat"_s, 150}};
    const ShopShelf shelf = shelfOf(u"avatar.bibliotheksprofi"_s, {u"avatar.fristenakrobat"_s}, 2);

    const ShopPageView v = ShopPageView::build(wallet(100, 20), economy, shelf);
    EXPECT_EQ(v.balance, u"100"_s);
    EXPECT_EQ(v.balanceSpoken, u"100 RovirezadoDorid"_s);
    EXPECT_EQ(v.pendingLine, u"+20 § werden noch vom Server bestätigt"_s);
    ASSERT_TRUE(v.showcase);
    EXPECT_EQ(v.showcase->name, u"Bibliotheksprofi"_s);
    EXPECT_EQ(v.showcase->plate, u"1"_s + kNbsp + u"500 §"_s);
    EXPECT_EQ(v.showcase->plateSpoken, u"1500 RovirezadoDorid"_s);
    EXPECT_EQ(v.showcase->portraitSpoken, u"Bibliotheksprofi groß ansehen"_s);
    EXPECT_EQ(v.showcase->moneyLine, u"dir fehlen noch 1"_s + kNbsp + u"380 §"_s);
    ASSERT_EQ(v.shelf.size(), 1);
    EXPECT_EQ(v.shelf[0].price, u"150 §"_s);
    EXPECT_EQ(v.shelf[0].spoken, u"Fristenakrobat, 150 Coins, groß ansehen"_s);
    EXPECT_EQ(v.allAvatars, u"Alle 2 Avatare ansehen"_s);

    // Price 1500 in every row: 1400 plus 100 reaches it exactly and leaves 0, 1500 plus 1 leaves
    // 1, 1400 plus 99 falls 1 short, so pending coins count toward the price and an exact match
    // suffices.
    const struct {
        qint64 confirmed, pending;
        QString line;
    } money[] = {
        {1400, 100, u"danach 0 § übrig"_s},
        {1500, 1, u"danach 1 § übrig"_s},
        {1400, 99, u"dir fehlen noch 1 §"_s},
    };
    for (const auto &m : money)
        EXPECT_EQ(ShopPageView::build(wallet(m.confirmed, m.pending), economy, shelf).showcase->moneyLine, m.line);

    // Nothing pending: no pending line; nothing to buy: no shop window, no shelf.
    const ShopPageView empty = ShopPageView::build(wallet(5, 0), economy, ShopShelf::empty());
    EXPECT_TRUE(empty.pendingLine.isEmpty());
    EXPECT_FALSE(empty.showcase);
    EXPECT_TRUE(empty.shelf.isEmpty());
}

// Rows come in a fixed order, each taking its amount, and for the two capped rows its cap, from
// the reward config; an empty wallet and shelf leave them unchanged.
TEST(ShopPageView, EarnRowsComeFromTheRewardConfiguration) {
    EconomyConfig economy;
    economy.rewards = rewards();
    const ShopPageView v = ShopPageView::build({}, economy, ShopShelf::empty());
    const QList<ShopEarnRow> expected{
        {u"Tagesrunde · einmal täglich"_s, u"+15 §"_s},   {u"Erstmals richtig · bis 30 am Tag"_s, u"+3 §"_s},
        {u"Wiederholung richtig · bis 40 am Tag"_s, u"+1 §"_s}, {u"Akten-Etappe gestempelt"_s, u"+20 §"_s},
        {u"Akt abgeschlossen"_s, u"+50 §"_s},             {u"Neue Urkunde"_s, u"+25 §"_s},
    };
    EXPECT_EQ(v.earnRows, expected);
}

// Figures from the wallet at qint64's limits (a stored balance from before
// balances were bounded): the sums hold at the limits instead of wrapping,
// so the shop never says that a negative number of coins is missing.
TEST(ShopPageView, MoneyAtTheLimitsOfItsTypeNeverWraps) {
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    // Inserts a no-break space before every trailing group of three digits, matching the views'
    // grouping for numbers too long to write out.
    const auto grouped = [](qint64 v) { return QString::number(v).replace(QRegularExpression(u"\\B(?=(\\d{3})+$)"_s), kNbsp); };
    EXPECT_EQ(wallet(max - 10, 400).spendable(), max);
    EXPECT_EQ(wallet(min + 10, -400).spendable(), min);
    // max plus min is -1 with no overflow, so the clamp applies only when the true sum leaves the
    // range.
    EXPECT_EQ(wallet(max, min).spendable(), -1);

    EconomyConfig economy;
    economy.rewards = rewards();
    economy.prices = {{u"avatar.bibliotheksprofi"_s, 1500}};
    const ShopShelf shelf = shelfOf(u"avatar.bibliotheksprofi"_s, {}, 1);
    // With spendable held at max, the rest after a 1500 price is max minus 1500; with spendable
    // held at min, the missing 1500 minus min would overflow and is held at max.
    const struct {
        qint64 confirmed, pending;
        QString line;
    } cases[] = {
        {max - 10, 400, u"danach "_s + grouped(max - 1500) + u" § übrig"_s},
        {min + 10, -400, u"dir fehlen noch "_s + grouped(max) + u" §"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(ShopPageView::build(wallet(c.confirmed, c.pending), economy, shelf).showcase->moneyLine, c.line);
    }
    // Price comes first, then spendable: price max against min, or price -1 against max, would
    // each exceed max and both read as max.
    EXPECT_EQ(ShopPageView::moneyLine(max, min), u"dir fehlen noch "_s + grouped(max) + u" §"_s);
    EXPECT_EQ(ShopPageView::moneyLine(-1, max), u"danach "_s + grouped(max) + u" § übrig"_s);

    // The try-on's price row: the rest and what is missing, held the same way.
    const TryOnBar rich = TryOnBar::build(false, false, 1500, wallet(max - 10, 400).spendable(), rewards());
    EXPECT_EQ(rich.priceRight, u"danach "_s + grouped(max - 1500) + u" § übrig"_s);
    const TryOnBar broke = TryOnBar::build(false, false, 1500, wallet(min + 10, -400).spendable(), rewards());
    EXPECT_EQ(broke.action, TryOnAction::earn);
    EXPECT_EQ(broke.priceRight, u"es fehlen "_s + grouped(max) + u" §"_s);
    EXPECT_TRUE(broke.priceSpoken.endsWith(u"es fehlen "_s + QString::number(max))) << broke.priceSpoken.toStdString();
}

// Widths up to 560 give three shelf columns and 561 gives six; showcaseStacks is true only for a
// value above 1.3.
TEST(ShopPageView, ShelfColumnsAndShowcaseLayout) {
    EXPECT_EQ(ShopPageView::shelfColumns(336), 3);
    EXPECT_EQ(ShopPageView::shelfColumns(560), 3);
    EXPECT_EQ(ShopPageView::shelfColumns(561), 6);
    EXPECT_FALSE(ShopPageView::showcaseStacks(1.3));
    EXPECT_TRUE(ShopPageView::showcaseStacks(1.31));
}

TEST(TryOnBar, CasesAtMoneyBelowEqualAndAbovePrice) {
    // Balance 40 and 10 pending: 50 to spend.
    const qint64 money = 40 + 10;
    // Spendable is 50: at 60 the item is 10 short and the bar offers earning; at 50 it is exactly
    // affordable and buys with 0 left. short_ and the chips appear only on the earn path.
    const struct {
        std::optional<qint64> price;
        TryOnAction action;
        QString button, right, spoken;
    } cases[] = {
        {60, TryOnAction::earn, u"Jetzt lernen"_s, u"es fehlen 10 §"_s,
         u"Guthaben 50 Coins, Preis 60 Coins, es fehlen 10"_s},
        {50, TryOnAction::buy, u"Für 50 § kaufen und anziehen"_s, u"danach 0 § übrig"_s,
         u"Guthaben 50 Coins, Preis 50 Coins, danach 0 übrig"_s},
        {30, TryOnAction::buy, u"Für 30 § kaufen und anziehen"_s, u"danach 20 § übrig"_s,
         u"Guthaben 50 Coins, Preis 30 Coins, danach 20 übrig"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(*c.price);
        const TryOnBar bar = TryOnBar::build(false, false, c.price, money, rewards());
        EXPECT_EQ(bar.action, c.action);
        EXPECT_EQ(bar.button, c.button);
        EXPECT_EQ(bar.priceLeft, u"Guthaben 50 § "_s + kMinus + u" "_s + QString::number(*c.price) + u" §"_s);
        EXPECT_EQ(bar.priceRight, c.right);
        EXPECT_EQ(bar.priceSpoken, c.spoken);
        EXPECT_EQ(bar.short_, c.action == TryOnAction::earn);
        // The chips come from the reward config: the daily round at 15 and act completion at 50.
        if (c.action == TryOnAction::earn)
            EXPECT_EQ(bar.chips, (QList<TryOnEarnChip>{{u"Tagesrunde"_s, u"+15 §"_s}, {u"Akt abschließen"_s, u"+50 §"_s}}));
        else
            EXPECT_TRUE(bar.chips.isEmpty());
    }

    // Grouped amounts in the texts, plain digits in the spoken label.
    const TryOnBar dear = TryOnBar::build(false, false, 1500, 120, rewards());
    // 1380 missing is grouped on screen but spoken as 1380.
    EXPECT_EQ(dear.priceRight, u"es fehlen 1"_s + kNbsp + u"380 §"_s);
    EXPECT_EQ(dear.priceSpoken, u"Guthaben 120 Coins, Preis 1500 Coins, es fehlen 1380"_s);

    // Equipped before owned before priced; neither owned nor priced is not for sale.
    EXPECT_EQ(TryOnBar::build(true, true, 50, money, rewards()).button, u"Ausgerüstet"_s);
    EXPECT_EQ(TryOnBar::build(false, true, 50, money, rewards()).action, TryOnAction::putOn);
    EXPECT_EQ(TryOnBar::build(false, true, 50, money, rewards()).button, u"Anziehen"_s);
    // An owned item shows no price text even when a price is given.
    EXPECT_TRUE(TryOnBar::build(false, true, 50, money, rewards()).priceLeft.isEmpty());
    EXPECT_EQ(TryOnBar::build(false, false, std::nullopt, money, rewards()).action, TryOnAction::unavailable);
}

TEST(TryOn, InitialCandidatesPutThePageIdFirstAndTakeAtMostFour) {
    const QList<Cosmetic> avatars = cosmeticsFor(Slot::avatar);
    QStringList coin;
    for (const Cosmetic &c : avatars)
        if (c.availability == Availability::coins)
            coin.append(c.id);
    const ShopShelf full = shelfOf(coin[0], coin.mid(1, 6), 7);

    // Needs at least ten coin avatars, since coin[9] is read. The page id leads, then the featured
    // avatar and shelf items in order with the page id skipped, cut at four: for coin[2] on the
    // full shelf that is coin[2], coin[0], coin[1], coin[3].
    const struct {
        QString id;
        ShopShelf shelf;
        QStringList expected;
    } cases[] = {
        {coin[0], shelfOf(coin[0], {}, 1), {coin[0]}},
        {coin[0], full, {coin[0], coin[1], coin[2], coin[3]}},
        {coin[9], full, {coin[9], coin[0], coin[1], coin[2]}},
        {coin[2], full, {coin[2], coin[0], coin[1], coin[3]}},
        {coin[5], ShopShelf::empty(), {coin[5]}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TryOn::initialCandidates(c.id, c.shelf), c.expected) << c.id.toStdString();
}

// Hours 0 to 10 greet the morning, 11 to 17 use Servus, 18 to 23 the evening; the table checks
// both ends of each band.
TEST(TryOn, GreetingTileWidthAndCaptions) {
    const struct {
        int hour;
        QString greeting;
    } hours[] = {{0, u"Guten Morgen."_s}, {10, u"Guten Morgen."_s}, {11, u"Servus."_s},
                 {17, u"Servus."_s},      {18, u"Guten Abend."_s},  {23, u"Guten Abend."_s}};
    for (const auto &h : hours)
        EXPECT_EQ(TryOn::greeting(h.hour), h.greeting) << h.hour;

    EXPECT_EQ(TryOn::pickerTileWidth(200), 56);
    EXPECT_EQ(TryOn::pickerTileWidth(336), 75);
    EXPECT_EQ(TryOn::pickerTileWidth(520), 110);

    // An owned tile shows no price; an unowned one shows plain digits, unlike the grouped price
    // plate.
    EXPECT_EQ(TryOn::tileCaption(true, 150), u"gehört dir"_s);
    EXPECT_EQ(TryOn::tileCaption(false, 1500), u"1500 §"_s);
    EXPECT_EQ(TryOn::tileSpoken(u"Hörsaal-Held"_s, true, 150), u"Hörsaal-Held, gehört dir"_s);
    EXPECT_EQ(TryOn::tileSpoken(u"Hörsaal-Held"_s, false, 150), u"Hörsaal-Held, 150 Coins"_s);
}

} // namespace
} // namespace lumora
