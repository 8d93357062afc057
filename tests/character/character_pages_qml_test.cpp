// The character tab and the large preview as QML pages over a booted
// session, offscreen; with LUMORA_CHARACTER_SCREENSHOTS set the screenshot
// case writes PNGs of them there.
#include "features/avatar/domain/decode_width.h"
#include "support/avatar_page_assets.h"
#include "features/avatar/ui/character_view.h"

#include "app/session_fixture.h"
#include "support/event_wait.h"
#include "support/qml_page_harness.h"

#include <QDir>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

#include <limits>
#include <utility>

// These lines link the QML modules statically, so the page loaded from qrc and its imports resolve
// without plugin files on disk.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AvatarPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShopPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_CharacterPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Repeater items have no QObject parent: the item tree is walked instead.
QList<CharacterView *> portraitsUnder(QQuickItem *item) {
    // Depth-first, including the starting item itself, so nested repeaters are searched at every
    // level.
    QList<CharacterView *> found;
    if (auto *view = qobject_cast<CharacterView *>(item))
        found.append(view);
    for (QQuickItem *child : item->childItems())
        found.append(portraitsUnder(child));
    return found;
}

struct Page : QmlPage {
    // Avatar assets are registered before CharacterScreen.qml loads with the session as a
    // property. When loading succeeds, the database is given time to settle so that tiles show
    // stored state. A failed load leaves root null, which each case asserts on with the warnings.
    Page(AppSession &session, QSize size, bool dark = false) : QmlPage(size, dark) {
        loadAvatarPageAssets();
        if (load(QUrl(u"qrc:/Lumora/Character/CharacterScreen.qml"_s),
                 {{u"session"_s, QVariant::fromValue<QObject *>(&session)}})) {
            EXPECT_TRUE(settle(session.database()));
        }
    }

    bool shows(const QString &name) const {
        QQuickItem *i = find(name);
        return i && i->isVisible();
    }
    QList<QQuickItem *> tiles() const { return findAllItems(root, u"portraitTile"_s); }
    // Matches on the id inside each tile's tile map. It returns null when a filter has removed the
    // tile.
    QQuickItem *tile(const QString &id) const {
        for (QQuickItem *t : tiles()) {
            if (t->property("tile").toMap().value(u"id"_s).toString() == id)
                return t;
        }
        return nullptr;
    }
    // Emits the clicked signal directly, so no mouse input or hit test is involved.
    void emitClicked(QQuickItem *item) { QMetaObject::invokeMethod(item, "clicked"); }
    bool previewOpen() const { return shows(u"avatarPreviewScreen"_s); }
};

