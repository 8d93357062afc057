/*
 * Drives the achievements screen in a real QML window over a test session, writing unlocks
 * straight into the achievements table and checking the counter, the cards, the certificate a card
 * opens, and how sharing saves and copies it. SharedCertificate unlocks one achievement, loads the
 * page and clicks that card, so each sharing test starts on a laid-out certificate. It can hand
 * the page an AnsweringChooser in place of its save dialog, and that chooser answers through the
 * event loop. SaveDialogOnPage keeps the app's own dialog and drives it with keys and clicks. The
 * last test calls certificate_share::writeAtomically directly to check the written file's mode and
 * how it treats a link.
 */
#include "../app/session_fixture.h"
#include "support/event_wait.h"
#include "support/qml_page_harness.h"
#include "support/temp_dir.h"

#include "features/achievements/ui/certificate_model.h"
#include "features/shop/domain/cosmetics.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>

#include <sys/stat.h>

// Links the statically built QML modules into the test binary so that the loaded page's imports
// resolve.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AchievementsPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

/// Answers the certificate page's question where to save, as a learner
/// would in the dialog: with the path it is given, or not at all.
class AnsweringChooser : public QObject {
    Q_OBJECT
public:
    // Local path reported back as the chosen file; it is turned into a file URL only when the
    // answer is sent.
    QString answer;
    // When set, the queued answer is the cancelled signal, and answer is ignored.
    bool cancel = false;
    // Counts calls to choose; the sharing test expects 1 after two quick presses, which shows that
    // the page asks only once per share.
    int asked = 0;
    // Arguments of the last call, kept so tests can check which folder and suggested file the page
    // offered.
    QUrl folder;
    QUrl file;

    // Records the question and then queues the answer with Qt::QueuedConnection, so the page gets
    // chosen or cancelled only after choose has returned and the event loop runs, as a dialog's
    // answer would arrive.
    Q_INVOKABLE void choose(const QUrl &inFolder, const QUrl &suggested) {
        ++asked;
        folder = inFolder;
        file = suggested;
        QMetaObject::invokeMethod(
            this, [this] { cancel ? emit cancelled() : emit chosen(QUrl::fromLocalFile(answer)); },
            Qt::QueuedConnection);
    }

signals:
    void chosen(const QUrl &file);
    void cancelled();
};

namespace {

// Writes an unlock row directly, without the game logic that would normally grant it, then waits
// for the database work to settle before the test looks at the page; a failed settle is reported
// as a test failure, not thrown.
void unlock(SessionFixture &fx, const QString &id, const QString &at) {
    fx.query([&](db::Db &db) {
        db.rawUpdate("INSERT INTO achievements (id, unlocked_at) VALUES (?, ?)", {id, at}, {"achievements"});
    });
    EXPECT_TRUE(settle(fx.boot->database()));
}

struct AchievementsPage : QmlPage {
    // Loads the screen with the session passed as its initial "session" property; the settle wait
    // runs only after a successful load, otherwise root stays null and each test asserts on it
    // first.
    explicit AchievementsPage(AppSession &session, QSize size = {1280, 800}, bool dark = false) : QmlPage(size, dark) {
        loadAppFonts();
        if (load(QUrl(u"qrc:/Lumora/Achievements/AchievementsScreen.qml"_s),
                 {{u"session"_s, QVariant::fromValue<QObject *>(&session)}})) {
            EXPECT_TRUE(settle(session.database()));
        }
    }

