// The large preview's choices carried out against a loopback server: buying
// once however often it is asked, the refusal, equipping and the way to the
// shop.
#include "avatar_preview_flow.h"
#include "avatar_preview_model.h"
#include "try_on_view_model.h"
#include "shop_session_fixture.h"

#include "app/providers/owned_items.h"
#include "features/economy/data/ledger_repository.h"
#include "features/sync/application/shop_service.h"

#include <nlohmann/json.hpp>

#include <QSignalSpy>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString bibliothek = u"avatar.bibliotheksprofi"_s; // 150 coins
const QString kaffee = u"avatar.kaffee_vor_klausur"_s;   // free

// Wraps one AvatarPreviewFlow bound to the session, as a page would, and records every message it
// emits in order.
struct Flow {
    explicit Flow(AppSession &session, bool inShop = false) {
        flow.setSessionObject(&session);
        flow.setInShop(inShop);
        QObject::connect(&flow, &AvatarPreviewFlow::message, [this](const QString &text) { messages.append(text); });
    }
    /// Opens the preview, chooses and waits until the choice is carried out.
    bool choose(const QString &id, const QString &choice) {
        // The spy is made before `open` so that a `finished` emitted synchronously inside `choose`
        // is counted; that is why the count is checked before waiting.
        QSignalSpy finished(&flow, &AvatarPreviewFlow::finished);
        // `open` refuses while a purchase is running, as the first test shows, and then `choose`
        // is never sent.
        if (!flow.open(id))
            return false;
        flow.choose(choice);
        return finished.count() > 0 || finished.wait(kEventWait);
    }
    AvatarPreviewFlow flow;
    QStringList messages;
};

// Reads ownership from the database rather than the session, so it shows what was actually stored.
bool owns(ShopSessionFixture &fx, const QString &id) {
    return fx.query([](db::Db &db) { return queryOwnedItems(db); }).contains(id);
}

// After the first sync the wallet holds the confirmed 200 coins. Buying the 150-coin avatar leaves
// 50, with one request and one debit even though "buy" was pressed twice.
TEST(AvatarPreviewFlow, BuyingBooksOnceEquipsAndSaysSo) {
    ShopSessionFixture fx;
    ASSERT_TRUE(fx.syncOnce());
    Flow page(*fx.session);
    QSignalSpy finished(&page.flow, &AvatarPreviewFlow::finished);
    ASSERT_TRUE(page.flow.open(bibliothek));
    EXPECT_TRUE(page.flow.showing());
    // A second press on the buy button, and the preview opened again while
    // the purchase runs, change nothing.
    page.flow.choose(u"buy"_s);
    page.flow.choose(u"buy"_s);
    // Choosing hides the preview at once, but the flow stays busy until the purchase finishes, and
    // reopening is refused during that time.
    EXPECT_FALSE(page.flow.showing());
    EXPECT_TRUE(page.flow.busy());
    EXPECT_FALSE(page.flow.open(bibliothek));
    ASSERT_TRUE(finished.wait(kEventWait));
    EXPECT_EQ(finished.count(), 1);
    // The database is settled before its state is read, so queued writes have landed.
    ASSERT_TRUE(settle(fx.boot->database()));

    EXPECT_EQ(page.messages, QStringList{u"Bibliotheksprofi freigeschaltet und ausgerüstet."_s});
    EXPECT_EQ(fx.session->outfit()->avatarId(), bibliothek);
    EXPECT_EQ(fx.purchaseRequests(), 1);
    EXPECT_EQ(fx.debits(), 1);
    EXPECT_TRUE(owns(fx, bibliothek));
    EXPECT_EQ(fx.session->wallet().confirmedBalance, 50);
    ASSERT_FALSE(fx.sound.played().empty());
    EXPECT_EQ(fx.sound.played().back(), Sfx::Unlock);
    EXPECT_FALSE(page.flow.busy());
    // Stored, so a restart wears it too.
    EXPECT_EQ(fx.query([](db::Db &db) { return OutfitController::load(db); }).id(Slot::avatar), bibliothek);
}

