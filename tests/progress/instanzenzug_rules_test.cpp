/*
 * Checks the court ladder that Instanzenzug::compute builds from a mastered count and a total of
 * playable questions. The total is split into four consecutive spans, one per court, and each span
 * into stages; the tests read the current level, its stage label and the next goal from the
 * result. The last test goes through computeInstanzenzug, which counts the catalog's playable
 * questions and the mastered ones among them from a progress map.
 */
#include "features/progress/domain/instanzenzug.h"

#include "features/catalog/domain/catalog.h"
#include "features/progress/data/progress_map.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// One parametrized row holds the inputs, the expected current court with its progress inside the
// span and the span length, and the two display texts.
struct ClimbCase {
    const char *name;
    int mastered;
    int total;
    Instanz current;
    int progress;
    int span;
    const char *stageLabel;
    const char *nextGoal;
};

class InstanzenzugCases : public testing::TestWithParam<ClimbCase> {};

TEST_P(InstanzenzugCases, CurrentLevelLabelAndGoal) {
    const ClimbCase &c = GetParam();
    const Instanzenzug zug = Instanzenzug::compute(c.mastered, c.total);
    const InstanzLevel &level = zug.current();
    EXPECT_EQ(level.instanz, c.current);
    EXPECT_EQ(level.progress, c.progress);
    EXPECT_EQ(level.span(), c.span);
    EXPECT_EQ(zug.stageLabel(), QString::fromUtf8(c.stageLabel));
    EXPECT_EQ(zug.nextGoal(), QString::fromUtf8(c.nextGoal));
}

// With 100 questions each span is 25 long and is cut into stages of 10, 10 and 5. So 12 mastered
// is stage 2 of the first span, 8 short of 20, and 22 is stage 3, 3 short of 25. 74 is 24 into the
// third span. 0 of 0 leaves every span empty, so the last court is current with a single stage. A
// mastered count above the total is cut down to the total.
INSTANTIATE_TEST_SUITE_P(
    Climbs, InstanzenzugCases,
    testing::Values(
        ClimbCase{"TwelveOfHundred", 12, 100, Instanz::bezirksgericht, 12, 25, "Etappe 2 von 3", "noch 8 Fragen bis Etappe 3"},
        ClimbCase{"LastStageOfFirstSpan", 22, 100, Instanz::bezirksgericht, 22, 25, "Etappe 3 von 3",
                  "noch 3 Fragen bis zum Landesgericht"},
        ClimbCase{"IntoTheSupremeCourt", 74, 100, Instanz::oberlandesgericht, 24, 25, "Etappe 3 von 3",
                  "noch 1 Frage bis zum Obersten Gerichtshof"},
        ClimbCase{"OneShortOfTheEnd", 99, 100, Instanz::obersterGerichtshof, 24, 25, "Etappe 3 von 3",
                  "noch 1 Frage bis zum Abschluss"},
        ClimbCase{"AllMastered", 100, 100, Instanz::obersterGerichtshof, 25, 25, "Etappe 3 von 3", "alle 100 Fragen gefestigt"},
        ClimbCase{"NoPlayableQuestion", 0, 0, Instanz::obersterGerichtshof, 0, 0, "Etappe 1 von 1", "noch 0 Fragen bis zum Abschluss"},
        ClimbCase{"MasteredAboveTotalIsLimited", 130, 100, Instanz::obersterGerichtshof, 25, 25, "Etappe 3 von 3",
                  "alle 100 Fragen gefestigt"}),
    [](const testing::TestParamInfo<ClimbCase> &param) { return std::string(param.param.name); });