    // Polls for up to kEventWait until a shown item with that objectName appears; the qWaitFor
    // result is discarded because a null return already signals the timeout.
    QQuickItem *shown(const QString &name) const {
        QQuickItem *item = nullptr;
        (void)QTest::qWaitFor([&] { return (item = findShownItem(window->contentItem(), name)) != nullptr; },
                        test::kEventWait);
        return item;
    }
    // True once some text on the page equals the whole string exactly, not merely contains it.
    bool waitText(const QString &text) const {
        return QTest::qWaitFor([&] { return texts().contains(text); }, test::kEventWait);
    }
    // Looks the certificate host up by objectName under root; tests read its opened and visible
    // properties and set saveChooser and saveFolder on it.
    QObject *host() const { return root->findChild<QObject *>(u"certificateHost"_s); }
};

TEST(AchievementsPages, TheCounterAndTheCardsFollowTheStoredUnlocks) {
    SessionFixture fx;
    AchievementsPage page(*fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    ASSERT_TRUE(page.waitText(u"0 von 12 freigeschaltet · je 25 Coins und 30 XP"_s));
    EXPECT_EQ(findAllItems(page.root, u"achievementBar"_s).size(), 12);

    // retired_badge is stored too, but it is not one of the twelve cards: the counter below moves
    // to 1, not 2, and no card is made for it.
    unlock(fx, u"first_round"_s, u"2026-03-10T08:00:00.000Z"_s);
    unlock(fx, u"retired_badge"_s, u"2026-03-10T08:00:00.000Z"_s);
    ASSERT_TRUE(page.waitText(u"1 von 12 freigeschaltet · je 25 Coins und 30 XP"_s));
    // The stored timestamp 2026-03-10T08:00Z appears on the unlocked card in its short form.
    EXPECT_TRUE(page.texts().contains(u"Freigeschaltet am 10.3.2026 · Urkunde ansehen"_s));
    EXPECT_FALSE(page.find(u"achievement_retired_badge"_s));

    // A locked card does nothing.
    page.click(page.shown(u"achievement_ten_rounds"_s));
    // A click on a locked card must leave the certificate host closed.
    EXPECT_FALSE(page.host()->property("opened").toBool());
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    // unhandledControls returns the controls that the helper finds without a handler, listed one
    // per line in the failure message.
    const QStringList dead = unhandledControls(page.root);
    EXPECT_TRUE(dead.isEmpty()) << dead.join(u'\n').toStdString();
}

TEST(AchievementsPages, AnUnlockedCardOpensItsCertificateWithTheStoredDate) {
    SessionFixture fx;
    // The unlock is stored before the page loads, so the card is already unlocked when it is first
    // shown.
    unlock(fx, u"first_round"_s, u"2026-03-10T08:00:00.000Z"_s);
    AchievementsPage page(*fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    QQuickItem *card = page.shown(u"achievement_first_round"_s);
    ASSERT_TRUE(card);
    page.click(card);
    ASSERT_TRUE(page.shown(u"certificateScreen"_s)) << page.warningText();
    ASSERT_TRUE(page.waitText(u"„Erste Runde“"_s));
    const QStringList texts = page.texts();
    // The same stored date appears on the certificate in its long form with the month name.
    EXPECT_TRUE(texts.contains(u"Wien, am 10. März 2026"_s));
    EXPECT_TRUE(texts.contains(u"LUMORA"_s)) << "no subject chosen";
    EXPECT_TRUE(texts.contains(u"URKUNDE"_s));
    // The certificate carries the name of the avatar the session's outfit has equipped, looked up
    // through the cosmetics table.
    const Cosmetic *avatar = cosmeticById(fx.session->outfit()->avatarId());
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(texts.contains(avatar->name)) << "named after the equipped avatar";
    EXPECT_TRUE(page.shown(u"certificateSeal"_s));

    page.click(page.shown(u"continueLearning"_s));
    // continueLearning has to hide the host; the wait is on visible because the close may not be
    // immediate.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.host()->property("visible").toBool(); }, test::kEventWait));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

struct SharedCertificate {
    // Each test gets its own session, temporary pictures folder and chooser; the page is built
    // only in open, after the unlock is stored.
    SessionFixture fx;
    TempDir pictures;
    AnsweringChooser chooser;
    std::unique_ptr<AchievementsPage> page;
    QSize size{1280, 800};

    /// With `withDialog`, the app's save dialog asks instead of the chooser.
    bool open(bool withDialog = false) {
        // Unlocks ten_rounds before the page loads; the sharing tests expect its certificate name,
        // Dranbleiben, in the suggested file name and the clipboard text.
        unlock(fx, u"ten_rounds"_s, u"2026-03-10T08:00:00.000Z"_s);
        page = std::make_unique<AchievementsPage>(*fx.session, size);
        // A failed load leaves root null, so this returns false and the caller prints the page's
        // warnings.
        if (!page->root)
            return false;
        // Without withDialog, the page's saveChooser is pointed at the test's chooser, so no
        // dialog is shown and the chooser's fields decide the answer.
        if (!withDialog)
            page->host()->setProperty("saveChooser", QVariant::fromValue<QObject *>(&chooser));
        page->click(page->shown(u"achievement_ten_rounds"_s));
        // The foot's buttons are placed in a layout pass after the page
        // shows; a click before it lands on the wrong one.
        return page->shown(u"certificateScreen"_s) && page->waitText(u"RUNDEN"_s) &&
               waitForSettledFrame(page->window.get());
    }
    // Reads the sharing flag from the first child of the certificate screen that declares such a
    // property, and reports false when none does.
    bool sharing() const {
        for (QObject *child : page->shown(u"certificateScreen"_s)->children())
            if (child->property("sharing").isValid())
                return child->property("sharing").toBool();
        return false;
    }
    /// "Teilen", pressed as often as asked in one go, before anything answers.
    void share(int presses = 1) {
        QQuickItem *button = page->shown(u"shareCertificate"_s);
        ASSERT_TRUE(button);
        for (int i = 0; i < presses; ++i)
            QMetaObject::invokeMethod(button, "clicked");
    }
};

TEST(AchievementsPages, SharingSavesThePictureAtThreeTimesItsSizeAndCopiesTheText) {
    SharedCertificate s;
    ASSERT_TRUE(s.open()) << s.page->warningText();
    QQuickItem *certificate = s.page->shown(u"certificate"_s);
    ASSERT_TRUE(certificate);
    // 460 is the width that the expected picture width of 1380 below (460 × 3) is based on.
    EXPECT_EQ(certificate->width(), 460);
    // URL syntax in a folder's name stays part of the path.
    const QString folder = s.pictures.file(u"a #b ?c %41"_s);
    s.page->host()->setProperty("saveFolder", folder);
    s.chooser.answer = s.pictures.file(u"urkunde.png"_s);

    // Two presses before any answer: the chooser must be asked once, and only one file may be
    // written.
    s.share(2); // a second press while the first runs does nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(s.chooser.answer) && !s.sharing(); },
                                test::kEventWait));
    EXPECT_EQ(s.chooser.asked, 1);
    EXPECT_EQ(s.chooser.folder.toLocalFile(), folder);
    // The suggested file is the save folder joined with the certificate's default name.
    EXPECT_EQ(s.chooser.file.toLocalFile(), folder + u"/Lumora-Urkunde-Dranbleiben.png"_s);
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "the dialog's folder is made when missing";
    const QImage picture(s.chooser.answer);
    // 1380 is 460 × 3; the height is checked against the certificate's current height × 3,
    // rounded, since that height depends on the layout.
    EXPECT_EQ(picture.width(), 1380);
    EXPECT_EQ(picture.height(), qRound(certificate->height() * 3));
    // Files and hidden files are both listed at the top of the pictures folder: only the chosen
    // picture may be there, and no hidden temporary file may be left beside it.
    EXPECT_EQ(QDir(s.pictures.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"urkunde.png"_s});
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(u"Lumora-Urkunde „Dranbleiben“: Hiermit wird bestätigt, dass "_s));
    // The status message shows the saved path with native separators and says that both text and
    // picture went to the clipboard.
    EXPECT_TRUE(s.page->waitText(u"Urkunde gespeichert: "_s + QDir::toNativeSeparators(s.chooser.answer) +
                                 u". Text und Bild liegen in der Zwischenablage."_s));
    EXPECT_TRUE(s.page->warnings.isEmpty()) << s.page->warningText();
}

TEST(AchievementsPages, AFailedSaveLeavesNoPartialPictureAndSaysSo) {
    SharedCertificate s;
    ASSERT_TRUE(s.open()) << s.page->warningText();
    // The chosen name is taken by a folder: the finished picture cannot replace it.
    s.chooser.answer = s.pictures.file(u"urkunde.png"_s);
    // A directory is created at exactly the chosen file path, so the finished picture cannot be
    // moved into place.
    ASSERT_TRUE(QDir().mkpath(s.chooser.answer));

    s.share();
    // Waits for both the chooser to be asked and the share to end before looking for the error
    // message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.chooser.asked == 1 && !s.sharing(); }, test::kEventWait));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QString &t : s.page->texts())
                if (t.startsWith(u"Die Urkunde konnte nicht gespeichert werden"_s))
                    return true;
            return false;
        },
        test::kEventWait));
    // Hidden files are included in the listing, so a leftover temporary file would also fail this
    // check.
    EXPECT_EQ(QDir(s.pictures.path()).entryList(QDir::Files | QDir::Hidden), QStringList{})
        << "no temporary or partial file is left";
    // The directory that blocked the save is still there afterwards.
    EXPECT_TRUE(QFileInfo(s.chooser.answer).isDir());
    EXPECT_TRUE(s.page->warnings.isEmpty()) << s.page->warningText();
}

