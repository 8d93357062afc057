/*
 * Tests SaveDialogModel on its own, without QML, in a temporary folder whose name is full of URL
 * syntax, holding two subfolders and a mix of files. Places starts the model on that folder with a
 * suggested file name, and rows reads the listed names through NameRole. The tests cover listing
 * and navigation, how typed text becomes a file path or opens a folder, the error texts, the
 * replace question with its answers, and the static helpers that decide whether a name can be
 * submitted and how much of it is selected for typing.
 */
#include "support/temp_dir.h"

#include "features/achievements/ui/save_dialog_model.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// A folder whose name is full of URL syntax, with a little in it.
struct Places {
    TempDir root;
    // The folder name contains #, ? and %41, so any treatment of paths as URLs would alter it.
    QString folder = root.file(u"a #b ?c %41"_s);
    SaveDialogModel model;

    Places() {
        QDir().mkpath(folder + u"/Bilder"_s);
        QDir().mkpath(folder + u"/Ärger"_s);
        // Covered here: a lower-case and an upper-case .PNG ending, a file with another ending, a
        // hidden picture, and b9 and b10 for the number order.
        for (const QString name : {u"alt.png"_s, u"Zeugnis.PNG"_s, u"notiz.txt"_s, u".versteckt.png"_s, u"b10.png"_s,
                                   u"b9.png"_s}) {
            QFile file(folder + u'/' + name);
            file.open(QIODevice::WriteOnly);
        }
        // Both arguments are passed as file URLs, the same form that the certificate page's
        // chooser receives.
        model.start(QUrl::fromLocalFile(folder), QUrl::fromLocalFile(folder + u"/Lumora-Urkunde-Dranbleiben.png"_s));
    }

    // Reads every row's name in model order, so tests can compare the whole listing at once.
    QStringList rows() const {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.data(model.index(row), SaveDialogModel::NameRole).toString();
        return names;
    }
};

} // namespace

TEST(SaveDialogModel, ListsFoldersFirstThenPicturesInGermanOrderWithoutHiddenOrOtherFiles) {
    Places p;
    EXPECT_EQ(p.model.folder(), p.folder);
    EXPECT_EQ(p.model.suggestedName(), u"Lumora-Urkunde-Dranbleiben.png"_s);
    // Folders come first, and Ärger sorts before Bilder; then come pictures regardless of case
    // with numbers compared as numbers (b9 before b10); notiz.txt and the hidden .versteckt.png
    // are left out.
    EXPECT_EQ(p.rows(), (QStringList{u"Ärger"_s, u"Bilder"_s, u"alt.png"_s, u"b9.png"_s, u"b10.png"_s,
                                     u"Zeugnis.PNG"_s}));
    EXPECT_TRUE(p.model.data(p.model.index(0), SaveDialogModel::IsFolderRole).toBool());
    EXPECT_FALSE(p.model.data(p.model.index(2), SaveDialogModel::IsFolderRole).toBool());

    p.model.openFolder(p.folder + u"/Bilder"_s);
    EXPECT_EQ(p.rows(), QStringList{});
    EXPECT_EQ(p.model.emptyText(), u"Hier gibt es keine Ordner und keine PNG-Bilder."_s);
    // Two steps up from Bilder lead past the named folder to the temporary root.
    p.model.goUp();
    p.model.goUp();
    EXPECT_EQ(p.model.folder(), p.root.path());

    p.model.openFolder(p.folder + u"/weg"_s);
    // A folder that does not exist gives the unreadable text, not the empty one.
    EXPECT_EQ(p.model.emptyText(), u"Dieser Ordner lässt sich nicht lesen."_s);

    // A folder that went away meanwhile: the dialog opens in what is left of it.
    p.model.start(QUrl::fromLocalFile(p.folder + u"/weg/auch weg"_s), {});
    EXPECT_EQ(p.model.folder(), p.folder);
}

TEST(SaveDialogModel, TakesWhatTheLearnerTypesAsTheNameOrPathItIs) {
    Places p;
    TempDir elsewhere;
    // 244 letters plus ".png" make 248 characters, a name that must still be accepted.
    const QString longest = QString(244, u'x') + u".png"_s;
    const struct {
        QString typed;
        QString file;
    } cases[] = {
        {u"neu.png"_s, p.folder + u"/neu.png"_s},
        {u"neu"_s, p.folder + u"/neu.png"_s},
        {u"Urk #1 %41"_s, p.folder + u"/Urk #1 %41.png"_s},
        {u"  Prüfung? – Teil 2  "_s, p.folder + u"/Prüfung? – Teil 2.png"_s},
        {u"neu.PNG"_s, p.folder + u"/neu.PNG"_s},
        {u"bild.jpg"_s, p.folder + u"/bild.jpg.png"_s},
        {u"Bilder/neu"_s, p.folder + u"/Bilder/neu.png"_s},
        {u"Bilder/../Ärger/neu"_s, p.folder + u"/Ärger/neu.png"_s},
        {elsewhere.file(u"x y.png"_s), elsewhere.file(u"x y.png"_s)},
        {u"~/lumora urkunde"_s, QDir::homePath() + u"/lumora urkunde.png"_s},
        {longest, p.folder + u'/' + longest},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Fresh spies per case, so each case counts only its own signals.
        QSignalSpy chosen(&p.model, &SaveDialogModel::chosen);
        QSignalSpy asked(&p.model, &SaveDialogModel::replaceAsked);
        // pathFor and submit must agree: the chosen URL is a local file whose path equals the one
        // that pathFor computes.
        EXPECT_EQ(p.model.pathFor(c.typed), c.file);
        p.model.submit(c.typed);
        ASSERT_EQ(chosen.size(), 1) << p.model.errorText().toStdString();
        const QUrl url = chosen.at(0).at(0).toUrl();
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(url.toLocalFile(), c.file);
        EXPECT_EQ(asked.size(), 0);
        EXPECT_EQ(p.model.errorText(), QString());
        EXPECT_EQ(p.model.folder(), p.folder) << "choosing a file leaves the folder shown";
    }
}

