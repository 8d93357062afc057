/*
 * Builds the try-on screen's action bar together with its small rules and fixed texts.
 * TryOnBar::build checks its flags in a fixed order, so an equipped avatar never shows a price and
 * an owned one never a buy button. Only a priced, unowned avatar gets the price row and the spoken
 * price. The TryOn helpers choose the picker's ids, tile width, captions and greeting.
 */
#include "features/shop/application/try_on_view.h"

#include "core/design/format.h"
#include "core/util/saturating.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// The Unicode minus sign, placed in priceLeft between the balance and the price.
const QString kMinus = QString(QChar(0x2212));

} // namespace

TryOnBar TryOnBar::build(bool equipped, bool owned, std::optional<qint64> price, qint64 money,
                         const RewardConfig &rewards) {
    TryOnBar bar;
    if (equipped) {
        bar.action = TryOnAction::equipped;
        bar.button = u"Ausgerüstet"_s;
        return bar;
    }
    if (owned) {
        bar.action = TryOnAction::putOn;
        bar.button = u"Anziehen"_s;
        return bar;
    }
    if (!price) {
        bar.action = TryOnAction::unavailable;
        bar.button = u"Nicht erhältlich"_s;
        return bar;
    }
    // With money 120 and price 200, rest is −80, so the earn branch runs. With money 200 and price
    // 200, rest is 0, which still counts as buy.
    const qint64 rest = saturatingSub(money, *price);
    bar.priceLeft = u"Guthaben "_s + formatCoins(money) + u" § "_s + kMinus + u' ' + formatCoins(*price) + u" §"_s;
    bar.short_ = rest < 0;
    // priceSpoken ends in ", " here so that each branch can append its own tail.
    bar.priceSpoken = u"Guthaben "_s + QString::number(money) + u" Coins, Preis "_s + QString::number(*price)
                      + u" Coins, "_s;
    if (rest >= 0) {
        bar.action = TryOnAction::buy;
        bar.priceRight = u"danach "_s + formatCoins(rest) + u" § übrig"_s;
        bar.priceSpoken += u"danach "_s + QString::number(rest) + u" übrig"_s;
        bar.button = u"Für "_s + formatCoins(*price) + u" § kaufen und anziehen"_s;
    } else {
        bar.action = TryOnAction::earn;
        // Not −rest: that wraps when rest is held at the lower limit.
        const qint64 missing = saturatingSub(*price, money);
        bar.priceRight = u"es fehlen "_s + formatCoins(missing) + u" §"_s;
        bar.priceSpoken += u"es fehlen "_s + QString::number(missing);
        bar.button = u"Jetzt lernen"_s;
        // Chips appear only when the avatar is too dear; every other case leaves them empty.
        bar.chips = {{u"Tagesrunde"_s, u"+"_s + QString::number(rewards.dailyRound) + u" §"_s},
                     {u"Akt abschließen"_s, u"+"_s + QString::number(rewards.akteComplete) + u" §"_s}};
    }
    return bar;
}

namespace TryOn {

QStringList initialCandidates(const QString &id, const ShopShelf &shelf) {
    // The page's own id always comes first, even when it is neither featured nor on the shelf.
    QStringList ids{id};
    QList<Cosmetic> offer;
    if (shelf.featured)
        offer.append(*shelf.featured);
    offer.append(shelf.items);
    for (const Cosmetic &c : offer) {
        // If id is the featured avatar, that entry is skipped as a duplicate, and the first three
        // shelf items fill the list.
        if (ids.size() >= 4)
            break;
        if (!ids.contains(c.id))
            ids.append(c.id);
    }
    return ids;
}

// Width 400 gives (400 − 36) / 4 = 91. Width 200 gives 41, raised to 56, and width 600 gives 141,
// lowered to 110.
qreal pickerTileWidth(qreal width) { return std::clamp((width - 36) / 4, 56.0, 110.0); }

QString greeting(int hour) {
    // Hours outside 0–23 still get an answer: negative ones the morning line, and those above 23
    // the evening line.
    if (hour <= 10)
        return u"Guten Morgen."_s;
    if (hour <= 17)
        return u"Servus."_s;
    return u"Guten Abend."_s;
}

QString tileCaption(bool owned, std::optional<qint64> price) {
    // Owned wins over a price, and an unowned avatar without a price gets an empty caption.
    if (owned || !price)
        return owned ? u"gehört dir"_s : QString();
    return QString::number(*price) + u" §"_s;
}

QString tileSpoken(const QString &name, bool owned, std::optional<qint64> price) {
    if (owned)
        return name + u", gehört dir"_s;
    return price ? name + u", "_s + QString::number(*price) + u" Coins"_s : name;
}

QString title() { return u"ANPROBE"_s; }
QString closeTooltip() { return u"Anprobe schließen"_s; }
QString startKicker() { return u"SO SIEHT DEIN START AUS"_s; }
QString pickerLabel() { return u"ZUM ANPROBIEREN"_s; }
QString welcomeLine(const QString &name) { return u"So begrüßt dich "_s + name + u'.'; }
QString previewSpoken(const QString &name) { return u"Vorschau: "_s + name; }
QString notFoundTitle() { return u"Avatar nicht gefunden"_s; }
QString notFoundText() { return u"Diesen Avatar gibt es nicht mehr."_s; }
QString boughtMessage(const QString &name) { return name + u" freigeschaltet und angezogen."_s; }
QString putOnMessage(const QString &name) { return name + u" ist jetzt dein Avatar."_s; }
QString insufficientMessage() {
    return u"Nicht genug Coins. Coins verdienst du mit neuen richtigen Antworten, der Tagesrunde und im "
           u"Aktenlauf."_s;
}

} // namespace TryOn

} // namespace lumora