// On first start there are 50 avatars in total, 4 owned and 46 for sale, and each count appears in
// its tab title. A coin tile's label names both the avatar and its price.
TEST(CharacterPages, FirstStartShowsAllAvatarsWithTheirCounts) {
    SessionFixture fx;
    Page page(*fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    const QStringList texts = page.texts();
    for (const QString &tab : {u"Alle · 50"_s, u"Meine · 4"_s, u"Im Shop · 46"_s})
        EXPECT_TRUE(texts.contains(tab)) << tab.toStdString();
    EXPECT_EQ(page.tiles().size(), 50);
    EXPECT_TRUE(texts.contains(u"DEIN AVATAR"_s));
    EXPECT_TRUE(texts.contains(u"Dein Avatar"_s));
    EXPECT_TRUE(texts.contains(u"Ausgerüstet"_s));
    EXPECT_TRUE(texts.contains(u"ausgerüstet"_s));
    EXPECT_TRUE(texts.contains(u"150 §"_s));
    QQuickItem *coinTile = page.tile(u"avatar.bibliotheksprofi"_s);
    ASSERT_TRUE(coinTile);
    EXPECT_EQ(coinTile->property("tile").toMap().value(u"label"_s).toString(), u"Bibliotheksprofi, 150 Coins"_s);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    EXPECT_TRUE(unhandledControls(page.root).isEmpty()) << unhandledControls(page.root).join(u'\n').toStdString();
}

// The window widths 839 and 840 bracket the start of the side panel. At 840 the grid drops from 6
// to 4 columns because the panel takes its share of the width.
TEST(CharacterPages, GridColumnsFollowTheWidthAndTheSidePanelStartsAt840) {
    SessionFixture fx;
    struct Case {
        int window;
        int columns;
        bool side;
    };
    // Narrow: the grid is the window less 32 wide (336, 700); wide: less the
    // side panel and its rule too (1341 leaves 968).
    for (const Case c : {Case{368, 3, false}, Case{732, 6, false}, Case{839, 6, false}, Case{840, 4, true},
                         Case{1341, 6, true}}) {
        Page page(*fx.session, {c.window, 800});
        ASSERT_TRUE(page.root) << page.warningText();
        QQuickItem *grid = page.find(u"characterGrid"_s);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->property("columns").toInt(), c.columns) << c.window;
        EXPECT_EQ(page.shows(u"characterSidePanel"_s), c.side) << c.window;
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

// Tapping an owned avatar only selects it. A coin avatar also opens the preview, which appears
// after event processing, so the test polls for it.
TEST(CharacterPages, TappingPicksAndOpensOnlyWhatIsNotOwned) {
    SessionFixture fx;
    Page page(*fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();

    // An owned avatar only comes on view.
    page.emitClicked(page.tile(u"avatar.kaffee_vor_klausur"_s));
    EXPECT_FALSE(page.previewOpen());
    QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"IN DEINER SAMMLUNG"_s));
    EXPECT_TRUE(texts.contains(u"Gehört dir"_s));
    EXPECT_TRUE(texts.contains(u"Ausrüsten"_s));

    // A coin avatar comes on view and opens large; a second preview waits.
    page.emitClicked(page.tile(u"avatar.bibliotheksprofi"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.previewOpen(); }, kEventWait));
    texts = page.texts();
    EXPECT_TRUE(texts.contains(u"GROSSANSICHT"_s));
    EXPECT_TRUE(texts.contains(u"IM SHOP"_s));
    EXPECT_TRUE(texts.contains(u"VORSCHAU · IM SHOP"_s));
    EXPECT_TRUE(texts.contains(u"Coins verdienen"_s));
    EXPECT_TRUE(texts.contains(u"Es fehlen"_s));
    EXPECT_TRUE(unhandledControls(page.window->contentItem()).isEmpty())
        << unhandledControls(page.window->contentItem()).join(u'\n').toStdString();

    // Closed without a choice: the page stays as it was.
    page.emitClicked(page.find(u"previewClose"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.previewOpen(); }, kEventWait));
    // The start credit still waits for the server and counts as money.
    const QStringList after = page.texts();
    EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                            [](const QString &t) { return t.startsWith(u"150 Coins · es fehlen "_s); }));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

// After the shop filter, 46 tiles remain and the selected owned avatar's tile is gone. Its name
// and collection status still show, and the owned filter then lists the 4 owned tiles.
TEST(CharacterPages, FilterKeepsTheAvatarOnView) {
    SessionFixture fx;
    Page page(*fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    page.emitClicked(page.tile(u"avatar.digitaler_durchblick"_s));
    page.emitClicked(page.find(u"filterTab2"_s));
    EXPECT_EQ(page.tiles().size(), 46);
    EXPECT_FALSE(page.tile(u"avatar.digitaler_durchblick"_s));
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"Digitaler Durchblick"_s));
    EXPECT_TRUE(texts.contains(u"IN DEINER SAMMLUNG"_s));
    page.emitClicked(page.find(u"filterTab1"_s));
    EXPECT_EQ(page.tiles().size(), 4);
}

