// The profile pages offscreen over a booted session: every page loads
// without warnings and without dead controls, the data page's dialog waits
// for its word, and the account and data pages work against the loopback
// server. With LUMORA_PROFILE_SCREENSHOTS set, the screenshot case writes
// every page there.
#include "app/session/backend_sync.h"
#include "features/account/ui/data_view_model.h"
#include "features/reports/domain/report_texts.h"
#include "features/reports/ui/report_sheet_model.h"
#include "features/reports/ui/reports_view_model.h"
#include "features/sync/application/sync_service.h"
#include "features/sync/data/credential_store.h"
#include "features/sync/data/keychain_secret_store.h"
#include "features/sync/domain/backend_exception.h"

#include "../app/session_fixture.h"
#include "../sync/memory_secret_store.h"
#include "../sync/run_task.h"
#include "support/event_wait.h"
#include "support/qml_page_harness.h"
#include "support/temp_dir.h"
#include "test_peer/test_peer.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTcpServer>
#include <QtQml/QQmlExtensionPlugin>

#include <qt6keychain/keychain.h>

#include <functional>
#include <tuple>

// The QML modules are linked in statically, so each one the pages import must be named here for
// the engine to find it.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ReportsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AccountPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// Whether the loopback server answers: from the start, never (a closed
/// port), or only once the test brings it up; or whether the session names
/// no server at all, as the shipped build does.
enum class Peer { up, down, upLater, none };

/// A booted session whose sync goes to the loopback server, credentials in memory.
struct PeerSession : BootFixture {
    // The services AppSession takes by reference; declared before session, they are destroyed
    // after it.
    SilentSound sound;
    NoReminder reminder;
    Lifecycle lifecycle;
    // Declared before backend and session, so the server is still up while they shut down.
    peer::TestPeer server;
    // Stays 0 for Peer::down and Peer::none.
    quint16 port = 0;
    // Points into the store that backend owns; the tests read it and switch failures through it
    // while backend lives.
    MemorySecretStore *secrets = nullptr;
    // Built before session, which takes *backend as its sync service.
    std::unique_ptr<BackendSync> backend;
    std::unique_ptr<AppSession> session;

    explicit PeerSession(Peer peer = Peer::up) {
        // The session needs a booted database and catalog, so booting runs first.
        EXPECT_TRUE(runToEnd([&] { boot->start(); }));
        if (peer == Peer::up) {
            EXPECT_TRUE(server.listen());
            port = server.port();
        } else if (peer == Peer::upLater) {
            // A free port, closed again until bringUp() takes it.
            QTcpServer probe;
            // The probe is destroyed at the end of the block, leaving the port closed until
            // bringUp listens on it.
            EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }
        // Ownership moves into BackendSync below; the raw pointer is kept first.
        auto store = std::make_unique<MemorySecretStore>();
        secrets = store.get();
        // none leaves the URL empty, so the session has no server; down points at port 1, which
        // nothing listens on; up and upLater use the chosen port.
        const QString url = peer == Peer::none   ? QString()
                            : peer == Peer::down ? u"http://127.0.0.1:1"_s
                                                 : u"http://127.0.0.1:%1"_s.arg(port);
        backend = std::make_unique<BackendSync>(boot->database(), boot->data(), clock, uuids,
                                                BackendSync::Options{url, std::move(store)});
        session = std::make_unique<AppSession>(boot->database(), boot->data(),
                                               AppSession::Services{sound, reminder, *backend, lifecycle, clock});
        // Lets database work queued by the construction finish before a test reads anything.
        EXPECT_TRUE(settle(boot->database()));
    }
    // Session first, then backend, both before the server and services they use.
    ~PeerSession() {
        session.reset();
        backend.reset();
    }

    // Reuses the port upLater reserved; false if something else took it meanwhile.
    bool bringUp() { return server.listen(port); }
    // Read straight from the memory store, empty when no profile id is stored.
    QString storedProfileId() const { return secrets->values.value(QString::fromUtf8(CredentialStore::profileIdKey)); }
};

struct Page : QmlPage {
    Page(const QString &module, const QString &file, AppSession &session, QSize size = {420, 860}, bool dark = false)
        : QmlPage(size, dark) {
        // The static initializer runs loadAppFonts once per process, on the first page built.
        static const bool fonts = (loadAppFonts(), true);
        (void)fonts;
        // When loading fails, root stays null, which each test checks; settling only follows a
        // successful load.
        if (load(QUrl(u"qrc:/Lumora/"_s + module + u'/' + file + u".qml"_s),
                 {{u"session"_s, QVariant::fromValue<QObject *>(&session)}})) {
            EXPECT_TRUE(settle(session.database()));
        }
    }
    // Records a failure naming the object when it is missing, and still returns the pointer.
    QQuickItem *item(const QString &name) const {
        QQuickItem *i = find(name);
        EXPECT_TRUE(i) << name.toStdString();
        return i;
    }
    // Sets the property directly, without focus or key events; typeInto is the keyboard path.
    void setText(const QString &field, const QString &text) { item(field)->setProperty("text", text); }
    QString text(const QString &name) const { return item(name)->property("text").toString(); }
    // Emits the item's clicked signal through a meta call, with no mouse event.
    void press(const QString &name) { QMetaObject::invokeMethod(item(name), "clicked"); }
    // Exact match against the page's texts; showsTextStarting matches a prefix.
    bool showsText(const QString &text) const { return texts().contains(text); }
    bool showsTextStarting(const QString &start) const {
        for (const QString &t : texts())
            if (t.startsWith(start))
                return true;
        return false;
    }
    /// Clicks the item with the mouse.
    void clickOn(const QString &name) { click(item(name)); }
    /// Clicks into a field and types into it as a keyboard does, one key with
    /// its character at a time (umlauts too).
    void typeInto(const QString &field, const QString &text) {
        // The click gives the field focus, so the keys sent to the window reach it.
        clickOn(field);
        typeText(window.get(), text);
    }
    /// The whole page at the window's width.
    void save(const QString &path) {
        // The root's listName property is passed to the grab along with the path.
        EXPECT_TRUE(grabWholePage(path, root->property("listName").toString())) << path.toStdString();
    }
};

