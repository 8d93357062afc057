/*
 * Pure rules behind the character tab: filter labels and counts, which catalogue avatars each
 * filter shows, grid geometry, status and action texts for an avatar, and the font size at which a
 * name fits its tile. offeredAvatars is the common base: characterCounts and shownAvatars both
 * walk it and split it by the owned set, so the counts on the tabs match the tiles each filter
 * shows. No function keeps state; callers pass in the owned set, outfit, price and wallet.
 */
#include "character_rules.h"

#include "core/util/saturating.h"
#include "features/shop/domain/cosmetics.h"
#include "features/shop/domain/ownership.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

// The all case breaks out of the switch and reaches the "Alle" return below.
QString characterFilterLabel(CharacterFilter filter) {
    switch (filter) {
    case CharacterFilter::mine:
        return u"Meine"_s;
    case CharacterFilter::shop:
        return u"Im Shop"_s;
    case CharacterFilter::all:
        break;
    }
    return u"Alle"_s;
}

QString characterFilterTabText(CharacterFilter filter, int count) {
    return characterFilterLabel(filter) + u" · "_s + QString::number(count);
}

QString characterEmptyText(CharacterFilter filter) {
    return filter == CharacterFilter::shop ? u"Du hast bereits alles freigeschaltet."_s
                                           : u"Noch nichts in deiner Sammlung."_s;
}

QList<Cosmetic> offeredAvatars() {
    QList<Cosmetic> offered;
    for (const Cosmetic &c : cosmeticsFor(Slot::avatar)) {
        if (isOffered(c))
            offered.append(c);
    }
    return offered;
}

// As in characterFilterLabel, all is reached after the switch.
int CharacterCounts::of(CharacterFilter filter) const {
    switch (filter) {
    case CharacterFilter::mine:
        return mine;
    case CharacterFilter::shop:
        return shop;
    case CharacterFilter::all:
        break;
    }
    return all;
}

CharacterCounts characterCounts(const QSet<QString> &owned) {
    CharacterCounts counts;
    // Each offered avatar lands in exactly one of mine and shop, so all equals mine plus shop.
    for (const Cosmetic &c : offeredAvatars()) {
        ++counts.all;
        if (isOwned(owned, c))
            ++counts.mine;
        else
            ++counts.shop;
    }
    return counts;
}

QList<Cosmetic> shownAvatars(CharacterFilter filter, const QSet<QString> &owned) {
    QList<Cosmetic> shown;
    for (const Cosmetic &c : offeredAvatars()) {
        const bool mine = isOwned(owned, c);
        // For mine and shop the test compares "filter is mine" with ownership: mine keeps owned
        // avatars, shop keeps the rest.
        if (filter == CharacterFilter::all || (filter == CharacterFilter::mine) == mine)
            shown.append(c);
    }
    return shown;
}

int characterGridColumns(qreal width) {
    // Negative widths count as 0. Example: 500 / 112 = 4.46, floored to 4; 200 gives 1, raised to
    // 3; 800 gives 7, capped at 6.
    const int columns = static_cast<int>(std::floor(std::max<qreal>(0, width) / 112));
    return std::clamp(columns, 3, 6);
}

qreal characterTileWidth(qreal width, int columns) {
    // The width less the 12-pixel gaps between columns, shared out and never below 0. Example: 500
    // wide, 4 columns gives (500 - 36) / 4 = 116.
    return std::max<qreal>(0, (width - (columns - 1) * 12) / columns);
}

const Cosmetic &selectedAvatar(const std::optional<QString> &pickedId, const Outfit &outfit) {
    if (pickedId) {
        // An id not in the catalogue, or of another slot, is ignored and the outfit's avatar is
        // used.
        if (const Cosmetic *picked = cosmeticById(*pickedId); picked && picked->slot == Slot::avatar)
            return *picked;
    }
    return outfit.of(Slot::avatar);
}

QString characterHeaderLabel(bool equipped, bool owned) {
    if (equipped)
        return u"DEIN AVATAR"_s;
    return owned ? u"IN DEINER SAMMLUNG"_s : u"VORSCHAU · IM SHOP"_s;
}

QString characterHeaderPortraitLabel(const QString &name) { return name + u" groß ansehen"_s; }
QString characterViewLargeLabel() { return u"Groß ansehen"_s; }