TEST(AvatarPreviewFlow, TwoPagesAndARunningSyncBuyOnce) {
    // The sync is started and not awaited, so both purchases are made while it runs.
    ShopSessionFixture fx;
    // The sync runs when both pages buy; each purchase joins it.
    QFuture<void> running = fx.sync->service().syncNow(u"manual"_s);
    Flow preview(*fx.session);
    Flow tryOn(*fx.session, true);
    QSignalSpy first(&preview.flow, &AvatarPreviewFlow::finished);
    QSignalSpy second(&tryOn.flow, &AvatarPreviewFlow::finished);
    ASSERT_TRUE(preview.flow.open(bibliothek));
    ASSERT_TRUE(tryOn.flow.open(bibliothek));
    preview.flow.choose(u"buy"_s);
    tryOn.flow.choose(u"buy"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.count() == 1 && second.count() == 1; }, kEventWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return running.isFinished(); }, kEventWait));
    ASSERT_TRUE(settle(fx.boot->database()));

    // The preview chose first and gets the purchase. The try-on's choice, made while the shop is
    // busy, gets only the busy message, so the server sees one request and one debit.
    EXPECT_EQ(tryOn.messages, QStringList{ShopService::busyMessage()});
    EXPECT_EQ(preview.messages, QStringList{u"Bibliotheksprofi freigeschaltet und ausgerüstet."_s});
    EXPECT_EQ(fx.purchaseRequests(), 1);
    EXPECT_EQ(fx.debits(), 1);
    EXPECT_EQ(fx.session->outfit()->avatarId(), bibliothek);
}

TEST(AvatarPreviewFlow, RefusedForWantOfCoinsLeavesTheOutfit) {
    // With 20 coins instead of the default, the 150-coin avatar is refused locally. No debit is
    // made, no sound plays, and the fixture's default avatar stays equipped.
    ShopSessionFixture fx(20);
    ASSERT_TRUE(fx.syncOnce());
    Flow page(*fx.session);
    ASSERT_TRUE(page.choose(bibliothek, u"buy"_s));
    ASSERT_TRUE(settle(fx.boot->database()));
    EXPECT_EQ(page.messages,
              QStringList{u"Nicht genug Coins. Coins verdienst du mit richtig beantworteten neuen Fragen, der "
                          u"Tagesrunde und im Aktenlauf."_s});
    EXPECT_EQ(fx.session->outfit()->avatarId(), u"avatar.paragraphen_profi"_s);
    EXPECT_EQ(fx.debits(), 0);
    EXPECT_FALSE(owns(fx, bibliothek));
    EXPECT_TRUE(fx.sound.played().empty());
}

TEST(AvatarPreviewFlow, OtherRefusalsShowTheServersMessage) {
    ShopSessionFixture fx;
    ASSERT_TRUE(fx.syncOnce());
    // The scripted 422 reply's text reaches the learner word for word as the only message.
    fx.server.script("POST", u"/api/app/shop/purchases"_s,
                     peer::PeerReply::error(422, "Artikel derzeit gesperrt.", "LOCKED"));
    Flow page(*fx.session);
    ASSERT_TRUE(page.choose(bibliothek, u"buy"_s));
    EXPECT_EQ(page.messages, QStringList{u"Artikel derzeit gesperrt."_s});
    EXPECT_EQ(fx.session->outfit()->avatarId(), u"avatar.paragraphen_profi"_s);
}

TEST(AvatarPreviewFlow, AReplyThatCannotBeStoredIsAFailureNotASuccess) {
    ShopSessionFixture fx;
    ASSERT_TRUE(fx.syncOnce());
    // The server sold it, but its reply is nothing the app can store.
    fx.server.script("POST", u"/api/app/shop/purchases"_s, peer::PeerReply::json(200, {{"balance", "viel"}}));
    Flow page(*fx.session);
    ASSERT_TRUE(page.choose(bibliothek, u"buy"_s));
    EXPECT_EQ(page.messages, QStringList{u"Der Kauf konnte nicht gespeichert werden. Die nächste Synchronisierung "
                                         u"gleicht ihn ab."_s});
    EXPECT_EQ(fx.session->outfit()->avatarId(), u"avatar.paragraphen_profi"_s);
    EXPECT_FALSE(page.flow.busy());
    // The shop is free for the next try.
    EXPECT_FALSE(fx.sync->shop().isBusy());
}

