/*
 * Checks the text and filter helpers behind the catalog screen, and the round configs built from
 * hits, without any model or QML page. Parameterised suites pin the boundaries. The round button
 * text changes above twenty playable hits, and a round asks for at most twenty questions while
 * still listing every playable id. Most cases use smallCatalog; the round sizes use catalogOf to
 * get chosen numbers of playable and read-only questions.
 */
#include "features/catalog/application/catalog_round.h"
#include "features/catalog/ui/catalog_filters.h"
#include "features/catalog/ui/catalog_screen_texts.h"

#include "fake_catalog_source.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A playable hit count and the button text expected for it; the char16_t pointer keeps each case a
// constant literal.
struct CountCase {
    int playable;
    const char16_t *button;
};

class RoundButtonText : public ::testing::TestWithParam<CountCase> {};

TEST_P(RoundButtonText, ChangesAtTwentyPlayableHits) {
    EXPECT_EQ(catalogtexts::roundButton(GetParam().playable), QString::fromUtf16(GetParam().button));
}

// Zero gives an empty text; twenty is the last count with the plain text, and twenty-one switches
// to the random-twenty wording.
INSTANTIATE_TEST_SUITE_P(Counts, RoundButtonText,
                         ::testing::Values(CountCase{0, u""}, CountCase{1, u"Als Runde starten"},
                                           CountCase{20, u"Als Runde starten"},
                                           CountCase{21, u"Als Runde (20 zufällige)"}));

TEST(CatalogTexts, CountLineUsesSingularOnlyForOne) {
    EXPECT_EQ(catalogtexts::questionCount(0), u"0 Fragen"_s);
    EXPECT_EQ(catalogtexts::questionCount(1), u"1 Frage"_s);
    EXPECT_EQ(catalogtexts::questionCount(10), u"10 Fragen"_s);
}

TEST(CatalogTexts, FilterChipShowsCountOnlyWhenChosenAndTheSheetTitleDropsIt) {
    // The count is added only when above zero; sheetTitle strips a trailing " (n)" and leaves
    // other titles unchanged.
    EXPECT_EQ(catalogtexts::filterChip(u"Thema"_s, 0), u"Thema"_s);
    EXPECT_EQ(catalogtexts::filterChip(u"Thema"_s, 2), u"Thema (2)"_s);
    EXPECT_EQ(catalogtexts::sheetTitle(u"Thema (2)"_s), u"Thema"_s);
    EXPECT_EQ(catalogtexts::sheetTitle(u"Lernstatus"_s), u"Lernstatus"_s);
}

TEST(CatalogTexts, SheetOpensHigherAboveEightOptions) {
    // Eight options still open at 0.45; nine open at 0.75.
    EXPECT_DOUBLE_EQ(catalogtexts::sheetInitialFraction(8), 0.45);
    EXPECT_DOUBLE_EQ(catalogtexts::sheetInitialFraction(9), 0.75);
}

TEST(CatalogTexts, HitTileLinesOfPlayableReadOnlyAndSectionlessQuestions) {
    const auto catalog = smallCatalog();
    const Question &easy = *catalog->questionById(u"ZPR-001"_s);
    const Question &readOnly = *catalog->questionById(u"ZPR-003"_s);
    const Question &criminal = *catalog->questionById(u"STR-001"_s);

    // The meta line joins id, section id, topic, type label and difficulty label with " · ".
    EXPECT_EQ(catalogtexts::hitMeta(*catalog, easy),
              u"ZPR-001 · zpr-a · Thema t1 · "_s + questionTypeLabel(QuestionType::singleChoice) + u" · "_s
                  + difficultyLabel(Difficulty::easy));
    EXPECT_TRUE(catalogtexts::hitMeta(*catalog, readOnly).endsWith(u" · nur zum Nachlesen"_s));
    // STR-001 has no section id, so its meta line uses the section title in that place.
    EXPECT_TRUE(catalogtexts::hitMeta(*catalog, criminal).startsWith(u"STR-001 · Besonderer Teil · "_s));

    // The accessible text is the id, the prompt, ". ", and the status label, followed by favourite
    // and read-only notes when they apply.
    EXPECT_EQ(catalogtexts::hitAccessible(easy, LearningStatus::unanswered, false),
              u"ZPR-001: Frage ZPR-001 zur Klage?. "_s + learningStatusLabel(LearningStatus::unanswered));
    EXPECT_EQ(catalogtexts::hitAccessible(readOnly, LearningStatus::mastered, true),
              u"ZPR-003: Frage ZPR-003 zur Klage?. "_s + learningStatusLabel(LearningStatus::mastered)
                  + u", Favorit, nur zum Nachlesen"_s);
}

