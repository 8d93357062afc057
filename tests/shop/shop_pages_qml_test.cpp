// The coin statement, the shop and the try-on as pages over a running
// session; with LUMORA_SHOP_SCREENSHOTS set the screenshot case writes
// PNGs of them there.
#include "features/economy/data/ledger_repository.h"
#include "features/economy/data/ledger_status.h"
#include "features/economy/ui/ledger_view_model.h"
#include "features/shop/application/shop_page_view.h"
#include "features/shop/application/showcase.h"
#include "features/shop/domain/cosmetics.h"

#include "shop_page.h"
#include "shop_pages_fixture.h"
#include "support/event_wait.h"

#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <limits>

// Statically linked QML modules have to be imported, so that the qrc:/Lumora/... pages the harness
// loads can resolve the Theme, Controls, Design, Avatar, Economy and Shop modules they use.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AvatarPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_EconomyPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShopPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds one server ledger row for storeSync. The second field is always left empty, and the
// reason defaults to a plain credit label unless a caller passes one, as the debit in the
// screenshot case does.
ServerLedgerEntry entry(const QString &id, const QString &kind, qint64 amount, Instant at,
                        const QString &reason = u"Gutschrift"_s) {
    return {id, std::nullopt, kind, amount, reason, at};
}

/// Confirmed server entries and the balance, as a sync would store them.
void storeSync(ShopPagesFixture &fx, qint64 balance, std::vector<ServerLedgerEntry> entries) {
    // The write runs through the fixture's database access. Settling afterwards lets pages that
    // are already open pick up the new balance and rows before the test reads them.
    fx.query([&](db::Db &db) { LedgerRepository(db, fx.clock, fx.uuids).applySync(balance, {}, entries); });
    EXPECT_TRUE(settle(fx.boot->database()));
}

// This fixture has no backend, so the 50-coin start credit stays pending: the statement shows it
// as noted (+50) rather than as empty, and it offers no sync button.
TEST(LedgerPage, TheStartCreditIsPendingUntilTheFirstSync) {
    ShopPagesFixture fx;
    ShopPage page(u"Economy"_s, u"LedgerScreen"_s, *fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"Kontoauszug"_s));
    EXPECT_TRUE(texts.contains(u"Noch nicht mit dem Server abgeglichen."_s));
    EXPECT_TRUE(texts.contains(u"Startguthaben"_s));
    EXPECT_TRUE(texts.contains(u"vorgemerkt"_s));
    EXPECT_TRUE(texts.contains(u"+50"_s));
    EXPECT_FALSE(texts.contains(u"Noch keine Buchungen."_s));
    // Without a server there is nothing to sync with.
    EXPECT_FALSE(page.shows(u"syncButton"_s));
    EXPECT_TRUE(test::unhandledControls(page.root).isEmpty()) << test::unhandledControls(page.root).join(u'\n').toStdString();
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

// The page is loaded before the sync is stored, so it has to follow the ledger live. Waiting for
// the daily-round label proves that it re-read the entries.
TEST(LedgerPage, FollowsTheLedgerAndLeadsToTheShop) {
    ShopPagesFixture fx;
    ShopPage page(u"Economy"_s, u"LedgerScreen"_s, *fx.session, {1280, 800});
    ASSERT_TRUE(page.root) << page.warningText();
    // Saturday 14 March 2026 is today; the sync confirms +10 today and +5 yesterday.
    const Instant now = fx.clock.now();
    // 120 is the new confirmed balance. The 110 checked below is 120 less today's +10, and the
    // entry 24 hours back falls on the day before the clock's today.
    storeSync(fx, 120,
              {entry(u"e1"_s, u"daily"_s, 10, now.addMillis(-3'600'000)),
               entry(u"e2"_s, u"first"_s, 5, now.addMillis(-24 * 3'600'000LL))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.texts().contains(u"Tagesrunde"_s); }, test::kEventWait));
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"HEUTE · SA 14.3."_s)) << texts.join(u" | ").toStdString();
    EXPECT_TRUE(texts.contains(u"GESTERN · FR 13.3."_s));
    EXPECT_TRUE(texts.contains(u"120"_s));
    EXPECT_TRUE(texts.contains(u"110"_s));
    // The last sync time is the clock's now in local time, because applySync records the moment
    // the fake clock reports.
    EXPECT_TRUE(texts.contains(u"Zuletzt abgeglichen: "_s + fx.clock.now().toDateTime().toLocalTime().toString(u"d.M.yyyy HH:mm"_s)));

    page.click(u"toShop"_s);
    EXPECT_EQ(fx.session->router()->location(), u"/shop"_s);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

