/*
 * Tests QuestionDetailModel against a FakeCatalogSource that holds the small catalog with the
 * CivilProcedure subject chosen. Each case builds a DetailFixture and checks what the model
 * exposes: how the question is found and shown, the solution reveal, the practise and report
 * signals, favourite writes, the delayed note saving and link opening through an injected opener.
 * Writes are observed in the fake's recorded lists and not in a store. Stored notes reach the
 * model only when a test calls deliverNotes, so each case decides whether loading happens before
 * or after typing.
 */
#include "features/catalog/ui/legal_info.h"
#include "features/catalog/ui/question_detail_model.h"
#include "features/quiz/domain/quiz_config.h"

#include "fake_catalog_source.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using Saved = QList<QPair<QString, QString>>;

struct DetailFixture {
    // The source is declared before the model, so the model is destroyed first and can still write
    // a pending note into the source as it goes.
    FakeCatalogSource source{smallCatalog(), u"CivilProcedure"_s};
    // Held by pointer so a case can destroy the model mid-test with reset() and check what its
    // teardown writes.
    std::unique_ptr<QuestionDetailModel> model = std::make_unique<QuestionDetailModel>();

    // The source is attached before the question is chosen. The default id is the single-choice
    // question that most cases inspect.
    explicit DetailFixture(const QString &id = u"ZPR-001"_s) {
        model->setSource(&source);
        model->setQuestionId(id);
    }
};

// An id the catalog lacks leaves found() false, falls back to the generic title and exposes no
// options.
TEST(QuestionDetailModel, UnknownIdIsNotFound) {
    DetailFixture f(u"GIBT-ES-NICHT"_s);
    EXPECT_FALSE(f.model->found());
    EXPECT_EQ(f.model->title(), u"Frage"_s);
    EXPECT_TRUE(f.model->options().isEmpty());
}

// The title is the question id. Options are maps with a letter label and text that keeps its
// inline markup. The legal map must equal a direct legalInfo call, so this page shows the same
// panel as the other pages.
TEST(QuestionDetailModel, ShowsTheQuestionAndItsParts) {
    DetailFixture f;
    EXPECT_EQ(f.model->title(), u"ZPR-001"_s);
    const QVariantList options = f.model->options();
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options.at(0).toMap().value(u"label"_s).toString(), u"A)"_s);
    EXPECT_EQ(options.at(0).toMap().value(u"text"_s).toString(), u"Erste <b>Antwort</b>"_s);
    EXPECT_EQ(options.at(2).toMap().value(u"label"_s).toString(), u"C)"_s);
    EXPECT_EQ(f.model->caseStudy().value(u"subtitle"_s).toString(), u"Teil 1 von 2"_s);
    EXPECT_EQ(f.model->progressLine(), u"Noch nicht beantwortet."_s);
    EXPECT_EQ(f.model->statusLabel(), learningStatusLabel(LearningStatus::unanswered));
    EXPECT_TRUE(f.model->playable());
    EXPECT_EQ(f.model->legal(), legalInfo(*f.source.catalog(), *f.source.catalog()->questionById(u"ZPR-001"_s)));
    EXPECT_TRUE(f.model->canReport());
    // report() must emit reportRequested exactly once, with the current question id as its first
    // argument.
    QSignalSpy report(f.model.get(), &QuestionDetailModel::reportRequested);
    f.model->report();
    ASSERT_EQ(report.count(), 1);
    EXPECT_EQ(report.first().first().toString(), u"ZPR-001"_s);
}

// Revealing the solution lists the correct option's text. Practise encodes a one-question
// QuizConfig, and choosing another question hides the solution again.
TEST(QuestionDetailModel, SolutionStaysShownAndPractiseStartsASingleQuestionRound) {
    DetailFixture f;
    EXPECT_FALSE(f.model->solutionShown());
    f.model->showSolution();
    EXPECT_TRUE(f.model->solutionShown());
    EXPECT_EQ(f.model->solutionEntries(), QStringList{u"Erste <b>Antwort</b>"_s});

    QSignalSpy start(f.model.get(), &QuestionDetailModel::startRoundRequested);
    f.model->practise();
    ASSERT_EQ(start.count(), 1);
    // The signal carries the config as a string, and decoding it back shows that the round is
    // titled after this single question.
    EXPECT_EQ(QuizConfig::decode(start.at(0).at(0).toString()).title(), u"Einzelfrage ZPR-001"_s);

    // Another question in the same place starts hidden again.
    f.model->setQuestionId(u"ZPR-002"_s);
    EXPECT_FALSE(f.model->solutionShown());
}

// ZPR-003 is read-only: playable() is false, a banner text is present, and practise() emits no
// round request.
TEST(QuestionDetailModel, ReadOnlyQuestionCannotBePractised) {
    DetailFixture f(u"ZPR-003"_s);
    EXPECT_FALSE(f.model->playable());
    EXPECT_FALSE(f.model->readOnlyBanner().isEmpty());
    QSignalSpy start(f.model.get(), &QuestionDetailModel::startRoundRequested);
    f.model->practise();
    EXPECT_EQ(start.count(), 0);
}

// Each toggle writes the flipped value through the source, and favorite() and the tooltip then
// show the new state. The second toggle's write of false is checked as the last one recorded.
TEST(QuestionDetailModel, FavouriteFollowsTheStoredProgress) {
    DetailFixture f;
    EXPECT_EQ(f.model->favoriteTooltip(), u"Zu Favoriten hinzufügen"_s);
    f.model->toggleFavorite();
    EXPECT_EQ(f.source.favoriteWrites, (QList<QPair<QString, bool>>{{u"ZPR-001"_s, true}}));
    EXPECT_TRUE(f.model->favorite());
    EXPECT_EQ(f.model->favoriteTooltip(), u"Aus Favoriten entfernen"_s);
    f.model->toggleFavorite();
    EXPECT_EQ(f.source.favoriteWrites.last(), qMakePair(u"ZPR-001"_s, false));
}