TEST(CatalogTexts, TopicOverviewLines) {
    const auto catalog = smallCatalog();
    const Area &civil = catalog->areas().at(0);
    const Section &first = civil.sections.at(0);
    const Section &noId = catalog->areas().at(1).sections.at(0);

    EXPECT_EQ(catalogtexts::areaHeading(catalog->areas().at(1)), u"Strafrecht · 1 Fragen"_s);
    // The section key follows the title in brackets; a section without a key repeats its title
    // there.
    EXPECT_EQ(catalogtexts::sectionTitle(first), u"Erkenntnisverfahren (zpr-a)"_s);
    EXPECT_EQ(catalogtexts::sectionTitle(noId), u"Besonderer Teil (Besonderer Teil)"_s);
    // zpr-a has topics t1, t2 and t3 with 3 + 1 + 1 = 5 questions.
    EXPECT_EQ(catalogtexts::sectionSubtitle(first), u"3 Themen · 5 Fragen"_s);

    const Topic &partlyReadOnly = first.topics.at(0); // 3 questions, 2 playable
    const Topic &single = first.topics.at(1);
    // The read-only part appears only when the topic has read-only questions. t1 has 3 questions
    // and 2 playable, so "1 nur zum Nachlesen".
    EXPECT_EQ(catalogtexts::topicLine(partlyReadOnly, 1), u"3 Fragen · 1 nur zum Nachlesen · 1 gefestigt"_s);
    EXPECT_EQ(catalogtexts::topicLine(single, 0), u"1 Frage · 0 gefestigt"_s);
}

TEST(CatalogFilters, OptionsFollowTheCatalogAndTheChosenSections) {
    // forArea limits the options to the civil procedure subject.
    const auto catalog = smallCatalog()->forArea(u"CivilProcedure"_s);
    const CatalogQuery none;

    const auto sections = catalogFilterOptions(CatalogFilter::sections, *catalog, none);
    ASSERT_EQ(sections.size(), 2);
    // A section option's value is its key, and its label is the section title.
    EXPECT_EQ(sections.at(0), (FilterOption{u"zpr-a"_s, u"Erkenntnisverfahren (zpr-a)"_s}));

    EXPECT_EQ(catalogFilterOptions(CatalogFilter::topics, *catalog, none).size(), 4);
    // Choosing only zpr-b narrows the topic options to t4, labelled with its section key.
    const CatalogQuery second = none.copyWith({.sectionKeys = QSet<QString>{u"zpr-b"_s}});
    EXPECT_EQ(catalogFilterOptions(CatalogFilter::topics, *catalog, second),
              (QList<FilterOption>{{u"t4"_s, u"zpr-b · Pfändung"_s}}));

    // The subject has no short-text question: that type is not offered.
    QStringList types;
    // The only shortText question, STR-001, lies outside this subject, so six types remain.
    for (const FilterOption &o : catalogFilterOptions(CatalogFilter::types, *catalog, none))
        types << o.value;
    EXPECT_EQ(types, (QStringList{u"singleChoice"_s, u"multipleChoice"_s, u"yesNo"_s, u"paragraphInput"_s,
                                  u"gapText"_s, u"ordering"_s}));
    // All six status options are offered whatever the catalog holds.
    EXPECT_EQ(catalogFilterOptions(CatalogFilter::statuses, *catalog, none).size(), 6);
}