// A loopback server grants a start claim of 50, so a finished sync shows as a confirmed balance of
// 50.
TEST(LedgerPage, TheSyncButtonJoinsARunningSync) {
    ShopPagesFixture fx(true);
    fx.server->backend().setClaimAmount(u"start"_s, 50);
    ShopPage page(u"Economy"_s, u"LedgerScreen"_s, *fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    ASSERT_TRUE(page.shows(u"syncButton"_s));
    // Two presses while the first sync runs: one cycle reaches the server.
    page.click(u"syncButton"_s);
    page.click(u"syncButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.texts().contains(u"Stand "_s); }, test::kEventWait))
        << page.texts().join(u" | ").toStdString();
    // Exactly one sync request means that the second press joined the sync already running instead
    // of starting another.
    EXPECT_EQ(fx.server->requestsTo(u"/api/app/sync"_s).size(), 1);
    EXPECT_EQ(fx.session->wallet().confirmedBalance, 50);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

} // namespace

namespace {

/// This week's shelf as the session sees it now.
ShopShelf shelfNow(ShopPagesFixture &fx) {
    return shopShelfAt(fx.session->ownedItems().value(), fx.boot->data().economy.prices, fx.clock.now());
}

// Returns the first free avatar whose id differs from the one given, or an empty id if there is
// none; an empty id would open the try-on's not-found state.
QString freeAvatarOtherThan(const QString &id) {
    for (const Cosmetic &c : cosmeticsFor(Slot::avatar))
        if (c.isFree() && c.id != id)
            return c.id;
    return {};
}

TEST(ShopPage, ShowsTheWeeksOfferAndLeadsOn) {
    ShopPagesFixture fx;
    const ShopShelf shelf = shelfNow(fx);
    ASSERT_TRUE(shelf.featured);
    const qint64 price = *fx.boot->data().economy.priceOf(shelf.featured->id);
    ShopPage page(u"Shop"_s, u"ShopScreen"_s, *fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();

    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"Vereru"_s));
    // Only the start credit exists, so the 50 pending coins are shown as waiting for the server.
    EXPECT_TRUE(texts.contains(u"+50 § werden noch vom Server bestätigt"_s));
    EXPECT_TRUE(texts.contains(shelf.featured->name));
    // The start credit is pending, and pending coins count as money.
    EXPECT_TRUE(texts.contains(ShopPageView::moneyLine(price, 50))) << texts.join(u" | ").toStdString();
    EXPECT_TRUE(texts.contains(u"Tagesrunde · einmal täglich"_s));
    EXPECT_TRUE(texts.contains(u"Alle "_s + QString::number(shelf.candidateCount) + u" Avatare ansehen"_s));
    // One tile per shelf item; the featured avatar is not counted among the tiles.
    EXPECT_EQ(findAllItems(page.root, u"shelfTile"_s).size(), shelf.items.size());
    EXPECT_TRUE(test::unhandledControls(page.root).isEmpty()) << test::unhandledControls(page.root).join(u'\n').toStdString();

    const struct {
        QString control, location;
    } ways[] = {
        {u"tryOnButton"_s, u"/anprobe/"_s + shelf.featured->id},
        {u"learnNow"_s, u"/spielen"_s},
        {u"allAvatars"_s, u"/charakter"_s},
        {u"balanceLedgerLink"_s, u"/profil/coins"_s},
    };
    // The router is reset to /start before each press, so a matching location can only come from
    // that control's navigation.
    for (const auto &w : ways) {
        fx.session->router()->go(u"/start"_s);
        page.click(w.control);
        EXPECT_EQ(fx.session->router()->location(), w.location) << w.control.toStdString();
    }
    // A shelf avatar opens the large preview over the page.
    const QList<QQuickItem *> shelfTiles = findAllItems(page.root, u"shelfTile"_s);
    ASSERT_FALSE(shelfTiles.isEmpty());
    QMetaObject::invokeMethod(shelfTiles.first(), "clicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.texts().contains(u"GROSSANSICHT"_s); },
                                test::kEventWait));
    QQuickItem *portrait = page.find(u"showcasePortrait"_s);
    ASSERT_TRUE(portrait);
    EXPECT_GT(portrait->height(), 128);

    // The menu's one entry.
    fx.session->router()->go(u"/start"_s);
    // ShopPage::click(QString) hides the base overloads, so clicking an item itself needs
    // QmlPage::click to be named.
    page.click(u"shopMenuButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shows(u"menuLedger"_s); }, test::kEventWait));
    page.QmlPage::click(page.find(u"menuLedger"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.session->router()->location() == u"/profil/coins"_s; },
                                test::kEventWait));
    // Leaving for the statement also closes the menu; waiting for that keeps a stray menu out of
    // the next checks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.shows(u"menuLedger"_s); }, test::kEventWait));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(TryOnPage, AnUnknownIdShowsTheNotFoundState) {
    ShopPagesFixture fx;
    // Ids that are missing, that belong to another slot, or that are empty all end in the same
    // not-found state, with no action bar.
    for (const QString &id : {u"avatar.gibt_es_nicht"_s, u"garment.hoodie"_s, QString()}) {
        ShopPage page(u"Shop"_s, u"TryOnScreen"_s, *fx.session, {420, 860}, false, {{u"id"_s, id}});
        ASSERT_TRUE(page.root) << page.warningText();
        EXPECT_TRUE(page.shows(u"tryOnNotFound"_s)) << id.toStdString();
        EXPECT_TRUE(page.texts().contains(u"Avatar nicht gefunden"_s));
        EXPECT_TRUE(page.texts().contains(u"Diesen Avatar gibt es nicht mehr."_s));
        EXPECT_FALSE(page.shows(u"tryOnActionBar"_s));
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

TEST(TryOnPage, ThePickerOffersTheWeekAndTheBarShowsWhatIsMissing) {
    ShopPagesFixture fx;
    const ShopShelf shelf = shelfNow(fx);
    ASSERT_TRUE(shelf.featured);
    ShopPage page(u"Shop"_s, u"TryOnScreen"_s, *fx.session, {420, 860}, false, {{u"id"_s, shelf.featured->id}});
    ASSERT_TRUE(page.root) << page.warningText();

    const QList<QQuickItem *> tiles = findAllItems(page.root, u"pickerTile"_s);
    // The picker shows the featured avatar followed by shelf items, with at most four tiles in
    // total.
    ASSERT_EQ(tiles.size(), std::min<qsizetype>(4, 1 + shelf.items.size()));
    const qint64 price = *fx.boot->data().economy.priceOf(shelf.featured->id);
    QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"ANPROBE"_s));
    EXPECT_TRUE(texts.contains(u"So begrüßt dich "_s + shelf.featured->name + u"."_s));
    // Only the pending start credit of 50 counts as money, so what is missing is the price less
    // 50. That is why the learn button replaces buy.
    EXPECT_TRUE(texts.contains(u"es fehlen "_s + QString::number(price - 50) + u" §"_s)) << texts.join(u" | ").toStdString();
    EXPECT_TRUE(page.shows(u"tryOnLearn"_s));
    EXPECT_FALSE(page.shows(u"tryOnBuy"_s));
    EXPECT_TRUE(test::unhandledControls(page.root).isEmpty()) << test::unhandledControls(page.root).join(u'\n').toStdString();

    // Choosing another tile shows it; nothing is bought or put on.
    const QString before = fx.session->outfit()->avatarId();
    // Tile 1 is the first shelf item, because tile 0 is the featured avatar. Choosing it only
    // changes the preview: the equipped avatar stays as it was.
    QMetaObject::invokeMethod(tiles.at(1), "clicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.texts().contains(shelf.items.value(0).name); }, test::kEventWait));
    EXPECT_EQ(fx.session->outfit()->avatarId(), before);

    page.click(u"tryOnLearn"_s);
    EXPECT_EQ(fx.session->router()->location(), u"/spielen"_s);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(TryOnPage, AnOwnedAvatarIsPutOnAndThenShowsAsEquipped) {
    ShopPagesFixture fx;
    const QString equipped = fx.session->outfit()->avatarId();
    const QString other = freeAvatarOtherThan(equipped);
    ShopPage page(u"Shop"_s, u"TryOnScreen"_s, *fx.session, {1280, 800}, false, {{u"id"_s, other}});
    ASSERT_TRUE(page.root) << page.warningText();
    // A free avatar counts as owned, so the bar offers put-on and shows no price row.
    ASSERT_TRUE(page.shows(u"tryOnPutOn"_s));
    EXPECT_FALSE(page.shows(u"priceRow"_s));

    page.click(u"tryOnPutOn"_s);
    const QString name = cosmeticById(other)->name;
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.texts().contains(name + u" ist jetzt dein Avatar."_s); },
                                test::kEventWait));
    EXPECT_EQ(fx.session->outfit()->avatarId(), other);
    EXPECT_TRUE(page.shows(u"tryOnEquipped"_s));
    // Putting the avatar on plays the unlock sound exactly once.
    EXPECT_EQ(std::count(fx.sound.played().begin(), fx.sound.played().end(), Sfx::Unlock), 1);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

// A store of an earlier version can hold a balance beyond int, up to the
// limit of qint64: the chip shows and says it digit for digit, next to the
// start credit of 50 still pending.
TEST(CoinChipPages, HomeAndTryOnShowAStoredBalanceWhole) {
    // 3 000 000 000 is already beyond a 32-bit int, and the qint64 maximum is the far end. Each
    // balance must come back digit for digit.
    for (const qint64 balance : {qint64(3'000'000'000), std::numeric_limits<qint64>::max()}) {
        ShopPagesFixture fx;
        storeSync(fx, balance, {});
        const ShopShelf shelf = shelfNow(fx);
        ASSERT_TRUE(shelf.featured);
        const QString digits = QString::number(balance);
        // Both chips share the spoken text; Home adds its own suffix because its chip opens the
        // statement.
        const QString spoken = digits + u" RovirezadoDorid verfügbar, 50 werden noch vom Server bestätigt"_s;
        const struct {
            QString module, file, chip;
            QVariantMap params;
            bool routed;
            bool pendingShown;
            QString label;
        } pages[] = {
            {u"Home"_s, u"HomeScreen"_s, u"coinBalance"_s, {}, false, true, spoken + u". Vereru öffnen"_s},
            // Compact and without a tap action.
            {u"Shop"_s, u"TryOnScreen"_s, u"tryOnBalance"_s, {{u"id"_s, shelf.featured->id}}, true, false, spoken},
        };
        for (const auto &p : pages) {
            SCOPED_TRACE(QString(p.file + u' ' + digits).toStdString());
            ShopPage page(p.module, p.file, *fx.session, {420, 860}, false, p.params, p.routed);
            ASSERT_TRUE(page.root) << page.warningText();
            QQuickItem *chip = page.find(p.chip);
            ASSERT_TRUE(chip);
            const QStringList texts = visibleTexts(chip);
            EXPECT_EQ(texts.value(0), digits) << texts.join(u" | ").toStdString();
            // Only Home's chip shows the pending +50; the compact try-on chip leaves it out, and
            // says it only in the accessible name.
            EXPECT_EQ(texts.contains(u"+50"_s), p.pendingShown) << texts.join(u" | ").toStdString();
            EXPECT_EQ(accessibleName(chip), p.label);
            EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
        }
    }
}

} // namespace

namespace {

// Not a check: pictures of every page wide and narrow, light and dark, to
// look at. Runs only with LUMORA_SHOP_SCREENSHOTS set to a directory.
TEST(ShopPages, Screenshots) {
    // Without the environment variable the case is skipped, so normal runs write no files.
    const QString dir = qEnvironmentVariable("LUMORA_SHOP_SCREENSHOTS");
    if (dir.isEmpty())
        GTEST_SKIP() << "LUMORA_SHOP_SCREENSHOTS not set";
    ShopPagesFixture fx(true);
    const Instant now = fx.clock.now();
    // A statement with every kind of row: confirmed, pending, rejected, a debit.
    fx.query([&](db::Db &db) {
        LedgerRepository ledger(db, fx.clock, fx.uuids);
        // Confirmed credits, a debit and an old achievement spread over several days, so the
        // statement shows several day groups.
        ledger.applySync(1234, {},
                         {entry(u"s1"_s, u"daily"_s, 15, now.addMillis(-3'600'000)),
                          entry(u"s2"_s, u"spend"_s, -150, now.addMillis(-26 * 3'600'000LL), u"Kauf: Hörsaal-Held"_s),
                          entry(u"s3"_s, u"first"_s, 3, now.addMillis(-30 * 3'600'000LL)),
                          entry(u"s4"_s, u"achievement"_s, 25, now.addMillis(-400 * 3'600'000LL))});
        // s3 is turned into a rejected row with the credited-elsewhere note, because applySync
        // stores rows only as confirmed. coin_ledger is passed as the table touched.
        db.rawUpdate("UPDATE coin_ledger SET status = 'rejected', server_note = ?1 WHERE event_id = 's3'",
                     {db::SqlValue(creditedElsewhereNote())}, {"coin_ledger"});
    });
    ASSERT_TRUE(settle(fx.boot->database()));
    const ShopShelf shelf = shelfNow(fx);
    ASSERT_TRUE(shelf.featured);
    const struct {
        QString name, module, file, scroller;
        QVariantMap params;
    } pages[] = {
        {u"ledger"_s, u"Economy"_s, u"LedgerScreen"_s, u"ledgerList"_s, {}},
        {u"shop"_s, u"Shop"_s, u"ShopScreen"_s, u"shopList"_s, {}},
        {u"tryon"_s, u"Shop"_s, u"TryOnScreen"_s, u"tryOnList"_s, {{u"id"_s, shelf.featured->id}}},
        {u"tryon-missing"_s, u"Shop"_s, u"TryOnScreen"_s, u"tryOnList"_s, {{u"id"_s, u"avatar.nichts"_s}}},
    };
    for (const auto &p : pages) {
        for (const QSize size : {QSize(1280, 800), QSize(420, 860)}) {
            for (const bool dark : {false, true}) {
                ShopPage page(p.module, p.file, *fx.session, size, dark, p.params);
                ASSERT_TRUE(page.root) << page.warningText();
                // Files are named after the page, then wide or narrow (wider than 800), then dark
                // or light.
                const QString file = dir + u'/' + p.name + u'-' + (size.width() > 800 ? u"wide"_s : u"narrow"_s) + u'-'
                                     + (dark ? u"dark"_s : u"light"_s) + u".png"_s;
                // The try-on's bar is fixed at the bottom: grab the window as it is.
                const bool whole = !p.name.startsWith(u"tryon"_s);
                // An empty scroller name grabs the window as it stands. The other pages are
                // grabbed whole through their scrolling list.
                EXPECT_TRUE(page.grabWholePage(file, whole ? p.scroller : QString())) << file.toStdString();
                EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
            }
        }
    }
}

} // namespace