/// Sets the process's file mode mask for one scope.
struct UmaskScope {
    // umask returns the previous mask, which the destructor restores, so the mask set by a test
    // does not leak into later tests in the same process.
    explicit UmaskScope(mode_t mask) : old(::umask(mask)) {}
    ~UmaskScope() { ::umask(old); }
    mode_t old;
};

// Returns an empty array when the file cannot be opened, so a missing file never compares equal to
// non-empty contents.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The page with the app's own save dialog asking.
struct SaveDialogOnPage {
    SharedCertificate s;
    QString folder;

    // Opens the certificate with the app's dialog and only then sets saveFolder, the same
    // URL-laden folder name as the chooser test, which does not exist yet.
    bool open(QSize size = {1280, 800}) {
        s.size = size;
        if (!s.open(true))
            return false;
        folder = s.pictures.file(u"a #b ?c %41"_s);
        s.page->host()->setProperty("saveFolder", folder);
        return true;
    }
    /// "Teilen", clicked, and the dialog laid out and ready for keys.
    QQuickItem *ask() {
        // Clicks share and waits until the name field is shown and has active focus in a settled
        // frame; only then are key presses sure to reach it, and null is returned otherwise.
        s.page->click(s.page->shown(u"shareCertificate"_s));
        QQuickItem *name = s.page->shown(u"saveDialogName"_s);
        if (!name || !waitForSettledFrame(s.page->window.get(), [&] { return name->hasActiveFocus(); }))
            return nullptr;
        return name;
    }
    QQuickItem *shown(const QString &name) const { return s.page->shown(name); }
    // Waits until no name field is shown any more, which is how the tests tell that the dialog has
    // closed.
    bool closed() const {
        return QTest::qWaitFor([&] { return !findShownItem(s.page->window->contentItem(), u"saveDialogName"_s); },
                               test::kEventWait);
    }
    // Returns the first visible row whose name property matches; hidden rows from an earlier
    // listing are skipped, and null means the row was not found.
    QQuickItem *entry(const QString &name) const {
        for (QQuickItem *row : findAllItems(s.page->window->contentItem(), u"saveDialogEntry"_s))
            if (row->isVisible() && row->property("name").toString() == name)
                return row;
        return nullptr;
    }
    // A save counts as done only when the file exists and the share has ended, so the later checks
    // see the finished state.
    bool savedAt(const QString &path) const {
        return QTest::qWaitFor([&] { return QFileInfo::exists(path) && !s.sharing(); }, test::kEventWait);
    }
};

