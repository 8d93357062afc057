/*
 * Backs the QML character tab: whenever the shop inputs, the filter or busy change, it rebuilds
 * every shown value into QVariant lists and maps from one snapshot of ShopInputs and emits changed
 * once. The page keeps the filter and the picked avatar here; rebuild resolves the avatar on view
 * and stores its id and the action bar's action, which openSelected and runAction later read, so
 * they act on what the last rebuild showed. Previews and equipping leave as signals for the page
 * to carry out; opening the shop goes straight to the session's router.
 */
#include "character_view_model.h"

#include "app/session/app_session.h"
#include "features/shop/domain/cosmetics.h"
#include "features/shop/domain/ownership.h"

#include <QFont>

#include <algorithm>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives the statusKind string the tiles read; locked is also the value reached after the switch.
QString statusKindName(TileStatus::Kind kind) {
    switch (kind) {
    case TileStatus::Kind::equipped:
        return u"equipped"_s;
    case TileStatus::Kind::owned:
        return u"owned"_s;
    case TileStatus::Kind::price:
        return u"price"_s;
    case TileStatus::Kind::locked:
        break;
    }
    return u"locked"_s;
}

// Gives the action bar's action as a string; none is also the value reached after the switch.
QString actionName(CharacterAction action) {
    switch (action) {
    case CharacterAction::equip:
        return u"equip"_s;
    case CharacterAction::preview:
        return u"preview"_s;
    case CharacterAction::shop:
        return u"shop"_s;
    case CharacterAction::none:
        break;
    }
    return u"none"_s;
}

} // namespace

// Rebuilds once at construction, so the properties hold values before any session is set.
CharacterViewModel::CharacterViewModel(QObject *parent) : QObject(parent) {
    connect(&_inputs, &ShopInputs::changed, this, &CharacterViewModel::rebuild);
    rebuild();
}

QObject *CharacterViewModel::sessionObject() const { return _inputs.session(); }

// Anything that is not an AppSession becomes null, and setting the same session again emits
// nothing. No rebuild is called here; rebuilds come only through ShopInputs::changed.
void CharacterViewModel::setSessionObject(QObject *session) {
    auto *typed = qobject_cast<AppSession *>(session);
    if (typed == _inputs.session())
        return;
    _inputs.setSession(typed);
    emit sessionChanged();
}

void CharacterViewModel::setFilter(int filter) {
    // Out-of-range ints are clamped to 0 … 2 before the cast, so -1 means all and 5 means shop.
    const auto chosen = static_cast<CharacterFilter>(std::clamp(filter, 0, 2));
    if (chosen == _filter)
        return;
    _filter = chosen;
    rebuild();
}

void CharacterViewModel::setBusy(bool busy) {
    // Busy feeds the action bar's enabled flag, hence the rebuild.
    if (busy == _busy)
        return;
    _busy = busy;
    rebuild();
}

QString CharacterViewModel::title() const { return u"Charakter"_s; }

qreal CharacterViewModel::tileWidth(qreal width) const {
    return characterTileWidth(width, characterGridColumns(width));
}

qreal CharacterViewModel::fittedNameSize(const QString &name, qreal availableWidth, const QString &family,
                                         qreal pixelSize, int weight, qreal styleSize) const {
    // QML passes the font family and weight as plain values; the QFont for measuring is put
    // together here.
    QFont font(family);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return lumora::fittedNameSize(name, availableWidth, font, pixelSize, styleSize);
}

qreal CharacterViewModel::fittedNameMinHeight(qreal styleSize, qreal lineHeight, qreal textScale) const {
    return lumora::fittedNameMinHeight(styleSize, lineHeight, textScale);
}

void CharacterViewModel::tapTile(const QString &id) {
    const Cosmetic *cosmetic = cosmeticById(id);
    // Ids outside the catalogue or of another slot are ignored, the same check selectedAvatar
    // makes.
    if (!cosmetic || cosmetic->slot != Slot::avatar)
        return;
    _pickedId = id;
    // Haptic feedback only when a session is set.
    if (AppSession *session = _inputs.session())
        session->haptics().selection();
    // The rebuild runs before the preview request, so the new selection is already in the
    // properties when the signal goes out.
    rebuild();
    if (!_inputs.isOwned(*cosmetic))
        emit previewRequested(id);
}