// The action button equips the selected owned avatar. The test waits first for the session outfit
// to change and then for the confirmation text.
TEST(CharacterPages, EquippingFromTheActionBar) {
    SessionFixture fx;
    Page page(*fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    page.emitClicked(page.tile(u"avatar.kaffee_vor_klausur"_s));
    page.emitClicked(page.find(u"characterAction"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.session->outfit()->avatarId() == u"avatar.kaffee_vor_klausur"_s; },
                                kEventWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.texts().contains(u"Kaffee vor Klausur ist jetzt dein Avatar."_s); },
                                kEventWait));
    EXPECT_TRUE(page.texts().contains(u"DEIN AVATAR"_s));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(CharacterPages, MoneyEqualToThePriceOffersTheBuyOnlyWithAServer) {
    SessionFixture fx;
    // 100 confirmed and the start credit of 50 pending: exactly the 150 of the price.
    fx.query([](db::Db &db) {
        db.rawUpdate("INSERT INTO wallet_state (id, confirmed_balance) VALUES (1, 100)", {}, {"wallet_state"});
    });
    ASSERT_TRUE(settle(fx.boot->database()));
    Page page(*fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    page.emitClicked(page.tile(u"avatar.bibliotheksprofi"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.previewOpen(); }, kEventWait));
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"150 Coins · danach 0 übrig"_s));
    EXPECT_TRUE(texts.contains(u"Danach"_s));
    EXPECT_TRUE(texts.contains(u"0 Coins"_s));
    EXPECT_TRUE(texts.contains(u"Jetzt für 150 Coins kaufen"_s));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString &t) {
        return t.startsWith(u"50 vorgemerkte Coins werden vor dem Kauf mit dem Server abgeglichen."_s);
    }));
    // This session reaches no server: the purchase is shown, not offered.
    QQuickItem *buy = page.find(u"previewAction"_s);
    ASSERT_TRUE(buy);
    // Both the preview's buy button and the tab's action are disabled, even though the balance
    // exactly covers the price.
    EXPECT_FALSE(buy->isEnabled());
    // The tab's own buy button waits while the preview is open.
    EXPECT_FALSE(page.find(u"characterAction"_s)->isEnabled());
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