// Shared by the load test and the screenshot test.
const QList<std::pair<QString, QString>> kPages{
    {u"Account"_s, u"AccountScreen"_s},      {u"Account"_s, u"DataScreen"_s},
    {u"Account"_s, u"HelpScreen"_s},         {u"Account"_s, u"LegalScreen"_s},
    {u"Account"_s, u"AssetLicensesScreen"_s}, {u"Account"_s, u"SoftwareLicensesScreen"_s},
    {u"Reports"_s, u"ReportsScreen"_s},
};

} // namespace

// Each page at a narrow and a wide size must load, warn about nothing and leave unhandledControls
// empty.
TEST(AccountPages, EveryPageLoadsCleanWithLiveControlsAtBothWidths) {
    SessionFixture fx;
    for (const auto &[module, file] : kPages) {
        for (const QSize size : {QSize(420, 860), QSize(1280, 800)}) {
            // A fresh Page per pair, so no state carries from one load to the next.
            Page page(module, file, *fx.session, size);
            ASSERT_TRUE(page.root) << file.toStdString() << page.warningText();
            EXPECT_TRUE(page.warnings.isEmpty()) << file.toStdString() << page.warningText();
            EXPECT_EQ(unhandledControls(page.root), QStringList()) << file.toStdString();
        }
    }
}

// Writes 7 pages × 2 sizes × 2 themes, 28 images, only when the variable names a directory.
TEST(AccountPages, Screenshots) {
    const QString dir = qEnvironmentVariable("LUMORA_PROFILE_SCREENSHOTS");
    if (dir.isEmpty())
        GTEST_SKIP() << "LUMORA_PROFILE_SCREENSHOTS not set";
    // Creates the directory with any missing parents.
    QDir().mkpath(dir);
    SessionFixture fx;
    for (const auto &[module, file] : kPages) {
        for (const auto &[size, sizeName] : {std::pair{QSize(420, 860), u"narrow"_s}, std::pair{QSize(1280, 800), u"wide"_s}}) {
            for (const bool dark : {false, true}) {
                Page page(module, file, *fx.session, size, dark);
                ASSERT_TRUE(page.root) << page.warningText();
                // Opens the help page's eighth entry before the grab; value(7) returns null when
                // there are fewer, and then nothing is opened.
                if (file == u"HelpScreen"_s)
                    if (QQuickItem *coins = findAllItems(page.root, u"helpEntry"_s).value(7))
                    coins->setProperty("expanded", true);
                // For example "HelpScreen-narrow-dark.png" in the given directory.
                page.save(dir + u'/' + file + u'-' + sizeName + (dark ? u"-dark"_s : u"-light"_s) + u".png"_s);
            }
        }
    }
}

// SessionFixture's session names no server: the page says so, and the sync button still reaches
// the sync with the reason "manual".
TEST(AccountPages, WithoutAServerTheAccountPageSaysSo) {
    SessionFixture fx;
    Page page(u"Account"_s, u"AccountScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    EXPECT_TRUE(page.showsText(u"Status: Kein Server konfiguriert."_s));
    EXPECT_TRUE(page.showsText(u"Gastprofil (nur auf diesem Gerät)"_s));
    // The local id is shown as its first eight characters followed by an ellipsis.
    EXPECT_TRUE(page.showsText(u"Lokale Profil-ID: "_s + fx.session->localProfileId().left(8) + u"…"_s));
    page.press(u"syncNow"_s);
    EXPECT_EQ(fx.sync.lastReason(), u"manual"_s);
}

TEST(AccountPages, TheLegalPageNamesThisVersionAndBuild) {
    SessionFixture fx;
    Page page(u"Account"_s, u"LegalScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    const QString line = page.text(u"versionLine"_s);
    // "App 1.0.0", a blank, then a build token without whitespace in parentheses.
    EXPECT_TRUE(QRegularExpression(u"^App 1\\.0\\.0 \\(\\S+\\)$"_s).match(line).hasMatch()) << line.toStdString();
}

TEST(AccountPages, TheConfirmationWaitsForTheExactWord) {
    SessionFixture fx;
    Page page(u"Account"_s, u"DataScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    // The delete tile's own button opens the shared confirmation dialog.
    QQuickItem *tile = page.item(u"danger_delete"_s);
    QMetaObject::invokeMethod(findItem(tile, u"dangerButton"_s), "clicked");
    QQuickItem *confirm = page.item(u"dialogConfirm"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->isVisible(); }, kEventWait));
    EXPECT_TRUE(page.showsText(u"Zur Bestätigung „LÖSCHEN“ eingeben:"_s));
    EXPECT_FALSE(confirm->isEnabled());
    // Lowercase and a truncated word keep the button disabled; surrounding blanks are accepted, so
    // the word is compared exactly after trimming.
    for (const auto &[typed, enabled] : {std::pair{u"löschen"_s, false}, std::pair{u"LÖSCHE"_s, false},
                                         std::pair{u"  LÖSCHEN  "_s, true}}) {
        page.setText(u"wordField"_s, typed);
        EXPECT_EQ(confirm->isEnabled(), enabled) << typed.toStdString();
    }
    // Cancelling must close the dialog, and after the database settles no snack bar may appear.
    page.press(u"dialogCancel"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm->isVisible(); }, kEventWait));
    EXPECT_TRUE(settle(fx.session->database()));
    EXPECT_FALSE(page.item(u"snackBars"_s)->isVisible()) << "cancelling shows nothing";

    // The sign-out asks for no word.
    QMetaObject::invokeMethod(findItem(page.item(u"danger_signOut"_s), u"dangerButton"_s), "clicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->isVisible(); }, kEventWait));
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_FALSE(page.item(u"wordField"_s)->isVisible());
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

// The keyboard path: a real mouse click, focus on the word field, real key presses including the
// umlaut, and Escape to close.
TEST(AccountPages, TheWordIsTypedStraightIntoTheOpenedConfirmation) {
    SessionFixture fx;
    Page page(u"Account"_s, u"DataScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    // Waits for a settled frame so the mouse click lands on a laid-out button.
    ASSERT_TRUE(waitForSettledFrame(page.window.get()));
    page.click(findItem(page.item(u"danger_delete"_s), u"dangerButton"_s));
    QQuickItem *confirm = page.item(u"dialogConfirm"_s);
    QQuickItem *word = page.item(u"wordField"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->isVisible() && word->hasActiveFocus(); }, kEventWait))
        << "the field that waits for the word has the keyboard";
    typeText(page.window.get(), u"LÖSCHEN"_s);
    EXPECT_EQ(page.text(u"wordField"_s), u"LÖSCHEN"_s);
    EXPECT_TRUE(confirm->isEnabled());
    QTest::keyClick(page.window.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm->isVisible(); }, kEventWait));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