TEST(AchievementsPages, TheSaveDialogSavesUnderTheNameTypedIntoIt) {
    SaveDialogOnPage d;
    ASSERT_TRUE(d.open()) << d.s.page->warningText();
    TempDir elsewhere;
    const QString far = elsewhere.file(u"ganz woanders"_s);
    ASSERT_TRUE(QDir().mkpath(far));
    const struct {
        // Each case says whether Ctrl+A selects everything first, what is typed, whether Return or
        // the Save button submits, and where the file must end up.
        const char *what;
        bool replaceAll;
        QString typed;
        bool enter;
        QString file;
    } cases[] = {
        {"URL syntax, by the button", true, u"Urk #1 %41"_s, false, u"Urk #1 %41.png"_s},
        {"over the selected name, its ending kept", false, u"neu"_s, true, u"neu.png"_s},
        {"umlauts, a dash and a question mark", true, u"Prüfung – Ä?"_s, true, u"Prüfung – Ä?.png"_s},
        {"a path into a subfolder", true, u"Sammlung/meine.png"_s, false, u"Sammlung/meine.png"_s},
        {"a full path elsewhere", true, far + u"/x.png"_s, false, far + u"/x.png"_s},
    };
    // The subfolder case needs Sammlung to exist already, because the dialog is not expected to
    // create folders that a typed path names.
    ASSERT_TRUE(QDir().mkpath(d.folder + u"/Sammlung"_s));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens a fresh dialog, since each save closes the previous one, and the field
        // must start with the default name again.
        QQuickItem *name = d.ask();
        ASSERT_TRUE(name) << d.s.page->warningText();
        EXPECT_EQ(name->property("text").toString(), u"Lumora-Urkunde-Dranbleiben.png"_s);
        // While the dialog asks, the share is still running, so its button stays disabled.
        EXPECT_FALSE(d.shown(u"shareCertificate"_s)->isEnabled()) << "the share runs while the dialog asks";
        QQuickWindow *window = d.s.page->window.get();
        // Without Ctrl+A, typing replaces only the selected stem: "neu" typed over the offered
        // name becomes "neu.png".
        if (c.replaceAll)
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        typeText(window, c.typed);
        // Relative names are joined to the dialog's folder: "Sammlung/meine.png" becomes folder +
        // "/Sammlung/meine.png", while far + "/x.png" is absolute and is kept as it is.
        const QString expected = QDir::isAbsolutePath(c.file) ? c.file : d.folder + u'/' + c.file;
        EXPECT_EQ(name->property("text").toString(),
                  c.replaceAll ? c.typed : c.typed + u".png"_s) << "the field keeps every letter";
        if (c.enter)
            QTest::keyClick(window, Qt::Key_Return);
        else
            d.s.page->click(d.shown(u"saveDialogSave"_s));
        ASSERT_TRUE(d.savedAt(expected)) << d.s.page->texts().join(u" | "_s).toStdString();
        EXPECT_TRUE(d.closed());
        // Whichever way the file was named, it holds the full picture, 1380 pixels wide.
        EXPECT_EQ(QImage(expected).width(), 1380);
        EXPECT_TRUE(d.s.page->waitText(certificate_share::saved(expected)));
        // After a save through the dialog, the clipboard also holds an image.
        EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    }
    EXPECT_TRUE(d.s.page->warnings.isEmpty()) << d.s.page->warningText();
}