// Only a purchase the server answered but the app could not store promises
// the next sync; one that never reached the server says why in its own words,
// on the large preview and on the try-on alike.
TEST(PurchaseFailures, EachSaysWhyAndOnlyAStoringFailurePromisesTheSync) {
    const QString locked = u"Sicherer Speicher nicht lesbar: Schlüsselbund gesperrt"_s;
    const struct {
        const char *name;
        bool configured;
        bool lockedStore;
        bool storingFails;
        QString expected;
        int purchaseRequests;
    } cases[] = {
        {"no server configured", false, false, false, u"Kein Server konfiguriert."_s, 0},
        // Without a server the store is never asked, so its failure never shows.
        {"no server, secure store unreadable", false, true, false, u"Kein Server konfiguriert."_s, 0},
        {"secure store unreadable", true, true, false, locked, 0},
        {"server confirmed, storing failed", true, false, true, ShopService::notStoredMessage(), 1},
    };
    for (const auto &c : cases) {
        for (const bool tryOnPage : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (tryOnPage ? " (try-on)" : " (preview)"));
            // Each case runs twice, once through the preview flow and once through the try-on view
            // model, with the same expected message.
            ShopSessionFixture fx(200, c.configured);
            if (c.configured)
                ASSERT_TRUE(fx.syncOnce());
            // Coins enough on the wallet, so the try-on offers the purchase.
            fx.query([&](db::Db &db) { LedgerRepository(db, fx.clock, fx.uuids).applySync(5000, {}, {}); });
            ASSERT_TRUE(settle(fx.boot->database()));
            fx.secrets->failing = c.lockedStore;
            if (c.storingFails) {
                // The trigger aborts every insert into the items table, so the server confirms the
                // sale but storing it fails. Only this case expects a purchase request.
                fx.query([](db::Db &db) {
                    db.rawStatement("CREATE TRIGGER no_items BEFORE INSERT ON inventory_items "
                                    "BEGIN SELECT RAISE(ABORT, 'kein Platz'); END");
                });
            }
            QStringList said;
            if (tryOnPage) {
                TryOnViewModel tryOn;
                tryOn.setSession(fx.session.get());
                tryOn.setCosmeticId(bibliothek);
                ASSERT_EQ(tryOn.bar().value(u"action"_s).toString(), u"buy"_s);
                QSignalSpy message(&tryOn, &TryOnViewModel::message);
                tryOn.activate();
                // `activate` may emit synchronously, so the recorded count is checked before
                // waiting.
                ASSERT_TRUE(message.count() > 0 || message.wait(kEventWait));
                said.append(message.first().first().toString());
                EXPECT_FALSE(tryOn.busy());
            } else {
                Flow page(*fx.session);
                ASSERT_TRUE(page.choose(bibliothek, u"buy"_s));
                said = page.messages;
                EXPECT_FALSE(page.flow.busy());
            }
            EXPECT_EQ(said, QStringList{c.expected});
            // Without a configured server the secure store must not be touched at all, so its
            // failure cannot leak into the message.
            if (!c.configured)
                EXPECT_EQ(fx.secrets->log, QStringList());
            EXPECT_FALSE(fx.sync->shop().isBusy());
            EXPECT_EQ(fx.purchaseRequests(), c.purchaseRequests);
            EXPECT_EQ(fx.session->outfit()->avatarId(), u"avatar.paragraphen_profi"_s);
            EXPECT_TRUE(fx.sound.played().empty());
        }
    }
}

// An outfit that could not be stored is no new avatar: no unlock sound and
// no "ist jetzt dein Avatar.", but why it failed.
TEST(PurchaseFailures, AnOutfitThatCannotBeStoredSaysSoWithoutTheUnlockSound) {
    for (const bool tryOnPage : {false, true}) {
        SCOPED_TRACE(tryOnPage ? "try-on" : "preview");
        ShopSessionFixture fx;
        // One trigger aborts inserts and the other aborts updates on the outfit slots. Equipping
        // therefore fails whether or not an avatar row already exists.
        fx.query([](db::Db &db) {
            db.rawStatement("CREATE TRIGGER no_outfit BEFORE INSERT ON outfit_slots "
                            "BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END");
            db.rawStatement("CREATE TRIGGER no_outfit_change BEFORE UPDATE ON outfit_slots "
                            "BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END");
        });
        QStringList said;
        if (tryOnPage) {
            TryOnViewModel tryOn;
            tryOn.setSession(fx.session.get());
            tryOn.setCosmeticId(kaffee);
            ASSERT_EQ(tryOn.bar().value(u"action"_s).toString(), u"putOn"_s);
            QSignalSpy message(&tryOn, &TryOnViewModel::message);
            tryOn.activate();
            ASSERT_TRUE(message.count() > 0 || message.wait(kEventWait));
            said.append(message.first().first().toString());
        } else {
            Flow page(*fx.session);
            ASSERT_TRUE(page.choose(kaffee, u"equip"_s));
            said = page.messages;
        }
        ASSERT_EQ(said.size(), 1);
        // The message keeps the fixed prefix and carries the database's own abort text.
        EXPECT_TRUE(said.first().startsWith(u"Der Avatar konnte nicht gespeichert werden: "_s)) << said.first().toStdString();
        EXPECT_TRUE(said.first().contains(u"Datenträger voll"_s)) << said.first().toStdString();
        EXPECT_TRUE(fx.sound.played().empty());
        ASSERT_TRUE(settle(fx.boot->database()));
        // After settling, the stored outfit still holds the default avatar, so a restart would
        // show no change.
        EXPECT_EQ(fx.query([](db::Db &db) { return OutfitController::load(db); }).id(Slot::avatar),
                  u"avatar.paragraphen_profi"_s);
    }
}

