/*
 * Gathers the outfit, owned ids, wallet and prices from an AppSession and relays its wallet,
 * outfit and inventory signals as one changed signal. Every getter falls back to an empty or
 * default value while no session is set.
 */
#include "shop_inputs.h"

#include "app/session/app_session.h"
#include "features/shop/domain/ownership.h"

namespace lumora {

ShopInputs::ShopInputs(QObject *parent) : QObject(parent) {}

void ShopInputs::setSession(AppSession *session) {
    if (session == _session)
        return;
    if (_session) {
        // Drops every connection from the old session and its two sources to this object, so a
        // replaced session no longer triggers changed.
        disconnect(_session, nullptr, this, nullptr);
        disconnect(_session->outfit(), nullptr, this, nullptr);
        disconnect(&_session->ownedItems(), nullptr, this, nullptr);
    }
    _session = session;
    if (_session) {
        connect(_session, &AppSession::walletChanged, this, &ShopInputs::changed);
        connect(_session->outfit(), &OutfitController::outfitChanged, this, &ShopInputs::changed);
        connect(&_session->ownedItems(), &db::WatchBase::changed, this, &ShopInputs::changed);
    }
    // Emitted for null too, so readers switch to the fallbacks.
    emit changed();
}

Outfit ShopInputs::outfit() const {
    return _session ? _session->outfit()->outfit() : Outfit();
}

QSet<QString> ShopInputs::owned() const {
    if (_session && _session->ownedItems().hasValue())
        return _session->ownedItems().value();
    return ownedItemIds({});
}

bool ShopInputs::isOwned(const Cosmetic &cosmetic) const {
    return lumora::isOwned(owned(), cosmetic);
}

qint64 ShopInputs::balance() const { return _session ? _session->wallet().confirmedBalance : 0; }
qint64 ShopInputs::pending() const { return _session ? _session->wallet().pending : 0; }

std::optional<int> ShopInputs::priceOf(const QString &id) const {
    if (!_session)
        return std::nullopt;
    return _session->boot().economy.priceOf(id);
}

bool ShopInputs::canBuy() const { return _session && _session->backend(); }

} // namespace lumora