// The file itself is covered byte for byte by UserDataExport. The answer
// always comes from the event loop, also when the worker finished the job
// before the page awaited it (as under load), so waiting after the press
// never misses it.
TEST(AccountPages, ExportWritesTheFileAndSaysWhere) {
    // The export folder is swapped for a path inside the temporary directory.
    SessionFixture fx;
    TempDir out;
    Page page(u"Account"_s, u"DataScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    auto *vm = page.root->findChild<DataViewModel *>();
    ASSERT_TRUE(vm);
    const QString folder = out.file(u"Dokumente"_s);
    vm->setExportDirectory([folder] { return folder; });
    QSignalSpy messages(vm, &DataViewModel::message);
    page.press(u"exportButton"_s);
    // No message right after the press: the answer arrives later through the event loop.
    EXPECT_EQ(messages.count(), 0) << "answered inside the press";
    ASSERT_TRUE(messages.wait(kEventWait));
    const QString text = messages.first().first().toString();
    EXPECT_TRUE(text.startsWith(u"Export gespeichert unter "_s + QDir::toNativeSeparators(folder))) << text.toStdString();
    // Exactly one file lands in the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);

    EXPECT_TRUE(page.item(u"exportButton"_s)->isEnabled()) << "free again with the answer";

    // A folder that cannot be made: the failure is told, not swallowed.
    writeFile(out.file(u"datei"_s), "x");
    vm->setExportDirectory([&out] { return out.file(u"datei/unter"_s); });
    page.press(u"exportButton"_s);
    // Still the one earlier message right after the press; the failure arrives later.
    EXPECT_EQ(messages.count(), 1) << "answered inside the press";
    ASSERT_TRUE(messages.wait(kEventWait));
    EXPECT_TRUE(messages.last().first().toString().startsWith(u"Export fehlgeschlagen: "_s));
    EXPECT_TRUE(page.item(u"exportButton"_s)->isEnabled());
}

// The first link registers a guest profile, then links it: the e-mail goes out trimmed, the
// password field is emptied, the typed e-mail stays as it was, and the page turns to the linked
// kind.
TEST(AccountAgainstTheServer, AFirstLinkRegistersThenLinksAndClearsThePassword) {
    PeerSession fx;
    Page page(u"Account"_s, u"AccountScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    EXPECT_TRUE(page.showsText(u"Gastprofil (nur auf diesem Gerät)"_s));
    page.setText(u"emailField"_s, u"  lerner@example.org "_s);
    page.setText(u"passwordField"_s, u"geheim-123"_s);
    page.press(u"linkButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.text(u"linkMessage"_s).startsWith(u"Verknüpft."_s); }, kEventWait))
        << page.text(u"linkMessage"_s).toStdString();
    // Registration and link share one profile on the server.
    EXPECT_EQ(fx.server.backend().profileCount(), 1);
    const QList<peer::HttpRequest> links = fx.server.requestsTo(u"/api/app/account/link"_s);
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links.first().body.contains("\"lerner@example.org\"")) << "sent without the blanks";
    EXPECT_EQ(page.text(u"passwordField"_s), QString());
    EXPECT_EQ(page.text(u"emailField"_s), u"  lerner@example.org "_s);
    // Waited for, since the server-profile line follows the stored id.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.showsText(u"Server-Profil: "_s + fx.storedProfileId().left(8) + u"…"_s); },
                                kEventWait));
    EXPECT_TRUE(page.showsText(u"Gastprofil mit Serversicherung"_s));
    // Every stored value is checked, whatever its key.
    for (const QString &value : fx.secrets->values)
        EXPECT_NE(value, u"geheim-123"_s) << "the password is never stored";
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

// The server's refusal text is shown as is; the password stays for correcting it, and the button
// is free again.
TEST(AccountAgainstTheServer, AWrongPasswordShowsTheServerMessageAndKeepsIt) {
    PeerSession fx;
    Page page(u"Account"_s, u"AccountScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    page.setText(u"emailField"_s, u"lerner@example.org"_s);
    page.setText(u"passwordField"_s, u"kurz"_s);
    page.press(u"linkButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.text(u"linkMessage"_s).isEmpty(); }, kEventWait));
    EXPECT_EQ(page.text(u"linkMessage"_s), u"E-Mail-Adresse oder Passwort ungültig."_s);
    EXPECT_EQ(page.text(u"passwordField"_s), u"kurz"_s);
    EXPECT_TRUE(page.item(u"linkButton"_s)->isEnabled());
}

// A link reply without the profile id breaks the protocol: a press on
// "Verknüpfen" still ends, with the button free again and the failure shown
// as an error, and the credentials stay those of the registration.
TEST(AccountAgainstTheServer, ALinkReplyWithoutProfileIdIsShownAsAFailure) {
    PeerSession fx;
    // The link endpoint answers 200 with an empty JSON object, with no profileId in it.
    fx.server.script("POST", u"/api/app/account/link"_s, peer::PeerReply::json(200, nlohmann::json::object()));
    // The button is clicked with the mouse here, in a tall window.
    Page page(u"Account"_s, u"AccountScreen"_s, *fx.session, {1280, 1400});
    ASSERT_TRUE(page.root) << page.warningText();
    page.setText(u"emailField"_s, u"lerner@example.org"_s);
    page.setText(u"passwordField"_s, u"geheim-123"_s);
    QQuickItem *button = page.item(u"linkButton"_s);
    page.click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.text(u"linkMessage"_s).isEmpty(); }, kEventWait));
    EXPECT_EQ(page.text(u"linkMessage"_s), u"Ungültige Antwort des Servers: „profileId“ fehlt."_s);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->property("text").toString(), u"Verknüpfen"_s) << "no spinner left";
    // Styled with the theme's error colour.
    EXPECT_EQ(page.item(u"linkMessage"_s)->property("color").value<QColor>(), page.theme->colors().error);
    EXPECT_EQ(page.text(u"passwordField"_s), u"geheim-123"_s);
    // One link request, and the one profile the registration before it created.
    EXPECT_EQ(fx.server.requestsTo(u"/api/app/account/link"_s).size(), 1);
    EXPECT_EQ(fx.server.backend().profileCount(), 1);
    EXPECT_FALSE(fx.storedProfileId().isEmpty()) << "the registration stays stored";

    // The next press links for real; its success text is not styled as an error.
    page.click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.text(u"linkMessage"_s).startsWith(u"Verknüpft."_s); }, kEventWait))
        << page.text(u"linkMessage"_s).toStdString();
    EXPECT_NE(page.item(u"linkMessage"_s)->property("color").value<QColor>(), page.theme->colors().error);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(AccountAgainstTheServer, OfflineLinkingChangesNoCredentials) {
    // Peer::down: the link fails with the no-connection text, nothing is stored and the password
    // stays.
    PeerSession fx(Peer::down);
    Page page(u"Account"_s, u"AccountScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    page.setText(u"emailField"_s, u"lerner@example.org"_s);
    page.setText(u"passwordField"_s, u"geheim-123"_s);
    page.press(u"linkButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.text(u"linkMessage"_s).isEmpty(); }, kEventWait));
    EXPECT_EQ(page.text(u"linkMessage"_s), BackendException::noConnection().message());
    EXPECT_TRUE(fx.secrets->values.isEmpty());
    EXPECT_EQ(page.text(u"passwordField"_s), u"geheim-123"_s);
}

// The failing store shows its message in the status line; a link pressed without an e-mail fails
// with the same message.
TEST(AccountAgainstTheServer, ALockedSecureStoreReadsAsNoCredentialsWithItsMessage) {
    PeerSession fx;
    fx.secrets->failing = true;
    Page page(u"Account"_s, u"AccountScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.showsText(u"Status: Sicherer Speicher nicht lesbar: Schlüsselbund gesperrt"_s); }, kEventWait));
    EXPECT_TRUE(page.showsText(u"Gastprofil (nur auf diesem Gerät)"_s));
    page.setText(u"passwordField"_s, u"geheim-123"_s);
    page.press(u"linkButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.text(u"linkMessage"_s).isEmpty(); }, kEventWait));
    EXPECT_EQ(page.text(u"linkMessage"_s), u"Sicherer Speicher nicht lesbar: Schlüsselbund gesperrt"_s);
    EXPECT_TRUE(page.item(u"linkButton"_s)->isEnabled());
}

// The shipped build names no server; on a desktop without a keyring its
// secure store fails on every access. The account page then says there is
// no server, in its status and for a linking typed in and pressed, and never
// reads the store; with a server the same store still names itself.
TEST(AccountWithAnUnreadableStore, WithoutAServerThePageSaysSoAndNeverReadsTheStore) {
    // Two cases: without a server the page names that in both lines and the store's log stays
    // empty; with a server the store's message appears and the store is read.
    const QString locked = u"Sicherer Speicher nicht lesbar: Schlüsselbund gesperrt"_s;
    const struct {
        const char *name;
        Peer peer;
        QString status, link;
        bool storeRead;
    } cases[] = {
        {"no server", Peer::none, u"Status: Kein Server konfiguriert."_s, u"Kein Server konfiguriert."_s, false},
        {"server", Peer::up, u"Status: "_s + locked, locked, true},
    };
    // A fresh session per case, so each store log starts empty.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PeerSession fx(c.peer);
        fx.secrets->failing = true;
        Page page(u"Account"_s, u"AccountScreen"_s, *fx.session, {1280, 1400});
        ASSERT_TRUE(page.root) << page.warningText();
        // The status comes asynchronously and is waited for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.text(u"statusLine"_s) == c.status; }, kEventWait))
            << page.text(u"statusLine"_s).toStdString();
        EXPECT_EQ(page.text(u"kindLine"_s), u"Gastprofil (nur auf diesem Gerät)"_s);

        // Typed with real keys, as the learner would.
        page.typeInto(u"emailField"_s, u"lerner@example.org"_s);
        page.typeInto(u"passwordField"_s, u"geheim-123"_s);
        ASSERT_EQ(page.text(u"emailField"_s), u"lerner@example.org"_s);
        ASSERT_EQ(page.text(u"passwordField"_s), u"geheim-123"_s);
        page.clickOn(u"linkButton"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page.text(u"linkMessage"_s).isEmpty(); }, kEventWait));
        EXPECT_EQ(page.text(u"linkMessage"_s).toStdString(), c.link.toStdString());
        EXPECT_EQ(page.item(u"linkMessage"_s)->property("color").value<QColor>(), page.theme->colors().error);
        EXPECT_EQ(page.text(u"passwordField"_s), u"geheim-123"_s);
        EXPECT_TRUE(page.item(u"linkButton"_s)->isEnabled());

        // A sync pressed on the page ends as before and changes nothing of it.
        page.clickOn(u"syncNow"_s);
        // The sync has ended once the phase is neither idle nor running.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const SyncPhase phase = fx.backend->status().status().phase;
                return phase != SyncPhase::Idle && phase != SyncPhase::Running;
            },
            kEventWait));
        ASSERT_TRUE(settle(fx.session->database()));
        EXPECT_EQ(page.text(u"statusLine"_s).toStdString(), c.status.toStdString());
        // A non-empty log means the store was read.
        EXPECT_EQ(!fx.secrets->log.isEmpty(), c.storeRead) << fx.secrets->log.join(u", "_s).toStdString();
        if (c.peer == Peer::up) {
            // The server never saw a registration.
            EXPECT_EQ(fx.server.backend().profileCount(), 0) << "an unreadable store never registers";
        }
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