TileStatus tileStatus(bool equipped, bool owned, std::optional<int> price) {
    if (equipped)
        return {TileStatus::Kind::equipped, u"ausgerüstet"_s, u"ausgerüstet"_s};
    if (owned)
        return {TileStatus::Kind::owned, u"gehört dir"_s, u"gehört dir"_s};
    if (!price)
        return {TileStatus::Kind::locked, u"gesperrt"_s, u"gesperrt"_s};
    // The shown text uses the § sign while the spoken one spells out Coins: price 60 gives "60 §"
    // and "60 Coins".
    return {TileStatus::Kind::price, QString::number(*price) + u" §"_s, QString::number(*price) + u" Coins"_s};
}

QString tileLabel(const QString &name, const TileStatus &status) { return name + u", "_s + status.spoken; }

CharacterActionBar characterActionBar(const Cosmetic &avatar, bool equipped, bool owned, std::optional<int> price,
                                      qint64 money, bool busy) {
    CharacterActionBar bar;
    bar.title = avatar.name;
    if (equipped) {
        bar.detail = u"Dein Avatar"_s;
        bar.buttonLabel = u"Ausgerüstet"_s;
        return bar;
    }
    if (owned) {
        bar.detail = u"Gehört dir"_s;
        bar.buttonLabel = u"Ausrüsten"_s;
        bar.filled = true;
        bar.enabled = true;
        bar.action = CharacterAction::equip;
        return bar;
    }
    if (!price) {
        bar.detail = u"Derzeit nicht erhältlich"_s;
        bar.buttonLabel = u"Nicht erhältlich"_s;
        return bar;
    }
    const QString priceText = QString::number(*price);
    // Affordable already at exactly the price. Example: money 100, price 60 gives "60 Coins ·
    // danach 40 übrig".
    if (money >= *price) {
        bar.detail = priceText + u" Coins · danach "_s + QString::number(saturatingSub(money, *price)) + u" übrig"_s;
        bar.buttonLabel = u"Für "_s + priceText + u" Coins kaufen"_s;
        bar.filled = true;
        // While busy the buy button stays filled but is disabled.
        bar.enabled = !busy;
        bar.action = CharacterAction::preview;
        return bar;
    }
    // Too few coins: money 20, price 60 gives "60 Coins · es fehlen 40", and the enabled button
    // leads to the shop instead.
    bar.detail = priceText + u" Coins · es fehlen "_s + QString::number(saturatingSub(*price, money));
    bar.buttonLabel = u"Coins verdienen"_s;
    bar.enabled = true;
    bar.action = CharacterAction::shop;
    return bar;
}

QString longestNamePiece(const QString &name) {
    // Static, so the pattern is built once; runs of white space and hyphens count as one separator
    // and empty pieces are dropped.
    static const QRegularExpression separators(u"[\\s\\-]+"_s);
    QString longest;
    for (const QString &piece : name.split(separators, Qt::SkipEmptyParts)) {
        // Strictly greater, so the first of equal length is kept.
        if (piece.size() > longest.size())
            longest = piece;
    }
    return longest;
}

qreal fittedNameSize(const QString &name, qreal availableWidth, const QFont &font, qreal pixelSize,
                     qreal styleSize) {
    // A style size of 0 or less means 14.
    const qreal size = styleSize > 0 ? styleSize : 14;
    // Pixel sizes of a font are whole numbers; a large reference size scaled
    // down measures fractional sizes closely.
    constexpr int reference = 200;
    QFont measuring = font;
    measuring.setPixelSize(reference);
    const qreal measured =
        QFontMetricsF(measuring).horizontalAdvance(longestNamePiece(name)) * std::max<qreal>(0, pixelSize) / reference;
    // Six pixels of the width are kept free beside the name.
    const qreal available = availableWidth - 6;
    // The measured > 0 test keeps the division below from running with a zero divisor.
    if (measured > available && measured > 0) {
        // Shrinks in proportion and rounds down to a tenth. Example: size 14, available 100,
        // measured 120 gives floor(116.66) / 10 = 11.6; results below 11 are raised to 11.
        const qreal shrunk = std::floor(size * std::max<qreal>(0, available) / measured * 10) / 10;
        return std::max<qreal>(11, shrunk);
    }
    return size;
}

qreal fittedNameMinHeight(qreal styleSize, qreal lineHeight, qreal textScale) {
    const qreal size = styleSize > 0 ? styleSize : 14;
    const qreal height = lineHeight > 0 ? lineHeight : 1.3;
    // Two lines at the style's size and line height, times the text scale; the defaults 14 and 1.3
    // give 36.4 at scale 1.
    return textScale * size * height * 2;
}

} // namespace lumora
