/*
 * Backs the try-on page with three parts: a picker of candidate avatars, fixed once both a session
 * and a cosmetic id are known; the selected avatar's texts; and an action bar that TryOnBar builds
 * from equipped and owned state, price, spendable coins and rewards. activate runs the bar's
 * action. Buying goes through the backend's shop as a coroutine that sets busy and, on success,
 * equips the avatar. Equipping plays a sound, starts an achievement check and reports a message.
 * The getters read the session live, and every session signal watched here re-emits changed.
 */
#include "try_on_view_model.h"

#include "app/session/app_session.h"
#include "app/session/backend_sync.h"
#include "core/design/format.h"
#include "core/sound/sfx.h"
#include "features/achievements/data/achievement_service.h"
#include "features/economy/data/ledger_repository.h"
#include "features/shop/application/showcase.h"
#include "features/shop/domain/cosmetics.h"
#include "features/shop/domain/ownership.h"
#include "avatar_preview_rules.h"
#include "features/sync/application/shop_service.h"
#include "features/sync/data/unconfigured_backend.h"

#include <QLoggingCategory>

#include <qcoro/qcorofuture.h>

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lcTryOn, "lumora.shop.tryon")

namespace lumora {

namespace {

QString actionName(TryOnAction action) {
    switch (action) {
    case TryOnAction::equipped: return u"equipped"_s;
    case TryOnAction::putOn: return u"putOn"_s;
    case TryOnAction::buy: return u"buy"_s;
    case TryOnAction::earn: return u"earn"_s;
    case TryOnAction::unavailable: return u"unavailable"_s;
    }
    // Reached only for a value outside the listed enumerators, which reads as unavailable.
    return u"unavailable"_s;
}

const Cosmetic *avatarById(const QString &id) {
    const Cosmetic *c = cosmeticById(id);
    // Unknown ids and cosmetics of any other slot give null, so every getter below treats them as
    // not found.
    return c && c->slot == Slot::avatar ? c : nullptr;
}

} // namespace

TryOnViewModel::TryOnViewModel(QObject *parent) : QObject(parent) {}
TryOnViewModel::~TryOnViewModel() = default;

QObject *TryOnViewModel::sessionObject() const { return _session; }
void TryOnViewModel::setSessionObject(QObject *session) { setSession(qobject_cast<AppSession *>(session)); }

void TryOnViewModel::setSession(AppSession *session) {
    if (session == _session)
        return;
    for (const QMetaObject::Connection &c : _links)
        disconnect(c);
    _links.clear();
    _session = session;
    if (session) {
        // The getters compute from the session on each read, so a signal only needs to re-emit
        // changed.
        const auto again = [this] { emit changed(); };
        _links << connect(session, &AppSession::walletChanged, this, again);
        _links << connect(&session->ownedItems(), &db::WatchBase::changed, this, again);
        _links << connect(session->outfit(), &OutfitController::outfitChanged, this, again);
        _links << connect(session->nowTicker(), &NowTicker::ticked, this, again);
    }
    // Called from both setSession and setCosmeticId, so the picker fills on whichever of the two
    // arrives second.
    setupCandidates();
    emit sessionChanged();
    emit changed();
}

void TryOnViewModel::setCosmeticId(const QString &id) {
    if (id == _id)
        return;
    _id = id;
    setupCandidates();
    emit changed();
}

void TryOnViewModel::setupCandidates() {
    // Read once: neither a purchase nor a new week reorders the picker while the page lives.
    if (!_candidates.isEmpty() || !_session || _id.isEmpty())
        return;
    // The selection starts at the requested id only on this first fill; later id changes leave it
    // as it is.
    _selected = _id;
    const EconomyConfig &economy = _session->boot().economy;
    _candidates = TryOn::initialCandidates(
        _id, shopShelfAt(_session->ownedItems().value(), economy.prices, _session->nowTicker()->now()));
}

const Cosmetic *TryOnViewModel::selectedCosmetic() const { return avatarById(_selected); }

bool TryOnViewModel::found() const { return selectedCosmetic() != nullptr; }

QString TryOnViewModel::name() const {
    const Cosmetic *c = selectedCosmetic();
    return c ? c->name : QString();
}

QString TryOnViewModel::description() const {
    const Cosmetic *c = selectedCosmetic();
    return c ? c->description : QString();
}

QString TryOnViewModel::dateLine() const {
    // Both the date here and the greeting hour below come from the ticker's now, in local time.
    return _session ? formatLongDate(_session->nowTicker()->now().toDateTime().toLocalTime().date()) : QString();
}

QString TryOnViewModel::greeting() const {
    return _session ? TryOn::greeting(_session->nowTicker()->now().toDateTime().toLocalTime().time().hour())
                    : QString();
}

QString TryOnViewModel::welcomeLine() const { return found() ? TryOn::welcomeLine(name()) : QString(); }
QString TryOnViewModel::previewSpoken() const { return found() ? TryOn::previewSpoken(name()) : QString(); }

qint64 TryOnViewModel::balance() const { return _session ? _session->wallet().confirmedBalance : 0; }
qint64 TryOnViewModel::pending() const { return _session ? _session->wallet().pending : 0; }

QVariantList TryOnViewModel::tiles() const {
    QVariantList out;
    if (!_session)
        return out;
    const EconomyConfig &economy = _session->boot().economy;
    const QSet<QString> &owned = _session->ownedItems().value();
    for (const QString &id : _candidates) {
        const Cosmetic *c = avatarById(id);
        if (!c)
            continue;
        // Ownership and price are read for each tile, so a purchase updates the captions without
        // reordering the list.
        const bool isMine = isOwned(owned, *c);
        const std::optional<qint64> price = economy.priceOf(id);
        out.append(QVariantMap{{u"id"_s, id},
                               {u"name"_s, c->name},
                               {u"caption"_s, TryOn::tileCaption(isMine, price)},
                               {u"spoken"_s, TryOn::tileSpoken(c->name, isMine, price)},
                               {u"selected"_s, id == _selected}});
    }
    return out;
}

TryOnBar TryOnViewModel::currentBar() const {
    const Cosmetic *c = selectedCosmetic();
    // An absent session or a non-avatar selection gives a default-constructed bar.
    if (!_session || !c)
        return {};
    const bool equipped = _session->outfit()->avatarId() == c->id;
    const bool owned = isOwned(_session->ownedItems().value(), *c);
    return TryOnBar::build(equipped, owned, _session->boot().economy.priceOf(c->id), _session->wallet().spendable(),
                           _session->boot().economy.rewards);
}

QVariantMap TryOnViewModel::bar() const {
    const TryOnBar b = currentBar();
    QVariantList chips;
    for (const TryOnEarnChip &chip : b.chips)
        chips.append(QVariantMap{{u"label"_s, chip.label}, {u"amount"_s, chip.amount}});
    // Without a server nothing can be bought; the price row still shows what is missing.
    const bool canBuy = _session && _session->backend();
    return {{u"action"_s, actionName(b.action)},
            {u"button"_s, b.button},
            {u"canBuy"_s, canBuy},
            {u"priceLeft"_s, b.priceLeft},
            {u"priceRight"_s, b.priceRight},
            {u"short"_s, b.short_},
            {u"priceSpoken"_s, b.priceSpoken},
            {u"chips"_s, chips}};
}

void TryOnViewModel::select(const QString &id) {
    // Ids outside the candidates are ignored, so QML cannot select an avatar the picker does not
    // show.
    if (!_session || !_candidates.contains(id))
        return;
    _session->haptics().selection();
    _selected = id;
    emit changed();
}

void TryOnViewModel::close() {
    if (_session)
        _session->router()->pop();
}

void TryOnViewModel::activate() {
    if (!_session || !found())
        return;
    // The action is recomputed from the current state at the time of the tap.
    switch (currentBar().action) {
    case TryOnAction::putOn:
        // An empty text makes equip report the plain put-on message; the returned task is not
        // awaited.
        equip(_selected, {});
        break;
    case TryOnAction::buy:
        // busy blocks a second purchase while one is in flight; the backend check matches the
        // canBuy that bar reports.
        if (!_busy && _session->backend())
            buy(_selected);
        break;
    case TryOnAction::earn:
        _session->router()->go(u"/spielen"_s);
        break;
    case TryOnAction::equipped:
    case TryOnAction::unavailable:
        break;
    }
}

QCoro::Task<> TryOnViewModel::buy(QString id) {
    const Cosmetic *avatar = avatarById(id);
    if (!avatar || !_session)
        co_return;
    BackendSync *backend = _session->backend();
    if (!backend) {
        emit message(UnconfiguredBackend::message());
        co_return;
    }
    // The coroutine may resume after this object is destroyed, so the QPointer is checked before
    // any member is touched.
    QPointer<TryOnViewModel> self(this);
    // Copied before the await, so the name and other data stay available after it.
    const Cosmetic chosen = *avatar;
    setBusy(true);
    CoinPurchaseResult result = CoinPurchaseFailed{};
    bool notStored = false;
    // Every ending is caught, so busy is cleared however the purchase ends.
    try {
        result = co_await backend->shop().buyWithCoins(chosen);
    } catch (const OwnerGone &) {
        // The session's shop went meanwhile; there is nobody to tell.
        if (self)
            setBusy(false);
        co_return;
    } catch (...) {
        // The server answered, but its reply could not be stored; the next
        // sync repairs it. Now it is a failure.
        qCWarning(lcTryOn) << "purchase not stored";
        notStored = true;
    }
    // After the await the object may be gone, and then nothing is emitted.
    if (!self)
        co_return;
    setBusy(false);
    if (notStored) {
        emit message(ShopService::notStoredMessage());
        co_return;
    }
    if (std::holds_alternative<CoinPurchaseOk>(result)) {
        // On success the bought avatar is equipped at once, and equip reports the bought message
        // instead of the put-on one.
        co_await equip(id, TryOn::boughtMessage(chosen.name));
        co_return;
    }
    const CoinPurchaseFailed &failed = std::get<CoinPurchaseFailed>(result);
    // An insufficient balance gets its own text; other failures show the message the shop
    // returned.
    emit message(failed.insufficient ? TryOn::insufficientMessage() : failed.message);
}

void TryOnViewModel::setBusy(bool busy) {
    // busyChanged fires only on a real change.
    if (busy == _busy)
        return;
    _busy = busy;
    emit busyChanged();
}

QCoro::Task<> TryOnViewModel::equip(QString id, QString text) {
    const Cosmetic *avatar = avatarById(id);
    if (!_session || !avatar)
        co_return;
    QPointer<TryOnViewModel> self(this);
    // The session is held by a QPointer too, since the outfit write can outlast it.
    QPointer<AppSession> session = _session;
    const Cosmetic chosen = *avatar;
    std::optional<QString> failure;
    try {
        co_await session->outfit()->equip(chosen);
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = u"unbekannter Fehler"_s;
    }
    if (failure) {
        qCWarning(lcTryOn).noquote() << u"Avatar konnte nicht gespeichert werden: "_s + *failure;
        // Not stored: no unlock sound and no celebration, only why.
        if (self)
            emit message(AvatarPreviewTexts::outfitNotStored(*failure));
        co_return;
    }
    // The sound and the achievement check need the session; if it went during the await, the step
    // ends silently.
    if (!session)
        co_return;
    session->sound().play(Sfx::Unlock);
    // Not awaited: equipping may reach an achievement, which pays on its own.
    session->database().transaction([clock = &session->clock(), catalog = session->boot().catalog,
                                     rules = session->rewardRules()](db::Db &db) {
        RandomUuidSource uuids;
        LedgerRepository ledger(db, *clock, uuids);
        AchievementService(db, *clock, *catalog, ledger, rules, uuids).evaluate();
    });
    if (self)
        emit message(text.isEmpty() ? TryOn::putOnMessage(chosen.name) : text);
}

} // namespace lumora