TEST(AvatarPreviewFlow, APurchaseOutlivesItsPageButEquipsNothing) {
    ShopSessionFixture fx;
    ASSERT_TRUE(fx.syncOnce());
    // The page is owned by a unique_ptr so it can be destroyed right after choosing, while the
    // purchase is still running.
    auto page = std::make_unique<Flow>(*fx.session);
    ASSERT_TRUE(page->flow.open(bibliothek));
    page->flow.choose(u"buy"_s);
    page.reset();
    // The purchase still completes and is debited once, but the avatar is not equipped because the
    // page that would equip it is gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return owns(fx, bibliothek); }, kEventWait));
    ASSERT_TRUE(settle(fx.boot->database()));
    EXPECT_EQ(fx.debits(), 1);
    EXPECT_EQ(fx.session->outfit()->avatarId(), u"avatar.paragraphen_profi"_s);
}

TEST(AvatarPreviewFlow, EquippingAnOwnedAvatar) {
    ShopSessionFixture fx;
    Flow page(*fx.session);
    // This avatar is free and needs no server request, so equipping plays the unlock sound without
    // any purchase.
    ASSERT_TRUE(page.choose(kaffee, u"equip"_s));
    ASSERT_TRUE(settle(fx.boot->database()));
    EXPECT_EQ(page.messages, QStringList{u"Kaffee vor Klausur ist jetzt dein Avatar."_s});
    EXPECT_EQ(fx.session->outfit()->avatarId(), kaffee);
    ASSERT_EQ(fx.sound.played().size(), 1u);
    EXPECT_EQ(fx.sound.played().front(), Sfx::Unlock);
    EXPECT_EQ(fx.purchaseRequests(), 0);

    // The character screen's own button equips directly.
    QSignalSpy said(&page.flow, &AvatarPreviewFlow::message);
    // `equip` skips `open` and `choose` entirely and still reports through the same `message`
    // signal.
    page.flow.equip(u"avatar.digitaler_durchblick"_s);
    ASSERT_TRUE(said.wait(kEventWait));
    EXPECT_EQ(said.first().first().toString(), u"Digitaler Durchblick ist jetzt dein Avatar."_s);
}

TEST(AvatarPreviewFlow, EarningCoinsLeadsToTheShopUnlessOpenedThere) {
    for (const bool inShop : {false, true}) {
        // With zero coins the "coins" choice sends the learner to /shop. When the flow was opened
        // inside the shop, the router is left at /start, and no message is shown in either case.
        ShopSessionFixture fx(0);
        Flow page(*fx.session, inShop);
        ASSERT_TRUE(page.choose(bibliothek, u"coins"_s));
        EXPECT_EQ(fx.session->router()->location(), inShop ? u"/start"_s : u"/shop"_s) << inShop;
        EXPECT_TRUE(page.messages.isEmpty());
    }
}

TEST(AvatarPreviewFlow, ClosingWithoutAChoiceDoesNothing) {
    ShopSessionFixture fx;
    Flow page(*fx.session);
    ASSERT_TRUE(page.flow.open(kaffee));
    page.flow.close();
    EXPECT_FALSE(page.flow.showing());
    EXPECT_FALSE(page.flow.busy());
    // After `close`, the flow ignores `choose`, so the outfit stays the fixture's default.
    page.flow.choose(u"equip"_s); // the page is gone; a late press counts for nothing
    ASSERT_TRUE(settle(fx.boot->database()));
    EXPECT_EQ(fx.session->outfit()->avatarId(), u"avatar.paragraphen_profi"_s);
}

TEST(AvatarPreviewModel, FollowsTheWalletAndOwnershipAndKnowsUnknownIds) {
    ShopSessionFixture fx;
    AvatarPreviewModel model;
    model.setSessionObject(fx.session.get());
    model.setCosmeticId(bibliothek);
    EXPECT_TRUE(model.found());
    EXPECT_EQ(model.kicker(), u"IM SHOP"_s);
    // The start credit is pending, then confirmed at 200.
    ASSERT_TRUE(fx.syncOnce());
    EXPECT_EQ(model.balance(), 200);
    EXPECT_EQ(model.buttonLabel(), u"Jetzt für 150 Coins kaufen"_s);
    EXPECT_EQ(model.choice(), u"buy"_s);

    Flow page(*fx.session);
    ASSERT_TRUE(page.choose(bibliothek, u"buy"_s));
    ASSERT_TRUE(settle(fx.boot->database()));
    // Buying through a separate flow updates this model too, because it follows ownership in the
    // session.
    EXPECT_EQ(model.kicker(), u"DEIN AVATAR"_s);
    EXPECT_EQ(model.buttonLabel(), u"Ausgerüstet"_s);

    // An unknown avatar id, an id from another item kind and an empty id all leave the model not
    // found, with an empty button label.
    for (const QString &id : {u"avatar.gibt_es_nicht"_s, u"garment.robe.red"_s, QString()}) {
        model.setCosmeticId(id);
        EXPECT_FALSE(model.found()) << id.toStdString();
        EXPECT_TRUE(model.buttonLabel().isEmpty());
    }
}

} // namespace