// A desktop without a running secret service answers the store with an
// error the keychain cannot name. The READMEs tell how to recognise that on
// the account page, and quote the very line the page then shows.
TEST(AccountWithAnUnreadableStore, TheReadmesQuoteTheStatusLineOfADesktopWithoutKeyring) {
    // The store fails with the keychain's own text for an error it cannot name.
    PeerSession fx;
    fx.secrets->failing = true;
    fx.secrets->failure = keychainErrorText(QKeychain::OtherError);
    Page page(u"Account"_s, u"AccountScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    // Only the start of the status is fixed; the rest is the keychain's text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.text(u"statusLine"_s).startsWith(u"Status: Sicherer Speicher"_s); },
                                kEventWait))
        << page.text(u"statusLine"_s).toStdString();
    const QString line = page.text(u"statusLine"_s);
    for (const QString &readme : {u"README.md"_s, u"tools/test_peer/README.md"_s}) {
        // READMEs are read from the source tree, not from the build.
        QFile file(sourceDir() + u'/' + readme);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << readme.toStdString();
        // Markdown may wrap a quoted line anywhere.
        const QString text = QString::fromUtf8(file.readAll()).simplified();
        EXPECT_TRUE(text.contains(line)) << readme.toStdString() << " does not quote: " << line.toStdString();
    }
}