TEST(AchievementsPages, TheSaveDialogShowsItsFolderAndMovesThroughItByClicks) {
    SaveDialogOnPage d;
    ASSERT_TRUE(d.open()) << d.s.page->warningText();
    ASSERT_TRUE(QDir().mkpath(d.folder + u"/Bilder #2"_s));
    QQuickItem *name = d.ask();
    ASSERT_TRUE(name) << d.s.page->warningText();
    const QStringList texts = d.s.page->texts();
    // Besides the fixed labels, the dialog shows its folder with native separators and lists the
    // subfolder whose name contains #.
    for (const QString &text : {u"Urkunde speichern"_s, u"Dateiname"_s, u"Abbrechen"_s, u"Speichern"_s,
                                QDir::toNativeSeparators(d.folder), u"Bilder #2"_s})
        EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << texts.join(u" | "_s).toStdString();

    // The Up button carries no text of its own, so its tool tip is what names it.
    EXPECT_EQ(d.shown(u"saveDialogUp"_s)->property("toolTip").toString(), u"Übergeordneter Ordner"_s);
    QQuickItem *folder = d.entry(u"Bilder #2"_s);
    ASSERT_TRUE(folder);
    d.s.page->click(folder);
    QQuickItem *label = d.shown(u"saveDialogFolder"_s);
    // Clicking a folder row opens it; the folder label follows, again in native separators.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return label->property("text").toString() == QDir::toNativeSeparators(d.folder + u"/Bilder #2"_s); },
        test::kEventWait));
    d.s.page->click(d.shown(u"saveDialogUp"_s));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return label->property("text").toString() == QDir::toNativeSeparators(d.folder); }, test::kEventWait));
    // Settled frames before each click let the re-listed rows finish their layout, so each click
    // lands on the row it is meant for.
    ASSERT_TRUE(waitForSettledFrame(d.s.page->window.get()));
    d.s.page->click(d.entry(u"Bilder #2"_s));
    ASSERT_TRUE(waitForSettledFrame(d.s.page->window.get()));
    // The name field is clicked first, so that Ctrl+A and the typing reach it after focus moved to
    // the list.
    d.s.page->click(name);
    QTest::keyClick(d.s.page->window.get(), Qt::Key_A, Qt::ControlModifier);
    typeText(d.s.page->window.get(), u"drin"_s);
    d.s.page->click(d.shown(u"saveDialogSave"_s));
    // The file lands in the folder the dialog was showing when Save was pressed.
    EXPECT_TRUE(d.savedAt(d.folder + u"/Bilder #2/drin.png"_s));
    EXPECT_TRUE(d.s.page->warnings.isEmpty()) << d.s.page->warningText();
}