void CharacterViewModel::openSelected() {
    // Does nothing while no avatar id is on view.
    if (!_selectedId.isEmpty())
        emit previewRequested(_selectedId);
}

void CharacterViewModel::runAction() {
    // Acts on the action stored by the last rebuild, not on fresh inputs.
    switch (_action) {
    case CharacterAction::equip:
        emit equipRequested(_selectedId);
        break;
    case CharacterAction::preview:
        // Busy is checked here too, so a call while a preview is on does nothing even if the page
        // ignores the enabled flag.
        if (!_busy)
            emit previewRequested(_selectedId);
        break;
    case CharacterAction::shop:
        openShop();
        break;
    case CharacterAction::none:
        break;
    }
}

// Without a session nothing happens.
void CharacterViewModel::openShop() {
    if (AppSession *session = _inputs.session())
        session->router()->push(u"/shop"_s);
}

void CharacterViewModel::rebuild() {
    // The inputs are read once, so every part below is built from the same values.
    const Outfit outfit = _inputs.outfit();
    const QSet<QString> owned = _inputs.owned();
    const CharacterCounts counts = characterCounts(owned);

    _tabs.clear();
    for (const CharacterFilter f : kCharacterFilters) {
        _tabs.append(QVariantMap{{u"filter"_s, static_cast<int>(f)},
                                 {u"text"_s, characterFilterTabText(f, counts.of(f))},
                                 {u"active"_s, f == _filter}});
    }

    // _pickedId survives rebuilds and filter changes; while it is unset the outfit's avatar is on
    // view.
    const Cosmetic &sel = selectedAvatar(_pickedId, outfit);
    _selectedId = sel.id;
    const QString equippedId = outfit.id(Slot::avatar);

    _tiles.clear();
    const QList<Cosmetic> shown = shownAvatars(_filter, owned);
    for (const Cosmetic &avatar : shown) {
        const bool equipped = avatar.id == equippedId;
        const bool mine = isOwned(owned, avatar);
        const std::optional<int> price = _inputs.priceOf(avatar.id);
        const TileStatus status = tileStatus(equipped, mine, price);
        _tiles.append(QVariantMap{{u"id"_s, avatar.id},
                                  {u"name"_s, avatar.name},
                                  {u"statusText"_s, status.text},
                                  {u"statusKind"_s, statusKindName(status.kind)},
                                  {u"label"_s, tileLabel(avatar.name, status)},
                                  {u"selected"_s, avatar.id == sel.id},
                                  {u"equipped"_s, equipped},
                                  {u"owned"_s, mine},
                                  {u"coinTile"_s, !mine && price.has_value()}});
    }
    // The empty text is cleared whenever tiles exist, so the page shows one or the other.
    _emptyText = shown.isEmpty() ? characterEmptyText(_filter) : QString();

    const bool equipped = sel.id == equippedId;
    // The header and action bar describe the avatar on view even when the active filter hides its
    // tile.
    const bool selOwned = isOwned(owned, sel);
    // happy is true for any avatar on view other than the equipped one.
    _header = QVariantMap{{u"id"_s, sel.id},
                          {u"name"_s, sel.name},
                          {u"description"_s, sel.description},
                          {u"label"_s, characterHeaderLabel(equipped, selOwned)},
                          {u"happy"_s, !equipped},
                          {u"portraitLabel"_s, characterHeaderPortraitLabel(sel.name)},
                          {u"viewLarge"_s, characterViewLargeLabel()}};

    const CharacterActionBar bar =
        characterActionBar(sel, equipped, selOwned, _inputs.priceOf(sel.id), _inputs.money(), _busy);
    // Stored for runAction, which reads it rather than the map.
    _action = bar.action;
    _actionBar = QVariantMap{{u"title"_s, bar.title},         {u"detail"_s, bar.detail},
                             {u"buttonLabel"_s, bar.buttonLabel}, {u"filled"_s, bar.filled},
                             {u"enabled"_s, bar.enabled},     {u"action"_s, actionName(bar.action)}};
    // One signal for all derived properties, each of which notifies on changed.
    emit changed();
}

} // namespace lumora