// Two quick edits start one 600 ms timer and write nothing yet. Only the latest text is saved, and
// only once.
TEST(QuestionDetailNote, SavesOnceAfterTheLastChange) {
    DetailFixture f;
    f.model->setNoteText(u"M"_s);
    f.model->setNoteText(u"Merksatz"_s);
    EXPECT_TRUE(f.model->noteSavePending());
    EXPECT_TRUE(f.model->noteSaveTimer().isActive());
    EXPECT_EQ(f.model->noteSaveTimer().interval(), 600);
    EXPECT_TRUE(f.source.savedNotes.isEmpty());

    // Once the save clears the pending flag, destroying the model has nothing left to write.
    f.model->saveNoteNow(); // what the timer does when it fires
    EXPECT_EQ(f.source.savedNotes, (Saved{{u"ZPR-001"_s, u"Merksatz"_s}}));
    EXPECT_FALSE(f.model->noteSavePending());

    // Leaving afterwards writes nothing more.
    f.model.reset();
    EXPECT_EQ(f.source.savedNotes.size(), 1);
}

// A pending edit that the timer never saved is still written when the model is destroyed. The
// fixture's member order keeps the source alive for that write.
TEST(QuestionDetailNote, ALastChangeIsSavedWhenThePageGoesAway) {
    DetailFixture f;
    f.model->setNoteText(u"Fundstelle"_s);
    f.model.reset();
    EXPECT_EQ(f.source.savedNotes, (Saved{{u"ZPR-001"_s, u"Fundstelle"_s}}));
}

// Changing the question flushes the pending text under the previous id before switching. The new
// question's field stays empty because no stored note has been delivered.
TEST(QuestionDetailNote, SwitchingQuestionsSavesThePendingNoteUnderTheOldId) {
    DetailFixture f;
    f.model->setNoteText(u"alt"_s);
    f.model->setQuestionId(u"ZPR-002"_s);
    EXPECT_EQ(f.source.savedNotes, (Saved{{u"ZPR-001"_s, u"alt"_s}}));
    EXPECT_TRUE(f.model->noteText().isEmpty());
}

// deliverNotes answers the request made when the question was set, which fills the field with the
// stored text. Saving an empty text is recorded as a save, and the fake then drops the stored
// entry.
TEST(QuestionDetailNote, ClearingTheNoteSavesTheEmptyText) {
    DetailFixture f;
    f.source.notes.insert(u"ZPR-001"_s, u"vorher"_s);
    f.source.deliverNotes();
    EXPECT_EQ(f.model->noteText(), u"vorher"_s);
    f.model->setNoteText(QString());
    f.model->saveNoteNow();
    EXPECT_EQ(f.source.savedNotes, (Saved{{u"ZPR-001"_s, QString()}}));
    EXPECT_FALSE(f.source.notes.contains(u"ZPR-001"_s));
}

// The stored note arrives after the user has typed, and the typed text is kept instead of being
// replaced.
TEST(QuestionDetailNote, StoredNoteDoesNotOverwriteTyping) {
    DetailFixture f;
    f.source.notes.insert(u"ZPR-001"_s, u"gespeichert"_s);
    f.model->setNoteText(u"neu"_s);
    f.source.deliverNotes();
    EXPECT_EQ(f.model->noteText(), u"neu"_s);
}

// 2001 characters are cut back to 2000, so the value matches the previous one, yet a change is
// still signalled once. The counter then reads full.
TEST(QuestionDetailNote, TakesAtMostTwoThousandCharacters) {
    DetailFixture f;
    f.model->setNoteText(QString(2000, u'x'));
    QSignalSpy changed(f.model.get(), &QuestionDetailModel::noteTextChanged);
    f.model->setNoteText(QString(2000, u'x') + u'y');
    EXPECT_EQ(f.model->noteText(), QString(2000, u'x'));
    EXPECT_EQ(changed.count(), 1); // tells the field to drop the extra character
    EXPECT_EQ(f.model->noteCounter(), u"2000 / 2000"_s);
}

// openSource passes only http(s) URLs to the opener, and its result says whether it opened one.
// Each case builds a one-question catalog that copies the small catalog's version and areas and
// replaces only the source URL.
TEST(QuestionDetailLink, OpensOnlyHttpLinks) {
    const std::shared_ptr<const Catalog> base = smallCatalog();
    for (const auto &[url, opens] : std::initializer_list<std::pair<QString, bool>>{
             {u"https://www.ris.bka.gv.at/x"_s, true},
             {u"file:///etc/passwd"_s, false},
             {u"javascript:alert(1)"_s, false},
             {u"lumora://reset"_s, false}}) {
        CatalogContent content;
        content.catalogVersion = base->catalogVersion();
        content.areas = base->areas();
        Question q = *base->questionById(u"ZPR-001"_s);
        q.sourceUrl = url;
        content.questions = {q};
        // No subject id is given here, unlike the fixture. The source just serves this catalog.
        FakeCatalogSource source(Catalog::create(std::move(content)));
        QuestionDetailModel model;
        QList<QUrl> opened;
        // The injected opener records each URL and reports success, so no real browser is started
        // and the count of calls can be checked.
        model.setUrlOpener([&opened](const QUrl &u) {
            opened << u;
            return true;
        });
        model.setSource(&source);
        model.setQuestionId(u"ZPR-001"_s);
        EXPECT_EQ(model.openSource(), opens) << url.toStdString();
        EXPECT_EQ(opened.size(), opens ? 1 : 0) << url.toStdString();
    }
}

} // namespace