TEST(SaveDialogModel, ANameOfAFolderOpensItAndAWrongOneSaysWhy) {
    Places p;
    const QString folder = QDir::toNativeSeparators(p.folder);
    const struct {
        QString typed;
        QString opens;
        QString error;
    } cases[] = {
        {u"Bilder"_s, p.folder + u"/Bilder"_s, {}},
        {u"Bilder/"_s, p.folder + u"/Bilder"_s, {}},
        {u".."_s, p.root.path(), {}},
        {p.root.path(), p.root.path(), {}},
        {u"fehlt/neu"_s, {}, u"Den Ordner „"_s + folder + u"/fehlt“ gibt es nicht."_s},
        {u"neu/"_s, {}, u"Den Ordner „"_s + folder + u"/neu“ gibt es nicht."_s},
        {u"notiz.txt/neu"_s, {}, u"„"_s + folder + u"/notiz.txt“ ist kein Ordner."_s},
        {u"   "_s, {}, u"Gib einen Dateinamen ein."_s},
        {QString(245, u'x'), {}, u"Der Name ist zu lang."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each case starts in the named folder, so the folder check and the single folderEntered
        // signal belong to that case alone.
        p.model.openFolder(p.folder);
        QSignalSpy chosen(&p.model, &SaveDialogModel::chosen);
        QSignalSpy entered(&p.model, &SaveDialogModel::folderEntered);
        p.model.submit(c.typed);
        EXPECT_EQ(chosen.size(), 0);
        EXPECT_EQ(entered.size(), c.opens.isEmpty() ? 0 : 1);
        EXPECT_EQ(p.model.folder(), c.opens.isEmpty() ? p.folder : c.opens);
        EXPECT_EQ(p.model.errorText(), c.error);
    }
    p.model.openFolder(p.folder);
    p.model.submit(u"fehlt/neu"_s);
    // clearError empties the message left by the failed submit.
    p.model.clearError();
    EXPECT_EQ(p.model.errorText(), QString()) << "editing the name takes the complaint away";
}

TEST(SaveDialogModel, AnExistingFileIsReplacedOnlyOnceTheLearnerAgrees) {
    Places p;
    // A link that leads nowhere is a name taken all the same.
    ASSERT_TRUE(QFile::link(p.root.file(u"nirgends"_s), p.folder + u"/link.png"_s));
    // "alt" gets ".png" added and meets alt.png, while Zeugnis.PNG matches with its upper-case
    // ending.
    for (const QString &typed : {u"alt"_s, u"alt.png"_s, u"Zeugnis.PNG"_s, u"link"_s}) {
        SCOPED_TRACE(typed.toStdString());
        const QString file = p.model.pathFor(typed);
        QSignalSpy chosen(&p.model, &SaveDialogModel::chosen);
        QSignalSpy asked(&p.model, &SaveDialogModel::replaceAsked);

        p.model.submit(typed);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(chosen.size(), 0);
        EXPECT_EQ(p.model.replaceQuestion(), u"„"_s + QFileInfo(file).fileName() + u"“ gibt es in „"_s +
                                                 QDir::toNativeSeparators(p.folder) +
                                                 u"“ schon. Möchtest du die Datei ersetzen?"_s);
        // keepExisting answers the question, so the confirmReplace after it must not choose the
        // file.
        p.model.keepExisting();
        p.model.confirmReplace();
        EXPECT_EQ(chosen.size(), 0) << "kept is kept";

        p.model.submit(typed);
        // A second submit asks again, and confirming it chooses the file exactly once.
        p.model.confirmReplace();
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(chosen.at(0).at(0).toUrl().toLocalFile(), file);
        // A further confirmReplace without a new question must not choose the file a second time.
        p.model.confirmReplace();
        EXPECT_EQ(chosen.size(), 1) << "one answer chooses once";
    }
}

TEST(SaveDialogModel, SavesOnlyWithANameAndOffersTheNameBeforeItsEndingForTyping) {
    const struct {
        QString name;
        bool canSubmit;
        int stem;
    } cases[] = {
        {u"Lumora-Urkunde-Dranbleiben.png"_s, true, 26},
        {u"Zeugnis.PNG"_s, true, 7},
        {u"ohne Endung"_s, true, 11},
        {u".png"_s, true, 4},
        {u"  x "_s, true, 4},
        {u"   "_s, false, 3},
        {QString(), false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(SaveDialogModel::canSubmit(c.name), c.canSubmit);
        EXPECT_EQ(SaveDialogModel::stemLength(c.name), c.stem);
    }
}