TEST(AchievementsPages, TheSaveDialogAsksBeforeItReplacesAFile) {
    SaveDialogOnPage d;
    ASSERT_TRUE(d.open()) << d.s.page->warningText();
    ASSERT_TRUE(QDir().mkpath(d.folder));
    const QString existing = d.folder + u"/alt.png"_s;
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The existing file holds three plain bytes, so it can be told apart from a saved PNG both
        // after Cancel and after Replace.
        file.write("alt");
    }
    QQuickItem *name = d.ask();
    ASSERT_TRUE(name) << d.s.page->warningText();
    QQuickWindow *window = d.s.page->window.get();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    typeText(window, u"alt"_s);
    // "alt" is typed over everything, and the ".png" ending is added, so the name collides with
    // alt.png.
    QTest::keyClick(window, Qt::Key_Return);
    const QString question = u"„alt.png“ gibt es in „"_s + QDir::toNativeSeparators(d.folder) +
                             u"“ schon. Möchtest du die Datei ersetzen?"_s;
    ASSERT_TRUE(d.s.page->waitText(question)) << d.s.page->texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(d.s.page->texts().contains(u"Datei ersetzen?"_s));
    ASSERT_TRUE(waitForSettledFrame(window));
    // Cancelling the question must keep both the dialog and the old bytes unchanged.
    d.s.page->click(d.shown(u"replaceCancel"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.s.page->texts().contains(question); }, test::kEventWait));
    EXPECT_TRUE(d.shown(u"saveDialogName"_s)) << "the save dialog still asks";
    EXPECT_EQ(contents(existing), QByteArray("alt"));

    // Focus has to return to the name field; only then does Return submit the same name again and
    // bring the question back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasActiveFocus(); }, test::kEventWait));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(d.s.page->waitText(question));
    ASSERT_TRUE(waitForSettledFrame(window));
    d.s.page->click(d.shown(u"replaceConfirm"_s));
    // After confirmation, the old bytes are replaced by a readable image of full width, and the
    // share ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QImage(existing).width() == 1380 && !d.s.sharing(); },
                                test::kEventWait));
    EXPECT_TRUE(d.closed());
    EXPECT_TRUE(d.s.page->waitText(certificate_share::saved(existing)));
    EXPECT_TRUE(d.s.page->warnings.isEmpty()) << d.s.page->warningText();
}

