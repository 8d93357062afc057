// A coin's whole way through the pages against a loopback server: learning
// earns a claim, the sync confirms it, the shop shows the avatar of the
// week, the try-on buys and puts it on, home wears it and the statement
// lists the debit; and a purchase the server refuses changes nothing.
#include "features/avatar/ui/character_view.h"
#include "features/avatar/ui/equipped_outfit.h"
#include "features/economy/data/ledger_repository.h"
#include "features/shop/application/showcase.h"
#include "features/shop/application/try_on_view.h"
#include "features/shop/domain/cosmetics.h"
#include "features/sync/application/shop_service.h"
#include "features/sync/application/sync_service.h"

#include "../sync/first_correct_answer.h"
#include "shop_page.h"
#include "shop_pages_fixture.h"
#include "support/event_wait.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Lumora_HomePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ExamsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_RoundPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

void syncAndSettle(ShopPagesFixture &fx) {
    QFuture<void> done = fx.session->backend()->service().syncNow(u"manual"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, test::kEventWait));
    ASSERT_TRUE(settle(fx.boot->database()));
}

void priceEverythingOnTheServer(ShopPagesFixture &fx) {
    for (const ItemPrice &p : fx.boot->data().economy.prices)
        fx.server->backend().setPrice(p.id, p.price);
}

TEST(ShopEndToEnd, EarnSyncTryOnBuyAndWearTheAvatarOfTheWeek) {
    ShopPagesFixture fx(true);
    priceEverythingOnTheServer(fx);
    fx.server->backend().setClaimAmount(u"start"_s, 50);
    fx.server->backend().setClaimAmount(u"first"_s, 400);
    ASSERT_NO_FATAL_FAILURE(answerOneQuestionRight(fx));
    syncAndSettle(fx);
    ASSERT_EQ(fx.session->wallet().confirmedBalance, 450);
    ASSERT_EQ(fx.session->wallet().pending, 0);

    const ShopShelf shelf =
        shopShelfAt(fx.session->ownedItems().value(), fx.boot->data().economy.prices, fx.clock.now());
    ASSERT_TRUE(shelf.featured);
    const Cosmetic avatar = *shelf.featured;
    const qint64 price = *fx.boot->data().economy.priceOf(avatar.id);
    ASSERT_LE(price, 450);

    {
        ShopPage shop(u"Shop"_s, u"ShopScreen"_s, *fx.session, {1280, 800});
        ASSERT_TRUE(shop.root) << shop.warningText();
        EXPECT_TRUE(shop.texts().contains(u"450"_s));
        shop.click(u"tryOnButton"_s);
        EXPECT_EQ(fx.session->router()->location(), u"/anprobe/"_s + avatar.id);
        EXPECT_TRUE(shop.warnings.isEmpty()) << shop.warningText();
    }

    {
        ShopPage tryOn(u"Shop"_s, u"TryOnScreen"_s, *fx.session, {1280, 800}, false, {{u"id"_s, avatar.id}});
        ASSERT_TRUE(tryOn.root) << tryOn.warningText();
        ASSERT_TRUE(tryOn.shows(u"tryOnBuy"_s));
        // A second press while the first purchase runs buys nothing more.
        tryOn.click(u"tryOnBuy"_s);
        tryOn.click(u"tryOnBuy"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tryOn.texts().contains(TryOn::boughtMessage(avatar.name)); },
                                    test::kEventWait))
            << tryOn.texts().join(u" | ").toStdString();
        EXPECT_EQ(fx.session->outfit()->avatarId(), avatar.id);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tryOn.shows(u"tryOnEquipped"_s); }, test::kEventWait));
        EXPECT_EQ(fx.server->requestsTo(u"/api/app/shop/purchases"_s).size(), 1);
        EXPECT_TRUE(tryOn.warnings.isEmpty()) << tryOn.warningText();
    }
    ASSERT_TRUE(settle(fx.boot->database()));
    EXPECT_EQ(fx.session->wallet().confirmedBalance, 450 - price);
    EXPECT_TRUE(fx.session->ownedItems().value().contains(avatar.id));
    const auto debits = fx.query([](db::Db &db) {
        int n = 0;
        for (const db::LedgerRow &row : LedgerRepository::entries(db))
            n += row.amount < 0 ? 1 : 0;
        return n;
    });
    EXPECT_EQ(debits, 1);

    {
        fx.session->settings()->setActiveExam(fx.boot->data().catalog->areas().first().id).waitForFinished();
        ShopPage home(u"Home"_s, u"HomeScreen"_s, *fx.session, {1280, 800}, false, {}, false);
        ASSERT_TRUE(home.root) << home.warningText();
        EquippedOutfit *equipped = EquippedOutfit::of(home.engine.get());
        ASSERT_TRUE(equipped);
        equipped->setSource(fx.session->outfit());
        auto *hero = qobject_cast<CharacterView *>(home.find(u"heroAvatar"_s));
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->outfit().id(Slot::avatar), avatar.id);
    }

    {
        ShopPage ledger(u"Economy"_s, u"LedgerScreen"_s, *fx.session, {1280, 800});
        ASSERT_TRUE(ledger.root) << ledger.warningText();
        const QStringList texts = ledger.texts();
        EXPECT_TRUE(texts.contains(u"Kauf: "_s + avatar.name)) << texts.join(u" | ").toStdString();
        EXPECT_TRUE(texts.contains(QString(QChar(0x2212)) + QString::number(price)));
        EXPECT_TRUE(texts.contains(u"Stand "_s));
        EXPECT_TRUE(ledger.warnings.isEmpty()) << ledger.warningText();
    }
}

