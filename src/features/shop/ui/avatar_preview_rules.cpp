/*
 * Derives the preview's action bar and texts from plain values. previewActionBar tests its cases
 * in a fixed order (equipped, owned, no price, too few coins, affordable) and returns at the first
 * that applies, so an equipped or owned cosmetic never shows price rows. Coin sums and differences
 * use saturating arithmetic, so a huge balance plus pending cannot overflow.
 */
#include "avatar_preview_rules.h"

#include "core/util/saturating.h"

#include <algorithm>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

QString coins(qint64 amount) {
    return QString::number(amount) + u" Coins"_s;
}

} // namespace

QString choiceName(AvatarPreviewChoice choice) {
    switch (choice) {
    case AvatarPreviewChoice::buy:
        return u"buy"_s;
    case AvatarPreviewChoice::coins:
        return u"coins"_s;
    case AvatarPreviewChoice::equip:
        break;
    }
    return u"equip"_s;
}

std::optional<AvatarPreviewChoice> choiceFromName(const QString &name) {
    // Matches by passing every choice through choiceName, so the two functions cannot disagree.
    // Any other text, including one in different case, gives none.
    for (const AvatarPreviewChoice c : {AvatarPreviewChoice::buy, AvatarPreviewChoice::coins, AvatarPreviewChoice::equip}) {
        if (choiceName(c) == name)
            return c;
    }
    return std::nullopt;
}

PreviewActionBar previewActionBar(bool equipped, bool owned, std::optional<int> price, qint64 balance,
                                  qint64 pending, bool canBuy) {
    PreviewActionBar bar;
    if (equipped) {
        bar.kind = PreviewActionKind::equipped;
        bar.buttonLabel = u"Ausgerüstet"_s;
        return bar;
    }
    if (owned) {
        bar.kind = PreviewActionKind::owned;
        bar.buttonLabel = u"Ausrüsten"_s;
        bar.filled = true;
        bar.enabled = true;
        bar.choice = AvatarPreviewChoice::equip;
        return bar;
    }
    if (!price) {
        bar.kind = PreviewActionKind::noPrice;
        bar.buttonLabel = u"Nicht erhältlich"_s;
        return bar;
    }
    // Pending coins count as available; for example, balance 80 and pending 30 make 110.
    const qint64 available = saturatingAdd(balance, pending);
    // Example: price 150 with 110 available gives rows of 150 Coins, 110 Coins and 40 Coins
    // missing, and a button that offers the coins choice.
    if (available < *price) {
        bar.kind = PreviewActionKind::missing;
        bar.rows = {{u"Preis"_s, coins(*price)},
                    {u"Verfügbar"_s, coins(available)},
                    {u"Es fehlen"_s, coins(saturatingSub(*price, available)), PreviewRow::Tone::missing}};
        bar.buttonLabel = u"Coins verdienen"_s;
        bar.enabled = true;
        bar.choice = AvatarPreviewChoice::coins;
        return bar;
    }
    // Example: price 100 with 110 available gives an after row of 10 Coins.
    bar.kind = PreviewActionKind::affordable;
    bar.rows = {{u"Preis"_s, coins(*price)},
                {u"Verfügbar"_s, coins(available)},
                {u"Danach"_s, coins(saturatingSub(available, *price)), PreviewRow::Tone::after}};
    // The note about pending coins appears only when at least one coin is pending.
    if (pending >= 1)
        bar.note = QString::number(pending) + u" vorgemerkte Coins werden vor dem Kauf mit dem Server abgeglichen."_s;
    bar.buttonLabel = u"Jetzt für "_s + QString::number(*price) + u" Coins kaufen"_s;
    bar.filled = true;
    // Without a server the button stays filled but disabled with no choice, and the offline text
    // goes below any pending note.
    bar.enabled = canBuy;
    if (canBuy)
        bar.choice = AvatarPreviewChoice::buy;
    else
        bar.note = bar.note.isEmpty() ? AvatarPreviewTexts::purchaseNeedsServer()
                                      : bar.note + u'\n' + AvatarPreviewTexts::purchaseNeedsServer();
    return bar;
}

QString previewKicker(bool equipped, bool owned) {
    if (equipped)
        return u"DEIN AVATAR"_s;
    return owned ? u"IN DEINER SAMMLUNG"_s : u"IM SHOP"_s;
}

qreal previewPortraitWidth(qreal availableWidth, qreal availableHeight) {
    // Example: width 400 and height 600: 352 clamps to 340, and (600 − 150) / 1.35 ≈ 333.3 is
    // above 160, so the result is about 333.3. With height 300 the height bound is about 111.1, so
    // it is ignored and the result stays 340.
    qreal width = std::clamp<qreal>(availableWidth - 48, 160, 340);
    const qreal byHeight = (availableHeight - 150) / 1.35;
    if (byHeight > 160)
        width = std::min(width, byHeight);
    return width;
}

QString AvatarPreviewTexts::title() { return u"GROSSANSICHT"_s; }
QString AvatarPreviewTexts::spokenTitle() { return u"Großansicht"_s; }
QString AvatarPreviewTexts::closeTooltip() { return u"Großansicht schließen"_s; }
QString AvatarPreviewTexts::portraitLabel(const QString &name) { return u"Großansicht: "_s + name; }
QString AvatarPreviewTexts::purchased(const QString &name) { return name + u" freigeschaltet und ausgerüstet."_s; }
QString AvatarPreviewTexts::equipped(const QString &name) { return name + u" ist jetzt dein Avatar."_s; }

QString AvatarPreviewTexts::insufficientCoins() {
    return u"Nicht genug Coins. Coins verdienst du mit richtig beantworteten neuen Fragen, der Tagesrunde und im "
           u"Aktenlauf."_s;
}

QString AvatarPreviewTexts::purchaseNeedsServer() {
    return u"Keine Verbindung. Käufe mit Coins benötigen eine Internetverbindung."_s;
}

QString AvatarPreviewTexts::notFound() { return u"Avatar nicht gefunden"_s; }

QString AvatarPreviewTexts::outfitNotStored(const QString &cause) {
    return u"Der Avatar konnte nicht gespeichert werden: "_s + cause;
}

} // namespace lumora