TEST(AchievementsPages, TheSaveDialogFitsANarrowWindowAndEscapeSavesNothing) {
    SaveDialogOnPage d;
    // 420 pixels is narrow enough that the dialog has to fit its layout to the window.
    ASSERT_TRUE(d.open({420, 860})) << d.s.page->warningText();
    ASSERT_TRUE(QDir().mkpath(d.folder));
    // One file name is far longer than a row at this width, so the checks below need it shortened.
    for (const QString file : {u"eine Urkunde mit einem wirklich sehr langen Namen, der nicht passt.png"_s,
                               u"kurz.png"_s}) {
        QFile f(d.folder + u'/' + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QQuickItem *name = d.ask();
    ASSERT_TRUE(name) << d.s.page->warningText();
    const QRectF window(QPointF(0, 0), QSizeF(d.s.page->window->size()));
    const auto box = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    for (const QString &part : {u"saveDialogUp"_s, u"saveDialogFolder"_s, u"saveDialogEntries"_s,
                                u"saveDialogName"_s, u"saveDialogCancel"_s, u"saveDialogSave"_s}) {
        QQuickItem *item = d.shown(part);
        ASSERT_TRUE(item) << part.toStdString();
        // Each named part must lie completely within the window rectangle, with scene coordinates
        // compared.
        EXPECT_TRUE(window.contains(box(item))) << part.toStdString() << " lies inside the window";
    }
    EXPECT_FALSE(box(d.shown(u"saveDialogCancel"_s)).intersects(box(d.shown(u"saveDialogSave"_s))));
    // With LUMORA_CERTIFICATE_SCREENSHOTS set, a picture of the dialog as it is checked.
    if (const QString pictures = qEnvironmentVariable("LUMORA_CERTIFICATE_SCREENSHOTS"); !pictures.isEmpty()) {
        ASSERT_TRUE(waitForSettledFrame(d.s.page->window.get()));
        EXPECT_TRUE(d.s.page->grab(QDir(pictures).filePath(u"save-dialog-420.png"_s)));
    }
    const QRectF list = box(d.shown(u"saveDialogEntries"_s));
    for (QQuickItem *row : findAllItems(d.s.page->window->contentItem(), u"saveDialogEntry"_s)) {
        for (QQuickItem *text : row->findChildren<QQuickItem *>()) {
            if (!text->inherits("QQuickText") || !text->isVisible())
                continue;
            // The 0.5-pixel tolerance allows for fractional layout; each visible text in a row
            // must end within the list and draw no wider than its own item, so long names are
            // elided.
            EXPECT_LE(box(text).right(), list.right() + 0.5) << text->property("text").toString().toStdString();
            EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5)
                << "a long name is shortened, not drawn over its neighbours";
        }
    }

    // A stray press beside the dialog keeps what was typed.
    typeText(d.s.page->window.get(), u"xyz"_s);
    // The click at (5, 5) lands beside the dialog in the narrow window; the dialog must stay open
    // with the typed name, and the share must keep running.
    QTest::mouseClick(d.s.page->window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(waitForSettledFrame(d.s.page->window.get()));
    QObject *dialog = d.s.page->root->findChild<QObject *>(u"saveDialog"_s);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->property("opened").toBool());
    EXPECT_TRUE(d.s.sharing());
    // "xyz" replaced the selected stem, so the ".png" ending is still there.
    EXPECT_EQ(name->property("text").toString(), u"xyz.png"_s);

    // Escape closes the dialog without saving; the status message then says that only copying
    // happened.
    QTest::keyClick(d.s.page->window.get(), Qt::Key_Escape);
    EXPECT_TRUE(d.closed());
    EXPECT_TRUE(d.s.page->waitText(certificate_share::copiedOnly()));
    EXPECT_FALSE(d.s.sharing());
    // Only the two files made by the test remain.
    EXPECT_EQ(QDir(d.folder).entryList(QDir::Files).size(), 2) << "nothing was saved";

    ASSERT_TRUE(d.ask());
    d.s.page->click(d.shown(u"saveDialogCancel"_s));
    EXPECT_TRUE(d.closed());
    // Cancelling through the button must also end the share, checked after the dialog has gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.s.sharing(); }, test::kEventWait)) << "Abbrechen ends the share";
    EXPECT_EQ(QDir(d.folder).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(d.s.page->warnings.isEmpty()) << d.s.page->warningText();
}

TEST(AchievementsPages, WhenTheSaveDialogCannotBeCreatedTheTextAloneGoesToTheClipboard) {
    SharedCertificate s;
    ASSERT_TRUE(s.open(true)) << s.page->warningText();
    s.page->host()->setProperty("saveFolder", s.pictures.path());
    // The dialog needs a module this machine lacks.
    TempDir broken;
    QFile dialog(broken.file(u"SaveDialog.qml"_s));
    ASSERT_TRUE(dialog.open(QIODevice::WriteOnly));
    // This file imports a module that does not exist, so the loader cannot create the dialog from
    // it.
    dialog.write("import QtQuick\nimport Qt.labs.lumoramissing\nItem {}\n");
    dialog.close();
    QQuickItem *loader = s.page->find(u"saveDialogLoader"_s);
    ASSERT_TRUE(loader);
    // The loader is pointed at the broken file before the share, so the page meets a dialog that
    // cannot be created.
    loader->setProperty("source", QUrl::fromLocalFile(dialog.fileName()));
    // Clearing the clipboard first ensures that the text checked below and the missing image both
    // come from this share.
    QGuiApplication::clipboard()->clear();

    s.page->click(s.page->shown(u"shareCertificate"_s));
    // With no dialog, the page reports noDialog, ends the share and enables its button again.
    ASSERT_TRUE(s.page->waitText(certificate_share::noDialog())) << s.page->warningText();
    EXPECT_FALSE(s.sharing());
    EXPECT_TRUE(s.page->shown(u"shareCertificate"_s)->isEnabled());
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->text().startsWith(u"Lumora-Urkunde „Dranbleiben“: Hiermit wird bestätigt, dass "_s));
    EXPECT_FALSE(data->hasImage()) << "the text alone";
    // The pictures folder stays empty, hidden files included.
    EXPECT_EQ(QDir(s.pictures.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST(CertificatePicture, IsWrittenForTheUserAloneAndReplacesALinkInsteadOfFollowingIt) {
    enum class Before { nothing, olderPicture, link };
    const struct {
        const char *what;
        Before before;
    } cases[] = {
        {"a new picture", Before::nothing},
        {"over an older, readable picture", Before::olderPicture},
        {"over a link planted at its name", Before::link},
    };
    // With a mask of 022, a file created with default permissions would get mode 0644, so a result
    // of 0600 shows that the writer sets the mode itself.
    const UmaskScope mask(022);
    const QByteArray png = "\x89PNG picture";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        TempDir elsewhere;
        const QString path = folder.file(u"urkunde.png"_s);
        const QString victim = elsewhere.file(u"notes.txt"_s);
        {
            // In the link case, "keep" goes into a file in another folder that the picture's name
            // will point to; in the older-picture case it goes into the picture's own path.
            QFile file(c.before == Before::link ? victim : path);
            if (c.before != Before::nothing) {
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("keep");
                file.close();
            }
        }
        if (c.before == Before::link)
            ASSERT_TRUE(QFile::link(victim, path));

        // The test expects no error value back; what is written is checked below by reading the
        // bytes.
        ASSERT_EQ(certificate_share::writeAtomically(path, png), std::nullopt);

        struct stat written {};
        // lstat does not follow links, so a regular file here shows that the planted link was
        // replaced, not written through.
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &written), 0);
        EXPECT_TRUE(S_ISREG(written.st_mode)) << "a file of its own, not a link";
        // Only the permission bits are compared: read and write for the owner, nothing for group
        // or others, despite the 022 mask.
        EXPECT_EQ(written.st_mode & 07777, 0600u);
        EXPECT_EQ(contents(path), png);
        // The System flag also lists broken links and other special entries, so a stray temporary
        // file or link next to the picture would show up here.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{u"urkunde.png"_s});
        if (c.before == Before::link)
            EXPECT_EQ(contents(victim), "keep") << "the link's target is left alone";
    }
}

} // namespace

#include "achievements_pages_qml_test.moc"