TEST(ShopEndToEnd, ARefusedPurchaseSaysWhyAndLeavesTheOutfit) {
    ShopPagesFixture fx(true);
    priceEverythingOnTheServer(fx);
    fx.server->backend().setClaimAmount(u"start"_s, 10);
    // The app still believes in 5 000 coins from an old sync; the server's
    // sync before the purchase brings the truth, and the server refuses.
    fx.query([&](db::Db &db) { LedgerRepository(db, fx.clock, fx.uuids).applySync(5000, {}, {}); });
    ASSERT_TRUE(settle(fx.boot->database()));
    const QString before = fx.session->outfit()->avatarId();
    const ShopShelf shelf =
        shopShelfAt(fx.session->ownedItems().value(), fx.boot->data().economy.prices, fx.clock.now());
    ASSERT_TRUE(shelf.featured);

    ShopPage tryOn(u"Shop"_s, u"TryOnScreen"_s, *fx.session, {420, 860}, false, {{u"id"_s, shelf.featured->id}});
    ASSERT_TRUE(tryOn.root) << tryOn.warningText();
    ASSERT_TRUE(tryOn.shows(u"tryOnBuy"_s));
    tryOn.click(u"tryOnBuy"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tryOn.texts().contains(TryOn::insufficientMessage()); },
                                test::kEventWait))
        << tryOn.texts().join(u" | ").toStdString();
    EXPECT_EQ(fx.session->outfit()->avatarId(), before);
    EXPECT_FALSE(fx.session->ownedItems().value().contains(shelf.featured->id));
    // The wallet now shows what the server knows, so the bar asks to learn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tryOn.shows(u"tryOnLearn"_s); }, test::kEventWait));
    EXPECT_TRUE(tryOn.warnings.isEmpty()) << tryOn.warningText();
}

TEST(ShopEndToEnd, APurchaseWhoseReplyCannotBeStoredSaysSoAndLeavesTheOutfit) {
    ShopPagesFixture fx(true);
    priceEverythingOnTheServer(fx);
    fx.server->backend().setClaimAmount(u"start"_s, 5000);
    syncAndSettle(fx);
    const QString before = fx.session->outfit()->avatarId();
    const ShopShelf shelf =
        shopShelfAt(fx.session->ownedItems().value(), fx.boot->data().economy.prices, fx.clock.now());
    ASSERT_TRUE(shelf.featured);
    // The server sold it, but its reply is nothing the app can store.
    fx.server->script("POST", u"/api/app/shop/purchases"_s, peer::PeerReply::json(200, {{"balance", "viel"}}));

    ShopPage tryOn(u"Shop"_s, u"TryOnScreen"_s, *fx.session, {420, 860}, false, {{u"id"_s, shelf.featured->id}});
    ASSERT_TRUE(tryOn.root) << tryOn.warningText();
    ASSERT_TRUE(tryOn.shows(u"tryOnBuy"_s));
    tryOn.click(u"tryOnBuy"_s);
    // The same words as the large preview's for this failure.
    const QString notStored = u"Der Kauf konnte nicht gespeichert werden. Die nächste Synchronisierung gleicht ihn ab."_s;
    ASSERT_TRUE(QTest::qWaitFor([&] { return tryOn.texts().contains(notStored); }, test::kEventWait))
        << tryOn.texts().join(u" | ").toStdString();
    EXPECT_EQ(fx.session->outfit()->avatarId(), before);
    EXPECT_FALSE(fx.backend->shop().isBusy());
    EXPECT_TRUE(tryOn.warnings.isEmpty()) << tryOn.warningText();
}

} // namespace