// The same store on the data page: deleting the server profile without a
// server says so and leaves the store alone, the stored credentials included;
// with a server the store's failure is named. Confirmed as the learner does,
// typing the word into the dialog.
TEST(DataWithAnUnreadableStore, WithoutAServerTheDeletionSaysSoAndNeverReadsTheStore) {
    // Deleting with a failing store: without a server the deletion fails naming that and never
    // reads the store; with one it names the store's failure.
    const struct {
        const char *name;
        Peer peer;
        QString expected;
        bool storeRead;
    } cases[] = {
        {"no server", Peer::none, u"Löschen fehlgeschlagen: Kein Server konfiguriert."_s, false},
        {"server", Peer::up, u"Löschen fehlgeschlagen: Sicherer Speicher nicht lesbar: Schlüsselbund gesperrt"_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PeerSession fx(c.peer);
        // Three credentials stored before the store fails, so the test can check they survive.
        const QMap<QString, QString> stored{{QString::fromUtf8(CredentialStore::tokenKey), u"tok"_s},
                                            {QString::fromUtf8(CredentialStore::profileIdKey), u"pid"_s},
                                            {QString::fromUtf8(CredentialStore::appAccountTokenKey), u"acc"_s}};
        fx.secrets->values = stored;
        fx.secrets->failing = true;
        Page page(u"Account"_s, u"DataScreen"_s, *fx.session, {1280, 1400});
        ASSERT_TRUE(page.root) << page.warningText();
        // The deletion's answer is a session notice, not a message of the page.
        QSignalSpy notices(fx.session.get(), &AppSession::notice);

        page.click(findItem(page.item(u"danger_delete"_s), u"dangerButton"_s));
        QQuickItem *confirm = page.item(u"dialogConfirm"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->isVisible(); }, kEventWait));
        // A settled frame before typing, so the field takes the keys.
        ASSERT_TRUE(waitForSettledFrame(page.window.get()));
        page.typeInto(u"wordField"_s, u"LÖSCHEN"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->isEnabled(); }, kEventWait))
            << page.text(u"wordField"_s).toStdString();
        page.click(confirm);
        // The notice may already have arrived while the click was handled, and wait() would then
        // miss it.
        ASSERT_TRUE(notices.count() > 0 || notices.wait(kEventWait));
        EXPECT_EQ(notices.first().first().toString().toStdString(), c.expected.toStdString());
        EXPECT_EQ(fx.secrets->values, stored) << "a failed deletion keeps the credentials";
        EXPECT_EQ(!fx.secrets->log.isEmpty(), c.storeRead) << fx.secrets->log.join(u", "_s).toStdString();
        if (c.peer == Peer::up) {
            // The delete request never reached the server.
            EXPECT_TRUE(fx.server.requestsTo(u"/api/app/profile"_s).isEmpty());
        }
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

