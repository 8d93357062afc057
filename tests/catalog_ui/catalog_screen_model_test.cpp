/*
 * Exercises the catalog screen model against a fake catalog source. Each test builds a
 * ScreenFixture that connects the model to a source limited to the civil procedure subject and
 * waits for the first search. It then drives the model through its public slots and checks the
 * hits, texts and signals the model publishes. Hits are computed by a background search, so every
 * step that changes the query is followed by settle() before hits are read. The query state lives
 * on the source, so a second model over the same source picks up the same search. The expected ids
 * come from smallCatalog, where ZPR-003 is the one read-only question of the subject.
 */
#include "features/catalog/application/catalog_query_controller.h"
#include "features/catalog/ui/catalog_screen_model.h"
#include "features/quiz/domain/quiz_config.h"

#include "fake_catalog_source.h"
#include "support/event_wait.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Members are destroyed in reverse order, so declaring the source before the model destroys the
// model before the source it points to.
struct ScreenFixture {
    FakeCatalogSource source{smallCatalog(), u"CivilProcedure"_s};
    CatalogScreenModel model;

    ScreenFixture() {
        model.setSource(&source);
        // The constructor waits for the first search, so every test starts from a finished
        // overview.
        settle();
    }

    /// Waits until the background search has published the newest query.
    void settle() {
        // qWaitFor keeps processing events while it polls, up to kEventWait. EXPECT rather than
        // ASSERT records a timeout but lets the test continue to its own checks.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !model.searchPending(); }, test::kEventWait));
        // One more pass of the event loop lets updates queued alongside the last result reach the
        // model before the assertions read it.
        QCoreApplication::processEvents();
    }

    // Reads QuestionIdRole row by row, so comparing the returned lists also checks the order of
    // the hits.
    QStringList hitIds() const {
        QStringList out;
        for (int row = 0; row < model.hits()->rowCount(); ++row)
            out << model.hits()->index(row).data(HitListModel::QuestionIdRole).toString();
        return out;
    }
};

// With an empty query the model shows the topic overview. filterBarAction is "all" because no
// filter is set, and the tree has one entry because the source is limited to one area.
TEST(CatalogScreenModel, EmptyQueryShowsTheOverviewUntilAllQuestions) {
    ScreenFixture f;
    EXPECT_TRUE(f.model.hasSubject());
    EXPECT_EQ(f.model.subjectLabel(), u"Zivilverfahrensrecht"_s);
    EXPECT_FALSE(f.model.listMode());
    EXPECT_EQ(f.model.filterBarAction(), u"all"_s);
    EXPECT_EQ(f.model.topicTree().size(), 1);

    // The list holds all six civil procedure questions, including read-only ZPR-003, but not
    // STR-001 from the other area.
    f.model.showAllQuestions();
    EXPECT_TRUE(f.model.listMode());
    EXPECT_TRUE(f.model.showTopicOverviewAction());
    EXPECT_EQ(f.hitIds(), (QStringList{u"ZPR-001"_s, u"ZPR-002"_s, u"ZPR-003"_s, u"ZPR-004"_s, u"ZPR-005"_s,
                                        u"ZPR-006"_s}));
    EXPECT_EQ(f.model.countText(), u"6 Fragen"_s);
    // Five of the six hits are playable, which is at most twenty, so the plain button text
    // applies.
    EXPECT_EQ(f.model.roundButtonText(), u"Als Runde starten"_s);

    f.model.showTopicOverview();
    EXPECT_FALSE(f.model.listMode());
}

TEST(CatalogScreenModel, TypingSearchesAndTheQueryOutlivesThePage) {
    ScreenFixture f;
    // The id is typed in lower case and still matches ZPR-004 as the first hit.
    f.model.setSearchText(u"zpr-004"_s);
    f.settle();
    EXPECT_TRUE(f.model.listMode());
    // While a search text is set, the list offers no shortcut back to the topic overview.
    EXPECT_FALSE(f.model.showTopicOverviewAction());
    EXPECT_EQ(f.hitIds().value(0), u"ZPR-004"_s);

    // A new page over the same source shows the same search.
    CatalogScreenModel again;
    // The new model settles nothing itself; it reads the search text and list mode straight from
    // the shared source.
    again.setSource(&f.source);
    EXPECT_EQ(again.searchText(), u"zpr-004"_s);
    EXPECT_TRUE(again.listMode());

    f.model.setSearchText(u"gibt es nirgends"_s);
    f.settle();
    EXPECT_EQ(f.model.hitCount(), 0);
    EXPECT_EQ(f.model.countText(), u"0 Fragen"_s);
    // With no hits there is nothing to play, so the round button text is empty.
    EXPECT_TRUE(f.model.roundButtonText().isEmpty());
}