TEST(CatalogFilters, ChosenValuesRoundTripThroughTheQuery) {
    // Unknown values are dropped when the filter is written into the query.
    const CatalogQuery q = withFilterValues(CatalogFilter::statuses, CatalogQuery{},
                                            {u"due"_s, u"wrong"_s, u"no-such-status"_s});
    // Chosen values come back in the filter's own order, wrong before due, not in the order given.
    EXPECT_EQ(chosenFilterValues(CatalogFilter::statuses, q), (QStringList{u"wrong"_s, u"due"_s}));
    EXPECT_EQ(catalogtexts::filterChip(catalogFilterName(CatalogFilter::statuses),
                                       chosenFilterCount(CatalogFilter::statuses, q)),
              u"Lernstatus (2)"_s);
    // An empty value list clears that filter from the query.
    EXPECT_TRUE(withFilterValues(CatalogFilter::statuses, q, {}).statuses().isEmpty());
}

// Catalog shape given as playable and read-only counts, with the question count the round must ask
// for.
struct RoundCase {
    int playable;
    int readOnly;
    int expectedCount;
};

class CatalogRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(CatalogRound, AsksForThePlayableHitsUpToTwenty) {
    const auto catalog = catalogOf(GetParam().playable, GetParam().readOnly);
    // An empty query with no progress and a default Instant lists every question as a hit.
    const QList<CatalogHit> hits = computeCatalogHits(*catalog, CatalogQuery{}, {}, Instant{});
    const auto config = catalogRoundConfig(hits, false);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->mode(), QuizMode::training);
    // questionCount is capped at twenty while questionIds lists every playable hit. For example,
    // 21 playable gives 21 ids and a count of 20.
    EXPECT_EQ(config->questionCount(), GetParam().expectedCount);
    ASSERT_TRUE(config->questionIds());
    EXPECT_EQ(config->questionIds()->size(), GetParam().playable);
    EXPECT_EQ(config->title(), u"Auswahl aus dem Katalog"_s);
    EXPECT_FALSE(config->onlyNew());
}

INSTANTIATE_TEST_SUITE_P(Sizes, CatalogRound,
                         ::testing::Values(RoundCase{20, 0, 20}, RoundCase{21, 0, 20}, RoundCase{3, 7, 3},
                                           RoundCase{1, 0, 1}));

TEST(CatalogRoundConfig, NoRoundWithoutPlayableHitsAndFavouritesTitle) {
    const auto readOnly = catalogOf(0, 4);
    // Read-only hits alone yield no config.
    EXPECT_FALSE(catalogRoundConfig(computeCatalogHits(*readOnly, CatalogQuery{}, {}, Instant{}), false));

    const auto some = catalogOf(2, 0);
    // The second argument set to true gives the favourites title instead of the catalog one.
    EXPECT_EQ(catalogRoundConfig(computeCatalogHits(*some, CatalogQuery{}, {}, Instant{}), true)->title(),
              u"Favoriten"_s);
}

TEST(CatalogRoundConfig, SingleQuestionRound) {
    // A single question makes a one-question round with no section keys.
    const QuizConfig config = singleQuestionConfig(u"ZPR-001"_s);
    EXPECT_EQ(config.questionIds(), QStringList{u"ZPR-001"_s});
    EXPECT_EQ(config.questionCount(), 1);
    EXPECT_EQ(config.title(), u"Einzelfrage ZPR-001"_s);
    EXPECT_TRUE(config.sectionKeys().isEmpty());
    // The stored form is what the integrator decodes.
    EXPECT_EQ(QuizConfig::decode(config.encode()).comparisonKey(), config.comparisonKey());
}

} // namespace