namespace {

// The shipped build names no server; on a desktop without a keyring its
// secure store fails on every access. A press on a buy button then says that
// there is no server, and the store is never asked. With a server the same
// store still names itself, so the learner knows what to fix. Pressed with
// the mouse on the try-on's bar and on the large preview the shop opens.
TEST(ShopPurchasePages, WithoutAServerABuySaysSoAndLeavesTheSecureStoreAlone) {
    const struct {
        const char *name;
        ShopBackend backend;
        QString expected;
    } cases[] = {
        {"no server", ShopBackend::unconfigured, u"Kein Server konfiguriert."_s},
        {"server", ShopBackend::loopback, u"Sicherer Speicher nicht lesbar: Schlüsselbund gesperrt"_s},
    };
    for (const auto &c : cases) {
        for (const bool preview : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (preview ? ", large preview" : ", try-on"));
            ShopPagesFixture fx(c.backend);
            if (fx.server)
                priceEverythingOnTheServer(fx);
            // Coins enough from an old sync, so the purchase is offered.
            fx.query([&](db::Db &db) { LedgerRepository(db, fx.clock, fx.uuids).applySync(5000, {}, {}); });
            ASSERT_TRUE(settle(fx.boot->database()));
            fx.secrets->failing = true;
            fx.secrets->log.clear();
            const QString before = fx.session->outfit()->avatarId();
            const ShopShelf shelf =
                shopShelfAt(fx.session->ownedItems().value(), fx.boot->data().economy.prices, fx.clock.now());
            ASSERT_TRUE(shelf.featured);
            ASSERT_FALSE(shelf.items.empty());

            std::unique_ptr<ShopPage> page;
            if (preview) {
                // Tall enough that the shelf is on view without scrolling.
                page = std::make_unique<ShopPage>(u"Shop"_s, u"ShopScreen"_s, *fx.session, QSize{1280, 2400});
                ASSERT_TRUE(page->root) << page->warningText();
                const QList<QQuickItem *> tiles = findAllItems(page->root, u"shelfTile"_s);
                ASSERT_FALSE(tiles.isEmpty());
                page->QmlPage::click(tiles.first());
                QQuickItem *buy = nullptr;
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        buy = findShownItem(page->window->contentItem(), u"previewAction"_s);
                        return buy && buy->isEnabled() && buy->width() > 0;
                    },
                    test::kEventWait));
                ASSERT_TRUE(waitForSettledFrame(page->window.get()));
                page->QmlPage::click(buy);
            } else {
                page = std::make_unique<ShopPage>(u"Shop"_s, u"TryOnScreen"_s, *fx.session, QSize{420, 860}, false,
                                                  QVariantMap{{u"id"_s, shelf.featured->id}});
                ASSERT_TRUE(page->root) << page->warningText();
                ASSERT_TRUE(page->shows(u"tryOnBuy"_s));
                page->QmlPage::click(page->find(u"tryOnBuy"_s));
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return page->texts().contains(c.expected); }, test::kEventWait))
                << page->texts().join(u" | ").toStdString();
            EXPECT_FALSE(fx.backend->shop().isBusy());
            EXPECT_EQ(fx.session->outfit()->avatarId(), before);
            if (c.backend == ShopBackend::unconfigured)
                EXPECT_EQ(fx.secrets->log, QStringList());
            else
                EXPECT_FALSE(fx.secrets->log.isEmpty());
            if (fx.server)
                EXPECT_TRUE(fx.server->requestsTo(u"/api/app/shop/purchases"_s).isEmpty());
            EXPECT_TRUE(page->warnings.isEmpty()) << page->warningText();
        }
    }
}

} // namespace
