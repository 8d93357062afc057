/*
 * Keeps a snapshot of everything the preview page shows. rebuild recomputes it whenever ShopInputs
 * signals a change or the cosmetic id changes. It resolves the id, decides found, and passes
 * equipped, owned, price, balance, pending and canBuy to previewActionBar and previewKicker. The
 * getters then convert the stored bar into QML-friendly strings and lists.
 */
#include "avatar_preview_model.h"

#include "app/session/app_session.h"
#include "features/shop/domain/cosmetics.h"

#include <QVariantMap>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

QString toneName(PreviewRow::Tone tone) {
    switch (tone) {
    case PreviewRow::Tone::missing:
        return u"missing"_s;
    case PreviewRow::Tone::after:
        return u"after"_s;
    case PreviewRow::Tone::plain:
        break;
    }
    return u"plain"_s;
}

} // namespace

AvatarPreviewModel::AvatarPreviewModel(QObject *parent) : QObject(parent) {
    connect(&_inputs, &ShopInputs::changed, this, &AvatarPreviewModel::rebuild);
}

QObject *AvatarPreviewModel::sessionObject() const { return _inputs.session(); }

void AvatarPreviewModel::setSessionObject(QObject *session) {
    // An object that is no AppSession casts to null and detaches the inputs from any session.
    auto *typed = qobject_cast<AppSession *>(session);
    if (typed == _inputs.session())
        return;
    _inputs.setSession(typed);
    emit sessionChanged();
}

void AvatarPreviewModel::setCosmeticId(const QString &id) {
    if (id == _cosmeticId)
        return;
    _cosmeticId = id;
    // cosmeticIdChanged is emitted before rebuild, so a handler for it still reads the previous
    // cosmetic's fields; changed follows afterwards.
    emit cosmeticIdChanged();
    rebuild();
}

QString AvatarPreviewModel::actionKind() const {
    switch (_bar.kind) {
    case PreviewActionKind::equipped:
        return u"equipped"_s;
    case PreviewActionKind::owned:
        return u"owned"_s;
    case PreviewActionKind::noPrice:
        return u"noPrice"_s;
    case PreviewActionKind::missing:
        return u"missing"_s;
    case PreviewActionKind::affordable:
        break;
    }
    return u"affordable"_s;
}

QVariantList AvatarPreviewModel::rows() const {
    QVariantList list;
    for (const PreviewRow &row : _bar.rows)
        list.append(QVariantMap{{u"label"_s, row.label}, {u"value"_s, row.value}, {u"tone"_s, toneName(row.tone)}});
    return list;
}

// Empty when the bar offers no choice, as for an equipped avatar or a buy button without a server.
QString AvatarPreviewModel::choice() const { return _bar.choice ? choiceName(*_bar.choice) : QString(); }

qreal AvatarPreviewModel::portraitWidth(qreal availableWidth, qreal availableHeight) const {
    return previewPortraitWidth(availableWidth, availableHeight);
}

void AvatarPreviewModel::rebuild() {
    // Only avatars are previewed; a garment or an unknown id is not found.
    const Cosmetic *cosmetic = cosmeticById(_cosmeticId);
    // A garment id, an unoffered cosmetic or an unknown id all give the not-found state.
    _found = cosmetic && cosmetic->slot == Slot::avatar && isOffered(*cosmetic);
    if (!_found) {
        _name.clear();
        _description.clear();
        _kicker.clear();
        _portraitLabel.clear();
        // The reset bar has kind equipped, no rows and no choice; found is false, so the page
        // shows the not-found state instead.
        _bar = {};
        emit changed();
        return;
    }
    // Equipped means the outfit's id in this cosmetic's slot is this id.
    const bool equipped = _inputs.outfit().id(cosmetic->slot) == cosmetic->id;
    const bool owned = _inputs.isOwned(*cosmetic);
    _name = cosmetic->name;
    _description = cosmetic->description;
    _kicker = previewKicker(equipped, owned);
    _portraitLabel = AvatarPreviewTexts::portraitLabel(cosmetic->name);
    // The price may be absent, which gives the noPrice bar.
    _bar = previewActionBar(equipped, owned, _inputs.priceOf(cosmetic->id), _inputs.balance(), _inputs.pending(),
                            _inputs.canBuy());
    emit changed();
}

} // namespace lumora
