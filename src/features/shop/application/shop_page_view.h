#pragma once

#include "features/economy/data/wallet_view.h"
#include "features/economy/domain/economy_config.h"
#include "features/shop/application/showcase.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumora {

/// One way to earn coins, as the shop lists it.
struct ShopEarnRow {
    /// The label, with " · " and the detail when there is one.
    QString label;
    /// "+15 §"
    QString value;

    friend bool operator==(const ShopEarnRow &, const ShopEarnRow &) = default;
};

/// One avatar of the shelf.
struct ShopShelfTile {
    QString id;
    QString name;
    /// The price as plain digits and " §".
    QString price;
    /// name, ", ", price, " Coins, groß ansehen".
    QString spoken;

    friend bool operator==(const ShopShelfTile &, const ShopShelfTile &) = default;
};

/// The shop window's avatar of the week.
struct ShopShowcaseView {
    QString id;
    QString name;
    QString description;
    qint64 price = 0;
    /// The grouped price and " §", for the price plate.
    QString plate;
    /// price, " RovirezadoDorid".
    QString plateSpoken;
    /// name, " groß ansehen".
    QString portraitSpoken;
    /// "dir fehlen noch … §" or "danach … § übrig".
    QString moneyLine;

    friend bool operator==(const ShopShowcaseView &, const ShopShowcaseView &) = default;
};

/// Everything the shop page shows, from the wallet, the configuration and
/// this week's shelf. Money for a purchase is the confirmed balance plus the
/// pending claims; the balance card shows the confirmed balance alone.
struct ShopPageView {
    QString balance;
    QString balanceSpoken;
    /// "+… § werden noch vom Server bestätigt"; empty when nothing is pending.
    QString pendingLine;
    std::optional<ShopShowcaseView> showcase;
    QList<ShopEarnRow> earnRows;
    QList<ShopShelfTile> shelf;
    /// "Alle n Avatare ansehen"
    QString allAvatars;

    static ShopPageView build(const WalletView &wallet, const EconomyConfig &economy, const ShopShelf &shelf);

    /// The shelf's columns at a grid width: 6 above 560, else 3.
    static int shelfColumns(qreal width);
    /// The portrait stands above the text column above this text scale.
    static bool showcaseStacks(qreal textScale) { return textScale > 1.3; }

    /// "dir fehlen noch … §" when money is short of the price, else "danach … § übrig".
    static QString moneyLine(qint64 price, qint64 money);

    friend bool operator==(const ShopPageView &, const ShopPageView &) = default;
};

/// The shop's fixed texts.
namespace ShopTexts {
QString title();
QString menuTooltip();
QString ledger();
QString balanceKicker();
QString coinWord();
QString showcaseRule();
QString showcaseKicker();
QString tryOn();
QString earnRule();
QString earnTagline();
QString learnNow();
QString shelfRule();
QString footer();
} // namespace ShopTexts

} // namespace lumora