TEST(CatalogScreenModel, FilterSheetAppliesItsWorkingSet) {
    ScreenFixture f;
    // The topic sheet has four options (t1 to t4), which is at most eight, so it opens at fraction
    // 0.45.
    const QVariantMap sheet = f.model.filterSheet(u"topics"_s);
    EXPECT_EQ(sheet.value(u"title"_s).toString(), u"Thema"_s);
    EXPECT_DOUBLE_EQ(sheet.value(u"fraction"_s).toDouble(), 0.45);
    EXPECT_EQ(sheet.value(u"options"_s).toList().size(), 4);

    f.model.applyFilter(u"topics"_s, {u"t1"_s, u"t2"_s});
    f.settle();
    // t1 holds ZPR-001 to ZPR-003 and t2 holds ZPR-004, so the union is these four, in catalog
    // order.
    EXPECT_EQ(f.hitIds(), (QStringList{u"ZPR-001"_s, u"ZPR-002"_s, u"ZPR-003"_s, u"ZPR-004"_s}));
    // Index 1 of the chips is the topic chip; its label carries the number of chosen topics.
    const QVariantMap topicChip = f.model.filterChips().at(1).toMap();
    EXPECT_EQ(topicChip.value(u"label"_s).toString(), u"Thema (2)"_s);
    EXPECT_TRUE(topicChip.value(u"selected"_s).toBool());
    EXPECT_EQ(f.model.filterBarAction(), u"reset"_s);
    // Reopening the sheet reflects the applied set: t1 (index 0) is checked and t4 (index 3) is
    // not.
    const QVariantList reopened = f.model.filterSheet(u"topics"_s).value(u"options"_s).toList();
    EXPECT_TRUE(reopened.at(0).toMap().value(u"checked"_s).toBool());
    EXPECT_FALSE(reopened.at(3).toMap().value(u"checked"_s).toBool());

    // "Keine", then "Übernehmen": the empty set clears the filter.
    f.model.applyFilter(u"topics"_s, {});
    // No other filter or search is left, so the model falls back to the overview without waiting
    // for a search.
    EXPECT_FALSE(f.model.listMode());
}

TEST(CatalogScreenModel, TopicTapListsTheTopicAndResetReturnsToTheOverview) {
    ScreenFixture f;
    // Tapping a topic lists all of its questions, read-only ones included, so t1 yields three
    // hits.
    f.model.openTopic(u"t1"_s);
    f.settle();
    EXPECT_EQ(f.hitIds(), (QStringList{u"ZPR-001"_s, u"ZPR-002"_s, u"ZPR-003"_s}));
    EXPECT_EQ(f.model.countText(), u"3 Fragen"_s);
    f.model.resetFilters();
    EXPECT_FALSE(f.model.listMode());

    // Clearing the search keeps the filters and the list.
    f.model.setFavoritesOnly(true);
    f.model.setSearchText(u"Klage"_s);
    f.model.clearSearch();
    EXPECT_TRUE(f.model.favoritesOnly());
    EXPECT_TRUE(f.model.listMode());

    f.model.resetSearchAndFilters();
    EXPECT_FALSE(f.model.listMode());
    // resetSearchAndFilters empties the query stored on the source, not only the model's view of
    // it.
    EXPECT_TRUE(f.source.query()->state().isEmpty());
}

