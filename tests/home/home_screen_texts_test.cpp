#include "features/home/ui/home_screen_texts.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(HomeScreenLayout, AvatarNeedsWidthAndModestText) {
    struct Case {
        qreal width;
        qreal scale;
        bool avatar;
    };
    for (const Case c : {Case{330, 1.0, true}, Case{329.9, 1.0, false}, Case{720, 1.3, true}, Case{720, 1.31, false},
                         Case{400, 0.9, true}}) {
        SCOPED_TRACE(testing::Message() << c.width << " @ " << c.scale);
        EXPECT_EQ(home_screen::heroShowsAvatar(c.width, c.scale), c.avatar);
    }
}

TEST(HomeScreenLayout, HeroTextsKeepClearOfTheFigure) {
    struct Case {
        qreal inset;
        qreal margin;
    } const cases[] = {
        {0.6, 132},                   // a slim figure: the least margin
        {0.25, 210 * 0.75 + 12 - 20}, // the starting avatar's reach
        {0.0, 210 + 12 - 20},         // paint from the box's left edge (or none yet)
        {-1, 210 + 12 - 20},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(home_screen::heroTextMargin(210, c.inset), c.margin) << c.inset;
}

TEST(HomeScreenLayout, StatRowsOnlyAboveOnePointThree) {
    EXPECT_FALSE(home_screen::statsAsRows(1.3));
    EXPECT_TRUE(home_screen::statsAsRows(1.31));
}

TEST(HomeScreenLayout, GreetingsUpToFourteenCharactersStayOnOneLine) {
    EXPECT_TRUE(home_screen::greetingOnOneLine(u"Guten Morgen."_s));
    EXPECT_TRUE(home_screen::greetingOnOneLine(u"Guten Abend."_s));
    EXPECT_FALSE(home_screen::greetingOnOneLine(u"Schön, dass du wieder da bist."_s));
}

TEST(HomeScreenLayout, MoodsFollowTheAvatarOrder) {
    EXPECT_EQ(home_screen::moodIndex(u"idle"_s), 0);
    EXPECT_EQ(home_screen::moodIndex(u"thinking"_s), 1);
    EXPECT_EQ(home_screen::moodIndex(u"motivate"_s), 3);
    EXPECT_EQ(home_screen::moodIndex(u"unknown"_s), 0);
}

TEST(StageFills, EachStageFilledByItsShare) {
    struct Case {
        const char *name;
        int mastered;
        int total;
        QList<qreal> fills;
    };
    const QList<Case> cases{
        // 100 questions: the first instance spans 25, stages 10, 10 and 5.
        {"twelve of a hundred", 12, 100, {1.0, 0.2, 0.0}},
        {"none yet", 0, 100, {0.0, 0.0, 0.0}},
        {"last stage part full", 23, 100, {1.0, 1.0, 0.6}},
        // 2 questions: spans 1, 0, 1, 0; the current one is the third.
        {"tiny subject", 1, 2, {0.0}},
        // Every question mastered: the last instance, done, all bars full.
        {"all done", 40, 40, {1.0}},
        // No question: every level done, the empty last span counts as full.
        {"empty subject", 0, 0, {1.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Instanzenzug zug = Instanzenzug::compute(c.mastered, c.total);
        const QList<qreal> fills = stageSegmentFills(zug.current());
        ASSERT_EQ(fills.size(), c.fills.size());
        for (qsizetype i = 0; i < fills.size(); ++i)
            EXPECT_NEAR(fills[i], c.fills[i], 1e-9) << i;
    }
}

TEST(StageFills, MoreThanTwelveStagesMakeOneBar) {
    // 600 questions: spans of 150, fifteen stages each.
    const Instanzenzug zug = Instanzenzug::compute(75, 600);
    const QList<qreal> fills = stageSegmentFills(zug.current());
    ASSERT_EQ(fills.size(), 1);
    EXPECT_NEAR(fills[0], 0.5, 1e-9);
}

} // namespace