// Boundaries are the quarters of the total rounded up: for 10 they are 2.5, 5 and 7.5, giving 3, 5
// and 8. For 2, the second span runs from 1 to 1 and is empty, and so is the last.
TEST(Instanzenzug, SpansAreConsecutiveAndRoundedUp) {
    const auto spans = [](int total) {
        std::vector<std::pair<int, int>> out;
        for (const InstanzLevel &l : Instanzenzug::compute(0, total).levels)
            out.emplace_back(l.start, l.end);
        return out;
    };
    EXPECT_EQ(spans(100), (std::vector<std::pair<int, int>>{{0, 25}, {25, 50}, {50, 75}, {75, 100}}));
    EXPECT_EQ(spans(10), (std::vector<std::pair<int, int>>{{0, 3}, {3, 5}, {5, 8}, {8, 10}}));
    EXPECT_EQ(spans(2), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 2}, {2, 2}}));
}

// With total 2 the second span is the empty 1..1. At 0 mastered it stays locked behind the first.
// At 1 mastered both the first span and the empty one are done, and the third becomes current.
TEST(Instanzenzug, EmptySpanIsDoneOnceTheCountReachesIt) {
    const Instanzenzug none = Instanzenzug::compute(0, 2);
    EXPECT_EQ(none.levels[0].status, InstanzStatus::current);
    EXPECT_EQ(none.levels[1].status, InstanzStatus::locked);
    const Instanzenzug one = Instanzenzug::compute(1, 2);
    EXPECT_EQ(one.levels[0].status, InstanzStatus::done);
    EXPECT_EQ(one.levels[1].status, InstanzStatus::done);
    EXPECT_EQ(one.levels[2].status, InstanzStatus::current);
    EXPECT_EQ(one.levels[3].status, InstanzStatus::locked);
}

// A span of 25 has three stages of 10, 10 and 5; an index past the last stage has length 0.
TEST(Instanzenzug, StageLengthsOfASpan) {
    const InstanzLevel level = Instanzenzug::compute(0, 100).levels[0];
    EXPECT_EQ(level.stageCount(), 3);
    EXPECT_EQ(level.stageLength(0), 10);
    EXPECT_EQ(level.stageLength(2), 5);
    EXPECT_EQ(level.stageLength(3), 0);
}

// The form used after "bis zum" differs from the plain label only where the German name declines.
TEST(Instanzenzug, LabelsAfterBisZum) {
    EXPECT_EQ(instanzLabel(Instanz::obersterGerichtshof), u"Oberster Gerichtshof"_s);
    EXPECT_EQ(instanzLabelAfterBisZum(Instanz::obersterGerichtshof), u"Obersten Gerichtshof"_s);
    EXPECT_EQ(instanzLabelAfterBisZum(Instanz::landesgericht), u"Landesgericht"_s);
    EXPECT_EQ(instanzNumeral(Instanz::oberlandesgericht), u"III"_s);
}

// a is mastered, while b sits in box 2 and is not. hidden is not playable, so it counts toward
// neither the total nor the mastered count, even though its progress is mastered.
TEST(Instanzenzug, CountsOnlyMasteredPlayableQuestions) {
    const Instant now = Instant::fromUtc(2026, 6, 3, 6, 0, 0, 0, 0);
    CatalogContent content;
    for (const char *id : {"a", "b", "c", "hidden"}) {
        Question q;
        q.id = QString::fromLatin1(id);
        q.areaId = u"zivilrecht"_s;
        q.playable = q.id != u"hidden"_s;
        content.questions.push_back(q);
    }
    const auto catalog = Catalog::create(std::move(content));
    QuestionProgress mastered;
    mastered.attempts = 3;
    mastered.lastOutcome = Outcome::correct;
    mastered.box = 5;
    mastered.dueAt = Instant::fromUtc(2026, 7, 1, 6, 0, 0, 0, 0);
    QuestionProgress learning = mastered;
    learning.box = 2;
    ProgressMap progress;
    progress.insert(u"a"_s, mastered);
    progress.insert(u"b"_s, learning);
    progress.insert(u"hidden"_s, mastered);
    const Instanzenzug zug = computeInstanzenzug(*catalog, progress, now);
    EXPECT_EQ(zug.total, 3);
    EXPECT_EQ(zug.mastered, 1);
}

} // namespace