// A balance beyond int, as a store of an earlier version can hold: the
// tab's chip and the large preview's show it digit for digit.
TEST(CharacterPages, BothChipsShowAStoredBalanceWhole) {
    // Each balance gets a fresh fixture and wallet. The qint64 maximum checks that no digit is
    // lost on the way to the chips.
    for (const qint64 balance : {qint64(3'000'000'000), std::numeric_limits<qint64>::max()}) {
        SessionFixture fx;
        fx.query([&](db::Db &db) {
            db.rawUpdate("INSERT INTO wallet_state (id, confirmed_balance) VALUES (1, ?1)", {db::SqlValue(balance)},
                         {"wallet_state"});
        });
        ASSERT_TRUE(settle(fx.boot->database()));
        Page page(*fx.session, {420, 860});
        ASSERT_TRUE(page.root) << page.warningText();
        page.emitClicked(page.tile(u"avatar.bibliotheksprofi"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.previewOpen(); }, kEventWait));
        // Both compact; only the tab's chip leads to the shop.
        const QString spoken = QString::number(balance) + u" RovirezadoDorid verfügbar, 50 werden noch vom Server bestätigt"_s;
        const std::pair<QString, QString> chips[] = {{u"characterBalance"_s, spoken + u". Vereru öffnen"_s},
                                                     {u"previewBalance"_s, spoken}};
        for (const auto &[chip, label] : chips) {
            QQuickItem *item = page.find(chip);
            ASSERT_TRUE(item) << chip.toStdString();
            // Each chip must show the whole number as its only visible text, without shortening.
            EXPECT_EQ(visibleTexts(item), QStringList{QString::number(balance)}) << chip.toStdString();
            EXPECT_EQ(accessibleName(item), label);
        }
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

// The preview's outlined action closes the preview and routes the session to the shop.
TEST(CharacterPages, EarnCoinsOpensTheShop) {
    SessionFixture fx;
    Page page(*fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    page.emitClicked(page.tile(u"avatar.bibliotheksprofi"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.previewOpen(); }, kEventWait));
    page.emitClicked(page.find(u"previewOutlinedAction"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.previewOpen(); }, kEventWait));
    EXPECT_EQ(fx.session->router()->location(), u"/shop"_s);
}

TEST(CharacterPages, NamesFitTheirTilesNeverBelowEleven) {
    SessionFixture fx;
    struct Case {
        qreal textScale;
        qreal least, most;
    };
    // Three columns of 104: at the plain scale the longest word fits, larger
    // scales shrink it down to 11 and no further.
    for (const Case c : {Case{1.0, 13.5, 13.5}, Case{1.3, 11, 13.4}, Case{2.0, 11, 11}}) {
        // The text scale is set after the page has loaded, so the name size has to follow the
        // binding at run time. At scale 1.0 it must be exactly 13.5, at 1.3 it must lie between 11
        // and 13.4, and at 2.0 it is held at 11.
        Page page(*fx.session, {368, 800});
        page.theme->setTextScale(c.textScale);
        ASSERT_TRUE(page.root) << page.warningText();
        QQuickItem *tile = page.tile(u"avatar.karteikarten_champion"_s);
        ASSERT_TRUE(tile);
        qreal size = 0;
        // The size is read from the child whose name property is the long avatar name.
        for (QQuickItem *text : tile->findChildren<QQuickItem *>()) {
            if (text->property("name").toString() == u"Karteikarten-Champion"_s)
                size = text->property("size").toReal();
        }
        EXPECT_GE(size, c.least) << c.textScale;
        EXPECT_LE(size, c.most) << c.textScale;
    }
}

// Portraits are checked only after every one is ready. Each must request the decode width that
// decodeWidthFor gives for its own height and the window's pixel ratio.
TEST(CharacterPages, ScrollingTheGridDecodesNoPictureAgain) {
    SessionFixture fx;
    Page page(*fx.session, {1280, 800});
    ASSERT_TRUE(page.root) << page.warningText();
    const QList<CharacterView *> views = portraitsUnder(page.root);
    ASSERT_GE(views.size(), 50);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(views.begin(), views.end(), [](CharacterView *v) { return v->isReady(); }); },
        kEventWait));
    // Each portrait asks for the width its own height needs, no larger.
    const qreal ratio = page.window->effectiveDevicePixelRatio();
    for (CharacterView *view : views)
        EXPECT_EQ(view->decodeWidth(), decodeWidthFor(view->height(), ratio)) << view->height();

    QQuickItem *scroller = page.find(u"characterScroller"_s);
    ASSERT_TRUE(scroller);
    const qreal end = scroller->property("contentHeight").toReal() - scroller->height();
    ASSERT_GT(end, 0);
    const int decodes = AvatarImageCache::shared().usage().decodes;
    // The scroll runs in steps of 150, capped at the end. For an end of 400 the offsets are 0,
    // 150, 300 and then 400, so the last row is always reached before scrolling back to the top.
    for (qreal y = 0; y < end + 150; y += 150) {
        scroller->setProperty("contentY", std::min(y, end));
        ASSERT_TRUE(waitForSettledFrame(page.window.get()));
    }
    scroller->setProperty("contentY", 0);
    ASSERT_TRUE(waitForSettledFrame(page.window.get()));
    // An unchanged decode count in the shared cache shows that scrolled-away portraits are reused
    // and not decoded again.
    EXPECT_EQ(AvatarImageCache::shared().usage().decodes, decodes);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

// Runs only when the variable names a directory, and creates that directory if needed. Each theme
// and size writes a grid shot and a preview shot, and the preview is closed before the next page
// is built.
TEST(CharacterPages, Screenshots) {
    const QString dir = qEnvironmentVariable("LUMORA_CHARACTER_SCREENSHOTS");
    if (dir.isEmpty())
        GTEST_SKIP() << "LUMORA_CHARACTER_SCREENSHOTS not set";
    QDir().mkpath(dir);
    SessionFixture fx;
    for (const bool dark : {false, true}) {
        for (const QSize size : {QSize(1280, 800), QSize(420, 860)}) {
            const QString suffix = QString::number(size.width()) + (dark ? u"-dark"_s : u"-light"_s);
            Page page(*fx.session, size, dark);
            ASSERT_TRUE(page.root) << page.warningText();
            EXPECT_TRUE(test::waitForSettledFrame(page.window.get()));
            EXPECT_TRUE(page.grab(dir + u"/character-"_s + suffix + u".png"_s));
            page.emitClicked(page.tile(u"avatar.bibliotheksprofi"_s));
            ASSERT_TRUE(test::waitForSettledFrame(page.window.get(), [&] { return page.previewOpen(); }));
            EXPECT_TRUE(page.grab(dir + u"/preview-"_s + suffix + u".png"_s));
            page.emitClicked(page.find(u"previewClose"_s));
            EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
        }
    }
}

} // namespace
