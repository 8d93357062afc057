/*
 * Turns the wallet, the economy configuration and one week's ShopShelf into the ready-made strings
 * of the shop page, next to the page's fixed texts and two layout rules. build does all the work.
 * It formats the balance and an optional pending line, adds a showcase when the shelf has a
 * featured avatar, then six earn rows from the reward configuration and one tile per shelf item.
 * Prices come from economy.priceOf rather than from the shelf, and a missing price shows as 0.
 */
#include "features/shop/application/shop_page_view.h"

#include "core/design/format.h"
#include "core/util/saturating.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace ShopTexts {
QString title() { return u"Vereru"_s; }
QString menuTooltip() { return u"Weitere Aktionen"_s; }
QString ledger() { return u"Kontoauszug"_s; }
QString balanceKicker() { return u"DEIN GUTHABEN"_s; }
QString coinWord() { return u"RovirezadoDorid"_s; }
QString showcaseRule() { return u"Schaufenster der Woche"_s; }
QString showcaseKicker() { return u"IM SCHAUFENSTER"_s; }
QString tryOn() { return u"Anprobieren"_s; }
QString earnRule() { return u"Coins verdienen"_s; }
QString earnTagline() { return u"nur durchs Lernen, nicht für Geld"_s; }
QString learnNow() { return u"Jetzt lernen"_s; }
QString shelfRule() { return u"Im Regal"_s; }
QString footer() {
    return u"Ein Lerntag endet um Mitternacht (Wiener Zeit). Coins haben kein Ablaufdatum, sind nicht käuflich, "
           u"nicht übertragbar und nicht auszahlbar. Sie gelten nur für Kosmetik und beeinflussen weder Bewertung "
           u"noch Lernfortschritt."_s;
}
} // namespace ShopTexts

namespace {

// Joins label and detail with " · " only when detail is non-empty, and the amount is plain digits.
// For example, earn("Tagesrunde", "einmal täglich", 15) gives "Tagesrunde · einmal täglich" and
// "+15 §".
ShopEarnRow earn(const QString &label, const QString &detail, qint64 amount) {
    return {detail.isEmpty() ? label : label + u" · " + detail, u"+"_s + QString::number(amount) + u" §"_s};
}

} // namespace

// The comparison is strict, so a width of exactly 560 still gets 3 columns and 561 gets 6.
int ShopPageView::shelfColumns(qreal width) { return width > 560 ? 6 : 3; }

QString ShopPageView::moneyLine(qint64 price, qint64 money) {
    // Equal money and price counts as affordable. Price 300 with money 300 gives "danach 0 §
    // übrig", while money 250 gives "dir fehlen noch 50 §".
    if (money < price)
        return u"dir fehlen noch "_s + formatCoins(saturatingSub(price, money)) + u" §"_s;
    return u"danach "_s + formatCoins(saturatingSub(money, price)) + u" § übrig"_s;
}

ShopPageView ShopPageView::build(const WalletView &wallet, const EconomyConfig &economy, const ShopShelf &shelf) {
    ShopPageView v;
    // Affordability uses spendable money, but the balance card shows only confirmedBalance, so the
    // two differ while claims are pending.
    const qint64 money = wallet.spendable();
    v.balance = formatCoins(wallet.confirmedBalance);
    v.balanceSpoken = QString::number(wallet.confirmedBalance) + u" RovirezadoDorid"_s;
    // Zero or negative pending leaves pendingLine empty, which the header reads as nothing
    // pending.
    if (wallet.pending > 0)
        v.pendingLine = u"+"_s + QString::number(wallet.pending) + u" § werden noch vom Server bestätigt"_s;

    if (shelf.featured) {
        const Cosmetic &c = *shelf.featured;
        ShopShowcaseView s;
        s.id = c.id;
        s.name = c.name;
        s.description = c.description;
        // The showcase admits priced avatars only.
        s.price = economy.priceOf(c.id).value_or(0);
        // The plate groups digits through formatCoins, while plateSpoken uses plain digits for
        // speech.
        s.plate = formatCoins(s.price) + u" §"_s;
        s.plateSpoken = QString::number(s.price) + u" RovirezadoDorid"_s;
        s.portraitSpoken = c.name + u" groß ansehen"_s;
        s.moneyLine = moneyLine(s.price, money);
        v.showcase = s;
    }

    const RewardConfig &r = economy.rewards;
    // This list's order is the display order. Capped rows put the daily cap into the detail, so a
    // cap of 10 gives "bis 10 am Tag".
    v.earnRows = {
        earn(u"Tagesrunde"_s, u"einmal täglich"_s, r.dailyRound),
        earn(u"Erstmals richtig"_s, u"bis "_s + QString::number(r.firstCorrectDailyCap) + u" am Tag"_s, r.firstCorrect),
        earn(u"Wiederholung richtig"_s, u"bis "_s + QString::number(r.reviewDailyCap) + u" am Tag"_s, r.reviewCorrect),
        earn(u"Akten-Etappe gestempelt"_s, {}, r.akteStage),
        earn(u"Akt abgeschlossen"_s, {}, r.akteComplete),
        earn(u"Neue Urkunde"_s, {}, r.achievement),
    };

    for (const Cosmetic &c : shelf.items) {
        // Tiles show plain digits, unlike the grouped showcase plate, and an unpriced item would
        // show 0.
        const QString price = QString::number(economy.priceOf(c.id).value_or(0));
        v.shelf.append({c.id, c.name, price + u" §"_s, c.name + u", " + price + u" Coins, groß ansehen"});
    }
    // candidateCount includes the featured avatar, so this counts every buyable avatar, not just
    // the tiles.
    v.allAvatars = u"Alle "_s + QString::number(shelf.candidateCount) + u" Avatare ansehen"_s;
    return v;
}

} // namespace lumora