TEST(CatalogScreenModel, OpeningAHitDependsOnTheLayout) {
    ScreenFixture f;
    f.model.showAllQuestions();
    QSignalSpy navigate(&f.model, &CatalogScreenModel::navigateRequested);

    // In the default narrow layout, opening a hit navigates to the detail route and leaves the
    // selection empty.
    f.model.openHit(u"ZPR-002"_s);
    ASSERT_EQ(navigate.count(), 1);
    EXPECT_EQ(navigate.at(0).at(0).toString(), u"/katalog/frage/ZPR-002"_s);
    EXPECT_TRUE(f.model.selectedId().isEmpty());

    f.model.setWide(true);
    // In the wide layout the same call selects the hit in place and emits no further navigation.
    f.model.openHit(u"ZPR-002"_s);
    EXPECT_EQ(navigate.count(), 1);
    EXPECT_EQ(f.model.selectedId(), u"ZPR-002"_s);
    // ZPR-002 is the second hit, so only row 1 carries SelectedRole.
    EXPECT_TRUE(f.model.hits()->index(1).data(HitListModel::SelectedRole).toBool());
    EXPECT_FALSE(f.model.hits()->index(0).data(HitListModel::SelectedRole).toBool());
}

TEST(CatalogScreenModel, StartRoundEmitsTheTrainingConfigOfThePlayableHits) {
    ScreenFixture f;
    f.model.openTopic(u"t1"_s);
    f.settle();
    QSignalSpy start(&f.model, &CatalogScreenModel::startRoundRequested);
    f.model.startRound();
    ASSERT_EQ(start.count(), 1);
    // The config travels as an encoded string and is decoded back here for the checks.
    const QuizConfig config = QuizConfig::decode(start.at(0).at(0).toString());
    EXPECT_EQ(config.questionIds(), (QStringList{u"ZPR-001"_s, u"ZPR-002"_s})); // ZPR-003 is read-only
    EXPECT_EQ(config.questionCount(), 2);
    EXPECT_EQ(config.title(), u"Auswahl aus dem Katalog"_s);
}

TEST(CatalogScreenModel, ProgressAndTheClockReachHitsAndTree) {
    ScreenFixture f;
    f.model.showAllQuestions();
    // Five correct answers in box 5, due thirty days after the current clock, make ZPR-001 count
    // as mastered and favourite.
    QuestionProgress mastered;
    mastered.attempts = 5;
    mastered.correctCount = 5;
    mastered.box = 5;
    mastered.favorite = true;
    mastered.lastOutcome = Outcome::correct;
    mastered.lastAnsweredAt = f.source.now();
    mastered.dueAt = f.source.now().addSecs(30 * 86400);
    f.source.setProgress(u"ZPR-001"_s, mastered);
    // setProgress emits progressChanged, and settle waits for the search that this triggers.
    f.settle();

    const QModelIndex first = f.model.hits()->index(0);
    EXPECT_TRUE(first.data(HitListModel::FavoriteRole).toBool());
    EXPECT_EQ(first.data(HitListModel::StatusToneRole).toString(), u"correct"_s);
    const auto topicLine = [&] {
        const QVariantMap section = f.model.topicTree().at(0).toMap().value(u"sections"_s).toList().at(0).toMap();
        return section.value(u"topics"_s).toList().at(0).toMap().value(u"line"_s).toString();
    };
    // t1 has three questions; one is read-only and one, ZPR-001, is now mastered.
    EXPECT_EQ(topicLine(), u"3 Fragen · 1 nur zum Nachlesen · 1 gefestigt"_s);

    // A month later the question is due: the minute tick alone moves it.
    f.source.setNow(f.source.now().addSecs(31 * 86400));
    f.settle();
    EXPECT_EQ(f.model.hits()->index(0).data(HitListModel::StatusToneRole).toString(), u"info"_s);
    EXPECT_EQ(topicLine(), u"3 Fragen · 1 nur zum Nachlesen · 0 gefestigt"_s);
}

TEST(CatalogScreenModel, WithoutSubjectFollowsTheChoiceMadeInTheChooser) {
    // Without an exam area the source serves the whole catalog, and the model reports no subject.
    FakeCatalogSource source(smallCatalog());
    CatalogScreenModel model;
    model.setSource(&source);
    EXPECT_FALSE(model.hasSubject());
    QSignalSpy exam(&model, &CatalogScreenModel::examChanged);
    // The fake emits examChanged once, and the model forwards exactly one examChanged of its own.
    source.chooseExam(u"CriminalLaw"_s);
    EXPECT_EQ(exam.size(), 1);
    EXPECT_TRUE(model.hasSubject());
    EXPECT_EQ(model.subjectLabel(), u"Strafrecht"_s);
    // After the choice, the tree covers only the criminal law area.
    EXPECT_EQ(model.topicTree().size(), 1) << "the overview is the chosen subject's";
}

} // namespace