TEST(DataAgainstTheServer, DeletingTheServerProfile) {
    // Registered and online: the server profile goes and the credentials are cleared.
    // Unregistered: the same message, with no request. Registered offline: the failure is shown
    // and the credentials stay.
    for (const auto &[registered, offline, expected] :
         {std::tuple{true, false, u"Server-Profil gelöscht."_s}, std::tuple{false, false, u"Server-Profil gelöscht."_s},
          std::tuple{true, true, QString(u"Löschen fehlgeschlagen: "_s + BackendException::noConnection().message())}}) {
        PeerSession fx(offline ? Peer::down : Peer::up);
        if (registered && !offline) {
            // A real registration: the sync stores what the server issued.
            QFuture<void> sync = fx.backend->service().syncNow(u"manual"_s);
            ASSERT_TRUE(QTest::qWaitFor([&] { return sync.isFinished(); }, kEventWait));
            ASSERT_EQ(fx.server.backend().profileCount(), 1);
            ASSERT_FALSE(fx.storedProfileId().isEmpty());
        } else if (registered) {
            // Offline there is no server to check these, so made-up credentials do.
            fx.secrets->values = {{QString::fromUtf8(CredentialStore::tokenKey), u"tok"_s},
                                  {QString::fromUtf8(CredentialStore::profileIdKey), u"pid"_s},
                                  {QString::fromUtf8(CredentialStore::appAccountTokenKey), u"acc"_s}};
        }
        Page page(u"Account"_s, u"DataScreen"_s, *fx.session);
        ASSERT_TRUE(page.root) << page.warningText();
        auto *vm = page.root->findChild<DataViewModel *>();
        QSignalSpy messages(vm, &DataViewModel::message);
        // run("delete") skips the dialog and goes straight to the view model.
        vm->run(u"delete"_s);
        ASSERT_TRUE(messages.wait(kEventWait));
        EXPECT_EQ(messages.first().first().toString(), expected);
        // Only the offline case keeps the store filled; the unregistered case had nothing to
        // clear.
        EXPECT_EQ(fx.secrets->values.isEmpty(), !offline) << "offline keeps the credentials";
        EXPECT_EQ(fx.server.requestsTo(u"/api/app/profile"_s).size(), registered && !offline ? 1 : 0);
        if (registered && !offline) {
            EXPECT_EQ(fx.server.backend().profileCount(), 0);
        }
    }
}

// The server deleted the profile, but its answer never reached the app (the
// app was closed, the network dropped), so the credentials stayed: every sync
// since is turned away. A deletion answered "not signed in" (401) or "not
// found" (404) finishes what the lost one began; any other refusal still
// keeps the credentials.
TEST(DataAgainstTheServer, ADeletionWhoseAnswerWasLostIsFinishedLocally) {
    // Each case: register by a sync, delete the profile behind the app's back, see the next sync
    // turned away, then delete through the page.
    const QString kProfile = u"/api/app/profile"_s;
    const struct {
        const char *name;
        std::optional<peer::PeerReply> reply; // none: the server's own answer
        QString expected;
        bool cleared;
    } cases[] = {
        {"401 of the server", std::nullopt, u"Server-Profil gelöscht."_s, true},
        {"404", peer::PeerReply::error(404, "Nicht gefunden.", "NOT_FOUND"), u"Server-Profil gelöscht."_s, true},
        {"500", peer::PeerReply::empty(500), u"Löschen fehlgeschlagen: Serverfehler (500)."_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PeerSession fx;
        // The first sync registers, so a token is stored.
        QFuture<void> first = fx.backend->service().syncNow(u"manual"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.isFinished(); }, kEventWait));
        const QString token = fx.secrets->values.value(QString::fromUtf8(CredentialStore::tokenKey));
        ASSERT_FALSE(token.isEmpty());
        // The lost deletion: the server's part happened, the app's did not.
        test::runTask(fx.backend->economyBackend().deleteServerProfile(token));
        ASSERT_EQ(fx.server.backend().profileCount(), 0);
        // Without its profile the server turns the stored token away.
        QFuture<void> turnedAway = fx.backend->service().syncNow(u"manual"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return turnedAway.isFinished(); }, kEventWait));
        ASSERT_EQ(fx.backend->status().status().message, u"Nicht angemeldet."_s);

        // The 404 and 500 cases script the reply; the 401 case gets the server's own answer for
        // the unknown token.
        if (c.reply)
            fx.server.script("DELETE", kProfile, *c.reply);
        Page page(u"Account"_s, u"DataScreen"_s, *fx.session);
        ASSERT_TRUE(page.root) << page.warningText();
        auto *vm = page.root->findChild<DataViewModel *>();
        QSignalSpy messages(vm, &DataViewModel::message);
        vm->run(u"delete"_s);
        ASSERT_TRUE(messages.wait(kEventWait));
        EXPECT_EQ(messages.first().first().toString(), c.expected);
        // Only the 401 and 404 cases clear the credentials.
        EXPECT_EQ(fx.secrets->values.isEmpty(), c.cleared);

        // The next sync registers anew instead of being turned away again.
        QFuture<void> next = fx.backend->service().syncNow(u"manual"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return next.isFinished(); }, kEventWait));
        // With credentials cleared the sync registers anew and ends in Ok.
        if (c.cleared) {
            EXPECT_EQ(fx.backend->status().status().phase, SyncPhase::Ok);
            EXPECT_EQ(fx.server.backend().profileCount(), 1);
        } else {
            EXPECT_EQ(fx.backend->status().status().message, u"Nicht angemeldet."_s);
        }
    }
}

