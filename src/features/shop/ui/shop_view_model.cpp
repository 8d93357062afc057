/*
 * Holds the shop page's ShopPageView and rebuilds it from the session's wallet, economy config,
 * owned items and current time whenever one of those signals. Its parts are turned into QVariant
 * maps and lists for QML. Actions route through the session's router and do nothing without a
 * session.
 */
#include "shop_view_model.h"

#include "app/session/app_session.h"
#include "features/shop/application/showcase.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

ShopViewModel::ShopViewModel(QObject *parent) : QObject(parent) {}

QObject *ShopViewModel::sessionObject() const { return _session; }
void ShopViewModel::setSessionObject(QObject *session) { setSession(qobject_cast<AppSession *>(session)); }

void ShopViewModel::setSession(AppSession *session) {
    if (session == _session)
        return;
    // Only the connections kept in _links are cut, leaving any other links between the old session
    // and this object in place.
    for (const QMetaObject::Connection &c : _links)
        disconnect(c);
    _links.clear();
    _session = session;
    if (session) {
        const auto again = [this] { rebuild(); };
        _links << connect(session, &AppSession::walletChanged, this, again);
        _links << connect(&session->ownedItems(), &db::WatchBase::changed, this, again);
        _links << connect(session->nowTicker(), &NowTicker::ticked, this, again);
    }
    emit sessionChanged();
    // Rebuilding here fills the view at once instead of waiting for the first signal.
    rebuild();
}

void ShopViewModel::rebuild() {
    if (_session) {
        const EconomyConfig &economy = _session->boot().economy;
        // The shelf depends on the owned ids, the prices and now, so a tick of the clock alone can
        // change it.
        const ShopShelf shelf = shopShelfAt(_session->ownedItems().value(), economy.prices, _session->nowTicker()->now());
        _view = ShopPageView::build(_session->wallet(), economy, shelf);
    } else {
        // Without a session the view is built from an empty wallet, an empty economy config and an
        // empty shelf, so the getters still have values to return.
        _view = ShopPageView::build({}, {}, ShopShelf::empty());
    }
    emit changed();
}

QVariantMap ShopViewModel::showcase() const {
    if (!_view.showcase)
        return {};
    const ShopShowcaseView &s = *_view.showcase;
    return {{u"id"_s, s.id},
            {u"name"_s, s.name},
            {u"description"_s, s.description},
            {u"price"_s, s.price},
            {u"plate"_s, s.plate},
            {u"plateSpoken"_s, s.plateSpoken},
            {u"portraitSpoken"_s, s.portraitSpoken},
            {u"moneyLine"_s, s.moneyLine}};
}

QVariantList ShopViewModel::earnRows() const {
    QVariantList rows;
    for (const ShopEarnRow &r : _view.earnRows)
        rows.append(QVariantMap{{u"label"_s, r.label}, {u"value"_s, r.value}});
    return rows;
}

QVariantList ShopViewModel::shelf() const {
    QVariantList tiles;
    for (const ShopShelfTile &t : _view.shelf)
        tiles.append(QVariantMap{{u"id"_s, t.id}, {u"name"_s, t.name}, {u"price"_s, t.price}, {u"spoken"_s, t.spoken}});
    return tiles;
}

void ShopViewModel::openLedger() {
    if (_session)
        _session->router()->go(u"/profil/coins"_s);
}

void ShopViewModel::tryOn(const QString &id) {
    if (_session)
        _session->router()->push(u"/anprobe/"_s + id);
}

void ShopViewModel::learnNow() {
    if (_session)
        _session->router()->go(u"/spielen"_s);
}

void ShopViewModel::allAvatars() {
    if (_session)
        _session->router()->go(u"/charakter"_s);
}

} // namespace lumora
