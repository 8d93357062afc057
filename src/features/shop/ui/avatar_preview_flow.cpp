/*
 * Drives the preview page from opening to the end of a choice. open marks the flow showing and
 * busy. choose hides the page but keeps it busy, then starts carryOut, which clears both flags and
 * emits finished once its branch is done. buy, equipCosmetic and carryOut hold a QPointer to this
 * flow (equipCosmetic also to the session), so after an await they skip signals and session calls
 * once that object is gone. Equipping saves through the session's outfit controller; only after a
 * successful save does it play the unlock sound, queue achievement evaluation on the database and
 * report a snack-bar text.
 */
#include "avatar_preview_flow.h"

#include "app/session/app_session.h"
#include "app/session/backend_sync.h"
#include "core/util/uuid_source.h"
#include "features/achievements/data/achievement_service.h"
#include "features/economy/data/ledger_repository.h"
#include "features/shop/domain/cosmetics.h"
#include "features/sync/application/shop_service.h"
#include "features/sync/data/unconfigured_backend.h"

#include <QLoggingCategory>

#include <qcoro/qcorofuture.h>

#include <exception>
#include <memory>

Q_LOGGING_CATEGORY(lcShopUi, "lumora.shop.ui")

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// Rethrows to read the message; anything not derived from std::exception gets the fixed fallback
// text.
QString errorText(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"unbekannter Fehler"_s;
    }
}

/// Unlocks what equipping reached (the achievements count equipped
/// avatars); runs on the database worker, nobody waits for it. A plain
/// continuation, not a coroutine: the job's captures must be destroyed once.
void evaluateAchievements(AppSession &session) {
    std::shared_ptr<const Catalog> catalog = session.boot().catalog;
    const Clock &clock = session.clock();
    auto uuids = std::make_shared<RandomUuidSource>();
    // The catalog and the uuid source are held by shared pointer so they stay alive until the
    // queued job runs; the clock is captured only by reference.
    auto job = [catalog, rules = session.rewardRules(), &clock, uuids](db::Db &db) {
        LedgerRepository ledger(db, clock, *uuids);
        AchievementService(db, clock, *catalog, ledger, rules, *uuids).evaluate();
    };
    // A failure is only logged, because no caller waits for the result.
    session.database().transaction(std::move(job)).onFailed([](const std::exception &e) {
        qCWarning(lcShopUi).noquote() << u"Erfolge konnten nicht ausgewertet werden: "_s + QString::fromUtf8(e.what());
    });
}

} // namespace

AvatarPreviewFlow::AvatarPreviewFlow(QObject *parent) : QObject(parent) {}

QObject *AvatarPreviewFlow::sessionObject() const { return _session.data(); }

void AvatarPreviewFlow::setSessionObject(QObject *session) {
    // An object that is no AppSession casts to null and so clears the session.
    auto *typed = qobject_cast<AppSession *>(session);
    if (typed == _session)
        return;
    _session = typed;
    emit sessionChanged();
}

void AvatarPreviewFlow::setInShop(bool inShop) {
    if (inShop == _inShop)
        return;
    _inShop = inShop;
    emit inShopChanged();
}

void AvatarPreviewFlow::setState(bool showing, bool busy) {
    if (showing == _showing && busy == _busy)
        return;
    _showing = showing;
    _busy = busy;
    emit stateChanged();
}

bool AvatarPreviewFlow::open(const QString &cosmeticId) {
    // A second open is refused while busy, so the preview id cannot change under a choice still
    // running.
    if (_busy)
        return false;
    _previewId = cosmeticId;
    setState(true, true);
    return true;
}

void AvatarPreviewFlow::close() {
    // After choose, showing is already false, so close does nothing while a choice is carried out
    // and busy stays set.
    if (!_showing)
        return;
    setState(false, false);
    emit finished();
}

void AvatarPreviewFlow::choose(const QString &choiceText) {
    if (!_showing)
        return;
    const std::optional<AvatarPreviewChoice> choice = choiceFromName(choiceText);
    const Cosmetic *cosmetic = cosmeticById(_previewId);
    // An unknown choice text, an id that no longer names a cosmetic, or a missing session ends
    // like close, including finished.
    if (!choice || !cosmetic || !_session) {
        close();
        return;
    }
    // The page closes before anything runs, so a second press finds no page.
    setState(false, true);
    // carryOut takes the cosmetic by value, so the coroutine keeps its own copy across awaits; its
    // task is not awaited here.
    carryOut(*choice, *cosmetic);
}