TEST(DataAgainstTheServer, ResetAndSignOutSayHowTheyEnded) {
    // An empty cause means the whole text must match; otherwise the text must start with expected
    // and contain cause.
    struct Case {
        const char *name;
        QString action;
        std::function<void(PeerSession &)> breakIt;
        QString expected; ///< the whole text, or for a failure its start
        QString cause;    ///< what a failure's text names after the start
    };
    // Breaks nothing.
    const auto keep = [](PeerSession &) {};
    // Gone as from a damaged file: the reset's transaction fails on it.
    const auto dropTable = [](PeerSession &fx) { fx.query([](db::Db &db) { db.rawStatement("DROP TABLE duel_records"); }); };
    // Makes every store access fail.
    const auto lockStore = [](PeerSession &fx) { fx.secrets->failing = true; };
    const QList<Case> cases{
        {"reset", u"reset"_s, keep, u"Lernfortschritt zurückgesetzt."_s, {}},
        {"failed reset", u"reset"_s, dropTable, u"Zurücksetzen fehlgeschlagen: "_s, u"duel_records"_s},
        {"sign-out", u"signOut"_s, keep, u"Abgemeldet."_s, {}},
        {"locked store on sign-out", u"signOut"_s, lockStore, u"Abmelden fehlgeschlagen: "_s, u"Schlüsselbund gesperrt"_s},
        {"locked store on deletion", u"delete"_s, lockStore, u"Löschen fehlgeschlagen: "_s, u"Schlüsselbund gesperrt"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PeerSession fx;
        // Two credentials stored, so a successful sign-out has something to clear.
        fx.secrets->values = {{QString::fromUtf8(CredentialStore::tokenKey), u"tok"_s},
                              {QString::fromUtf8(CredentialStore::profileIdKey), u"pid"_s}};
        // Broken after the credentials are stored.
        c.breakIt(fx);
        Page page(u"Account"_s, u"DataScreen"_s, *fx.session);
        ASSERT_TRUE(page.root) << page.warningText();
        auto *vm = page.root->findChild<DataViewModel *>();
        QSignalSpy messages(vm, &DataViewModel::message);
        QSignalSpy notices(fx.session.get(), &AppSession::notice);
        vm->run(c.action);
        // No message right after the call: the answer comes through the event loop.
        EXPECT_EQ(messages.count(), 0) << "answered inside the call";
        ASSERT_TRUE(messages.wait(kEventWait));
        const QString text = messages.first().first().toString();
        if (c.cause.isEmpty())
            EXPECT_EQ(text, c.expected);
        else
            EXPECT_TRUE(text.startsWith(c.expected) && text.contains(c.cause)) << text.toStdString();
        // A snack bar shows it: the deletion's is the running app's, which
        // outlives the page; the others are the page's own.
        if (c.action == u"delete"_s) {
            ASSERT_EQ(notices.count(), 1);
            EXPECT_EQ(notices.first().first().toString(), text);
            EXPECT_FALSE(page.showsText(text));
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return page.showsText(text); }, kEventWait));
            EXPECT_EQ(notices.count(), 0);
        }
        // Only a sign-out with a working store empties it; the reset keeps the credentials, and so
        // does any case with a locked store.
        EXPECT_EQ(fx.secrets->values.isEmpty(), c.action == u"signOut"_s && !fx.secrets->failing);
    }
}

namespace {
// The first playable question in catalog order, or an empty id when there is none.
QString firstQuestionId(const BootFixture &fx) {
    for (const Question &q : fx.boot->data().catalog->questions()) {
        if (q.playable)
            return q.id;
    }
    return {};
}

// Records a failure unless exactly one report row exists, and returns the first row, or none when
// the table is empty.
std::optional<db::ContentReportRow> onlyReport(BootFixture &fx) {
    const auto rows = fx.query([](db::Db &db) { return db.select<db::ContentReportRow>({}); });
    EXPECT_EQ(rows.size(), 1u);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}
} // namespace

// Online: the note is trimmed, the row is marked sent, the server holds one report and the list
// shows it as sent, titled with the question id and its category.
TEST(ReportsAgainstTheServer, AReportSentOnlineIsThankedAndListedAsSent) {
    PeerSession fx;
    ReportSheetModel sheet;
    sheet.setSession(fx.session.get());
    sheet.setQuestionId(firstQuestionId(fx));
    sheet.chooseCategory(QString()); // a choice without a value keeps the default
    sheet.submit(u"  Fundstelle fehlt  "_s);
    // Busy right after submit: the answer comes later.
    EXPECT_TRUE(sheet.busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.message().isEmpty(); }, kEventWait)) << sheet.error().toStdString();
    EXPECT_EQ(sheet.message(), report_texts::thanks(true));
    EXPECT_FALSE(sheet.busy());
    const auto row = onlyReport(fx);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->status, u"sent"_s);
    EXPECT_EQ(row->category, u"solution"_s);
    EXPECT_EQ(row->note, u"Fundstelle fehlt"_s);
    EXPECT_EQ(fx.server.backend().contentReports().size(), 1u);

    // The list loads asynchronously, so the test waits for a row.
    ReportsViewModel list;
    list.setSession(fx.session.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list.empty(); }, kEventWait));
    const QVariantMap shown = list.rows().first().toMap();
    EXPECT_EQ(shown.value(u"status"_s).toString(), u"Übermittelt"_s);
    EXPECT_EQ(shown.value(u"title"_s).toString(), row->questionId + u" · Lösung erscheint falsch"_s);
}

