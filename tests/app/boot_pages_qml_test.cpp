/*
 * Loads the real QML app through AppWindow and checks which pages boot shows. The splash appears
 * before start() and the shell follows once a session exists. A failed boot shows an error page
 * whose explanation depends on where the failure came from. Retrying is always offered, but
 * re-creating local data is offered only for database failures. That dialog can be cancelled
 * without touching any file. After every case the test also requires that the engine collected no
 * QML warnings.
 */
#include "app_window.h"
#include "support/event_wait.h"

#include <QtQml/QQmlExtensionPlugin>

// These imports link the app's QML modules statically, so the imports in Main.qml resolve without
// plugins on disk.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AppPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

TEST(BootPages, SplashThenTheRunningApp) {
    AppWindow w;
    ASSERT_NE(w.window(), nullptr) << w.warningText();
    // The splash text is already on screen before the boot starts.
    EXPECT_TRUE(w.texts().contains(u"Fragenkatalog wird geladen …"_s));
    w.root->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.root->session() != nullptr; }, test::kEventWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.texts().contains(u"Start"_s); }, test::kEventWait));
    EXPECT_TRUE(w.warnings.isEmpty()) << w.warningText();
}

TEST(BootPages, ErrorPageOffersTheResetOnlyForLocalData) {
    struct Case {
        const char *name;
        std::function<void(AppWindow &)> prepare;
        QString explanation;
        bool reset;
    };
    // A broken catalog is not local data, so it must not offer the reset. A database file filled
    // with non-SQLite bytes must offer it.
    const std::vector<Case> cases = {
        {"broken catalog",
         [](AppWindow &w) { writeFile(w.assetsDir.file(u"assets/catalog/catalog.json"_s), "[]"); },
         u"Der mitgelieferte Fragenkatalog ist unvollständig oder beschädigt. Bitte installiere die App neu."_s, false},
        {"unreadable local data",
         [](AppWindow &w) { writeFile(w.data.file(u"lumora.sqlite"_s), QByteArray("kein SQLite").repeated(200)); },
         u"Die lokalen Daten konnten nicht geöffnet werden."_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AppWindow w;
        c.prepare(w);
        w.root->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.texts().contains(u"Die App konnte nicht starten"_s); }, test::kEventWait));
        const QStringList texts = w.texts();
        EXPECT_TRUE(texts.contains(u"Die App konnte nicht starten"_s));
        EXPECT_TRUE(texts.contains(c.explanation));
        EXPECT_TRUE(texts.contains(u"Erneut versuchen"_s));
        EXPECT_EQ(texts.contains(u"Lokale Daten neu anlegen …"_s), c.reset);
        if (c.reset) {
            // Cancelling the question leaves the page and the data as they were.
            const QByteArray before = readFile(w.data.file(u"lumora.sqlite"_s));
            w.click(w.find(u"bootReset"_s));
            ASSERT_TRUE(QTest::qWaitFor([&] { return w.texts().contains(u"Lokale Daten neu anlegen?"_s); }, test::kEventWait));
            EXPECT_TRUE(w.texts().contains(
                u"Die bisherige Datenbank wird nicht gelöscht, sondern als Sicherungskopie umbenannt. Danach startet "
                "die App mit einem neuen lokalen Profil. Coins, die der Server bereits bestätigt hat, kannst du über "
                "ein verknüpftes Konto zurückholen."_s))
                << w.texts().join(u'\n').toStdString();
            w.click(w.find(u"resetCancel"_s));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w.texts().contains(u"Lokale Daten neu anlegen?"_s); }, test::kEventWait));
            // Cancelling only closes the question: the controller stays Failed and the error page
            // remains.
            EXPECT_EQ(w.root->boot()->state(), BootController::State::Failed);
            EXPECT_EQ(readFile(w.data.file(u"lumora.sqlite"_s)), before);
            // No file matches *.bak, which shows that nothing was moved aside.
            EXPECT_EQ(QDir(w.data.path()).entryList({u"*.bak"_s}), QStringList());

            // Once the cause is gone, "Erneut versuchen" starts the app.
            QFile::remove(w.data.file(u"lumora.sqlite"_s));
            w.click(w.find(u"bootRetry"_s));
            ASSERT_TRUE(QTest::qWaitFor([&] { return w.find(u"branch0"_s) != nullptr; }, test::kEventWait))
                << w.root->boot()->errorText().toStdString();
        }
        EXPECT_TRUE(w.warnings.isEmpty()) << w.warningText();
    }
}
