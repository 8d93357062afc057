/*
 * Checks the instanzenzug page: the cards built from a computed Instanzenzug, the summary line,
 * the all-done line, and stageSegmentFills for single levels. The cards are ordered from the
 * highest court down, so a learner with nothing mastered finds the current card at the end. Each
 * test passes plain values and compares strings, statuses and fills.
 */
#include "features/plan/domain/instanzenzug_page.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::instanzenzug_page;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(InstanzenzugCards, NothingMasteredClimbsFromTheBottom) {
    // With 80 questions and nothing mastered, there are four cards of 20 each. The locked cards
    // name the mastered count at which they open, and the bottom card is current with two stages,
    // both empty.
    const QList<Card> c = cards(Instanzenzug::compute(0, 80));
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[0].label, u"Oberster Gerichtshof"_s);
    EXPECT_EQ(c[0].spoken, u"Oberster Gerichtshof, gesperrt, ab 60 gefestigten Fragen"_s);
    EXPECT_EQ(c[2].line, u"ab 20 gefestigten Fragen"_s);
    EXPECT_EQ(c[3].status, InstanzStatus::current);
    EXPECT_EQ(c[3].numeral, u"I"_s);
    EXPECT_EQ(c[3].progress, u"0"_s);
    EXPECT_EQ(c[3].ofSpan, u"/20"_s);
    EXPECT_EQ(c[3].fills, (QList<qreal>{0.0, 0.0}));
    EXPECT_TRUE(c[3].spoken.startsWith(u"Bezirksgericht, du bist hier, 0 von 20, Etappe 1 von 2, "_s));
    // Two connectors between locked cards are muted, the one above the current card is not.
    EXPECT_TRUE(c[0].mutedConnectorBelow);
    EXPECT_TRUE(c[1].mutedConnectorBelow);
    EXPECT_FALSE(c[2].mutedConnectorBelow);
    // An empty subject name drops the prefix from the summary.
    EXPECT_EQ(summary(u"Zivilrecht"_s, 0, 80), u"Zivilrecht · 0 von 80 gefestigt"_s);
    EXPECT_EQ(summary(QString(), 0, 80), u"0 von 80 gefestigt"_s);
    // The all-done line stays empty until everything is mastered.
    EXPECT_EQ(allDoneLine(Instanzenzug::compute(0, 80)), QString());
}

TEST(InstanzenzugCards, AllMasteredAndEmptySubject) {
    // 40 of 40 marks every card done, at 10 of 10, and gives the all-done line.
    const Instanzenzug all = Instanzenzug::compute(40, 40);
    EXPECT_EQ(allDoneLine(all), u"Alle Instanzen durchlaufen."_s);
    for (const Card &card : cards(all)) {
        EXPECT_EQ(card.status, InstanzStatus::done);
        EXPECT_EQ(card.line, u"10 von 10 · abgeschlossen"_s);
    }
    // An empty subject also marks every card done, yet it gets no all-done line.
    const Instanzenzug empty = Instanzenzug::compute(0, 0);
    EXPECT_EQ(allDoneLine(empty), QString());
    for (const Card &card : cards(empty)) {
        EXPECT_EQ(card.status, InstanzStatus::done);
        EXPECT_EQ(card.spoken, card.label + u", abgeschlossen, 0 von 0"_s);
    }
}

TEST(StageSegmentFills, BarsPerStageUpToTwelve) {
    struct Case {
        const char *name;
        int start, end, progress;
        InstanzStatus status;
        QList<qreal> fills;
    };
    // Each stage gets its own bar: at 25 questions the stages are 10, 10 and 5, so progress 7
    // fills 0.7 of the first, and progress 23 fills 3 of 5 = 0.6 of the last. Beyond 120 questions
    // the bars collapse into one; an empty span counts as full when done and as empty when locked.
    const Case cases[] = {
        {"121 questions make one bar", 0, 121, 0, InstanzStatus::current, {0.0}},
        {"25 questions make three bars", 0, 25, 7, InstanzStatus::current, {0.7, 0.0, 0.0}},
        {"the short last stage", 0, 25, 23, InstanzStatus::current, {1.0, 1.0, 0.6}},
        {"an empty done span is full", 0, 0, 0, InstanzStatus::done, {1.0}},
        {"an empty locked span is empty", 0, 0, 0, InstanzStatus::locked, {0.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const InstanzLevel level{Instanz::bezirksgericht, c.start, c.end, c.status, c.progress};
        const QList<qreal> fills = stageSegmentFills(level);
        ASSERT_EQ(fills.size(), c.fills.size());
        for (qsizetype i = 0; i < fills.size(); ++i)
            EXPECT_NEAR(fills[i], c.fills[i], 1e-9) << i;
    }
    // 120 questions still give 12 bars, while 121 give a single bar filled to 55/121.
    const InstanzLevel twelve{Instanz::bezirksgericht, 0, 120, InstanzStatus::current, 15};
    EXPECT_EQ(stageSegmentFills(twelve).size(), 12);
    const InstanzLevel thirteen{Instanz::bezirksgericht, 0, 121, InstanzStatus::current, 55};
    ASSERT_EQ(stageSegmentFills(thirteen).size(), 1);
    EXPECT_NEAR(stageSegmentFills(thirteen)[0], 55.0 / 121, 1e-9);
}

} // namespace