void AvatarPreviewFlow::equip(const QString &cosmeticId, const QString &message) {
    const Cosmetic *cosmetic = cosmeticById(cosmeticId);
    // Unlike choose, a direct equip leaves showing and busy alone and emits no finished.
    if (!cosmetic || !_session)
        return;
    equipCosmetic(*cosmetic, message);
}

QCoro::Task<> AvatarPreviewFlow::carryOut(AvatarPreviewChoice choice, Cosmetic cosmetic) {
    QPointer<AvatarPreviewFlow> self(this);
    switch (choice) {
    case AvatarPreviewChoice::buy:
        co_await buy(cosmetic);
        break;
    case AvatarPreviewChoice::equip:
        co_await equipCosmetic(cosmetic, {});
        break;
    case AvatarPreviewChoice::coins:
        // Opened from the shop, the coins choice only closes the page; elsewhere it also navigates
        // to the shop.
        if (!_inShop && _session)
            _session->router()->push(u"/shop"_s);
        break;
    }
    // If the flow was destroyed during the await, its state and signals must not be touched.
    if (!self)
        co_return;
    setState(false, false);
    emit finished();
}

QCoro::Task<> AvatarPreviewFlow::buy(Cosmetic cosmetic) {
    QPointer<AvatarPreviewFlow> self(this);
    BackendSync *backend = _session ? _session->backend() : nullptr;
    if (!backend) {
        // Without a backend the purchase ends with this message; carryOut still clears the state
        // afterwards.
        emit message(UnconfiguredBackend::message());
        co_return;
    }
    CoinPurchaseResult result;
    try {
        QCoro::Task<CoinPurchaseResult> purchase = backend->shop().buyWithCoins(cosmetic);
        result = co_await std::move(purchase);
    } catch (const OwnerGone &) {
        // The session's shop went meanwhile; there is nobody to tell.
        co_return;
    } catch (...) {
        // The server answered, but its reply could not be stored: it may
        // stand, and the next sync brings its entry, balance and inventory.
        // Now it is a failure, never a success.
        qCWarning(lcShopUi).noquote() << u"Kauf nicht gespeichert: "_s + errorText(std::current_exception());
        // The message is emitted only while the flow still exists; the warning is logged either
        // way.
        if (self)
            emit message(ShopService::notStoredMessage());
        co_return;
    }
    if (!self)
        co_return;
    // A successful purchase equips at once with the purchased text. If saving the outfit fails,
    // equipCosmetic shows its own message instead.
    if (std::holds_alternative<CoinPurchaseOk>(result)) {
        co_await equipCosmetic(cosmetic, AvatarPreviewTexts::purchased(cosmetic.name));
        co_return;
    }
    const auto &failed = std::get<CoinPurchaseFailed>(result);
    // Too few coins gives the standard refusal text; any other failure gives the server's message.
    emit message(failed.insufficient ? AvatarPreviewTexts::insufficientCoins() : failed.message);
}

QCoro::Task<bool> AvatarPreviewFlow::equipCosmetic(Cosmetic cosmetic, QString text) {
    QPointer<AvatarPreviewFlow> self(this);
    // The session is guarded separately because it can be destroyed independently of the flow
    // while the save runs.
    QPointer<AppSession> session = _session;
    if (!session)
        co_return false;
    std::optional<QString> failure;
    try {
        QFuture<void> saved = session->outfit()->equip(cosmetic);
        // A failed save rethrows here as an exception and is caught below.
        co_await saved;
    } catch (...) {
        failure = errorText(std::current_exception());
        qCWarning(lcShopUi).noquote() << u"Avatar konnte nicht gespeichert werden: "_s + *failure;
    }
    if (failure) {
        // Not stored, so no unlock sound: the learner reads why instead.
        if (self)
            emit message(AvatarPreviewTexts::outfitNotStored(*failure));
        co_return false;
    }
    // The outfit was stored, so the result is true even when the flow or session is gone; only the
    // sound, achievements and message are skipped.
    if (!self || !session)
        co_return true;
    session->sound().play(Sfx::Unlock);
    evaluateAchievements(*session);
    // An empty text selects the standard equipped message.
    emit message(text.isEmpty() ? AvatarPreviewTexts::equipped(cosmetic.name) : text);
    co_return true;
}

} // namespace lumora