// Offline: thanked for a report kept on this device, stored open with an empty note, and listed as
// not yet sent.
TEST(ReportsAgainstTheServer, AReportMadeOfflineWaitsOnThisDevice) {
    // The registration, the sync's first step, finds no server.
    PeerSession fx(Peer::down);
    ReportSheetModel sheet;
    sheet.setSession(fx.session.get());
    sheet.setQuestionId(firstQuestionId(fx));
    sheet.chooseCategory(u"wording"_s);
    sheet.submit(u"   "_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.message().isEmpty(); }, kEventWait)) << sheet.error().toStdString();
    EXPECT_EQ(sheet.message(), report_texts::thanks(false));
    auto row = onlyReport(fx);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->status, u"open"_s);
    EXPECT_EQ(row->note, QString()) << "blanks only: no note";
    // lastError is unset because the report step never ran.
    EXPECT_FALSE(row->lastError) << "never tried: the sync failed before its report step";

    ReportsViewModel list;
    list.setSession(fx.session.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list.empty(); }, kEventWait));
    EXPECT_EQ(list.rows().first().toMap().value(u"status"_s).toString(), u"Lokal gespeichert, noch nicht übermittelt"_s);
    EXPECT_EQ(list.rows().first().toMap().value(u"note"_s).toString(), QString());

    EXPECT_TRUE(fx.server.backend().contentReports().empty());
}

// The page is already open when the report is made offline; after the server comes up, pressing
// "sendReports" updates the same page to "Übermittelt".
TEST(ReportsAgainstTheServer, AReportMadeOfflineIsSentByTheNextSync) {
    PeerSession fx(Peer::upLater);
    Page page(u"Reports"_s, u"ReportsScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    ReportSheetModel sheet;
    sheet.setSession(fx.session.get());
    sheet.setQuestionId(firstQuestionId(fx));
    sheet.submit(u"Fundstelle fehlt"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.message().isEmpty(); }, kEventWait)) << sheet.error().toStdString();
    EXPECT_EQ(sheet.message(), report_texts::thanks(false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.showsText(u"Lokal gespeichert, noch nicht übermittelt"_s); }, kEventWait));
    // Exact matching keeps the longer not-yet-sent text from counting as "Übermittelt".
    EXPECT_FALSE(page.showsText(u"Übermittelt"_s));
    EXPECT_EQ(onlyReport(fx)->status, u"open"_s);

    ASSERT_TRUE(fx.bringUp());
    page.press(u"sendReports"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.showsText(u"Übermittelt"_s); }, kEventWait)) << page.texts().join(u" | "_s).toStdString();
    // Prefix match, so no form of the local status may remain.
    EXPECT_FALSE(page.showsTextStarting(u"Lokal gespeichert"_s));
    const auto row = onlyReport(fx);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->status, u"sent"_s);
    ASSERT_EQ(fx.server.backend().contentReports().size(), 1u);
    EXPECT_EQ(fx.server.backend().contentReports().front().value("note", std::string()), "Fundstelle fehlt");
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

// The first trigger aborts every insert with "voll"; the second deletes each new row, so reading
// it back finds nothing.
TEST(ReportsAgainstTheServer, AFailedLocalInsertOrReadBackLeavesTheSheetUsable) {
    // A table refusing every insert, as a full or damaged database would; or
    // one that loses the row, so reading it back finds nothing.
    for (const auto &[trigger, cause] :
         {std::pair{"CREATE TRIGGER broken BEFORE INSERT ON content_reports BEGIN SELECT RAISE(ABORT, 'voll'); END",
                    u"voll"_s},
          std::pair{"CREATE TRIGGER broken AFTER INSERT ON content_reports BEGIN DELETE FROM content_reports WHERE id = NEW.id; END",
                    u"Die Meldung wurde nicht gefunden."_s}}) {
        SCOPED_TRACE(cause.toStdString());
        SessionFixture fx;
        ReportSheetModel sheet;
        sheet.setSession(fx.session.get());
        sheet.setQuestionId(firstQuestionId(fx));
        // The init-capture copies the structured binding, which a lambda cannot capture by name
        // before C++20.
        fx.query([trigger = trigger](db::Db &db) { db.rawUpdate(trigger, {}, {}); });
        sheet.submit(u"x"_s);
        // Busy right after submit: the failure comes later.
        EXPECT_TRUE(sheet.busy()) << "answered inside submit";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.busy(); }, kEventWait));
        // No thanks, only the error: its fixed start and then the database's cause.
        EXPECT_TRUE(sheet.message().isEmpty());
        EXPECT_TRUE(sheet.error().startsWith(u"Die Meldung konnte nicht gespeichert werden: "_s)) << sheet.error().toStdString();
        EXPECT_TRUE(sheet.error().contains(cause)) << sheet.error().toStdString();

        // The same sheet takes the report once the database works again.
        fx.query([](db::Db &db) { db.rawUpdate("DROP TRIGGER broken", {}, {}); });
        sheet.submit(u"x"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.message().isEmpty(); }, kEventWait)) << sheet.error().toStdString();
        EXPECT_TRUE(sheet.error().isEmpty());
        // Exactly one row: the failed attempts left none behind.
        EXPECT_TRUE(onlyReport(fx));
    }
}
