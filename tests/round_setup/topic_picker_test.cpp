/*
 * Unit tests for TopicPicker, the selection logic behind the topic sheet, run over a fixed pair of
 * sections. The first section has an id and three topics, one of them with no playable questions.
 * The second section has no id and one topic with a long label. The tests cover tab titles and
 * counts, select-all for one section, search, and how the chosen set is reported as a result and a
 * summary.
 */
#include "topic_picker.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// Uses the same playable value for both of Topic's count fields.
Topic topic(const QString &id, const QString &label, int playable) { return Topic{id, label, playable, playable}; }

// t0 has 0 playable questions, so the first section counts as 2 topics with 4 + 3 = 7 questions.
QList<Section> twoSections() {
    return {
        Section{u"zpr"_s, u"CivilProcedure"_s, u"Zivilprozess"_s,
                {topic(u"t1"_s, u"Rekurs"_s, 4), topic(u"t2"_s, u"Klage"_s, 3), topic(u"t0"_s, u"Leer"_s, 0)}},
        Section{std::nullopt, u"CivilProcedure"_s, u"Exekution"_s,
                {topic(u"t3"_s, u"Revisionsrekurs im Exekutionsverfahren"_s, 2)}},
    };
}

} // namespace

TEST(TopicPicker, TabsCountOnlyPlayableTopics) {
    TopicPicker picker(twoSections(), {u"t2"_s});
    EXPECT_TRUE(picker.showsTabs(QString()));
    EXPECT_EQ(picker.tabTitle(0), u"zpr"_s);
    EXPECT_EQ(picker.tabTitle(1), u"Exekution"_s) << "a section without id shows its label";
    // "1 von 2" is t2 out of t1 and t2; t0 is not counted.
    EXPECT_EQ(picker.tabSubLine(0), u"1 von 2"_s);
    EXPECT_EQ(picker.tabAccessibleLabel(0), u"Zivilprozess, 1 von 2 Themen gewählt"_s);
    EXPECT_EQ(picker.sectionSubLine(0), u"2 Themen · 7 Fragen"_s);
    EXPECT_EQ(picker.sectionSubLine(1), u"1 Thema · 2 Fragen"_s);
    // clampIndex keeps an index inside the two tabs: 5 becomes 1 and −1 becomes 0.
    EXPECT_EQ(picker.clampIndex(5), 1);
    EXPECT_EQ(picker.clampIndex(-1), 0);

    TopicPicker single({twoSections().at(0)}, {});
    EXPECT_FALSE(single.showsTabs(QString())) << "one section shows no tabs";
}

TEST(TopicPicker, SelectAllOfOneSectionAndBack) {
    TopicPicker picker(twoSections(), {u"t3"_s});
    EXPECT_EQ(picker.sectionButton(0), u"Alle wählen"_s);
    // Select-all adds only t1 and t2; t0 stays out because it has nothing to play. t3 from the
    // other section stays selected throughout.
    picker.toggleAll(0);
    EXPECT_EQ(picker.selected(), (QSet<QString>{u"t1"_s, u"t2"_s, u"t3"_s}));
    EXPECT_EQ(picker.sectionButton(0), u"Alle abwählen"_s);
    picker.toggleAll(0);
    EXPECT_EQ(picker.selected(), QSet<QString>{u"t3"_s}) << "only that section's topics go";
}

TEST(TopicPicker, SearchIgnoresCaseAndSurroundingSpaces) {
    TopicPicker picker(twoSections(), {});
    EXPECT_FALSE(picker.showsTabs(u"  rekurs "_s)) << "search mode hides the tabs";
    // The query is trimmed and matched without regard to case. Hits are grouped by section, so the
    // two matches give two groups.
    const auto hits = picker.search(u"  rekurs "_s);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits.at(0).topics.at(0).id, u"t1"_s);
    EXPECT_EQ(hits.at(1).topics.at(0).id, u"t3"_s) << "also inside a longer word";
    EXPECT_TRUE(picker.search(u"Leer"_s).isEmpty()) << "topics without playable questions never show";
    EXPECT_TRUE(picker.search(u"Mietrecht"_s).isEmpty());
    EXPECT_EQ(TopicPicker::noHit(), u"Kein Thema gefunden."_s);
}

TEST(TopicPicker, ResultAndSummaryHoldOnlyTopicsOfTheGivenSections) {
    // "elsewhere" is in neither section and is dropped. The summary then counts t1's 4 questions.
    // Adding t3 gives 2 topics and 4 + 2 = 6 questions. reset clears the selection back to "Alle
    // Themen".
    TopicPicker picker(twoSections(), {u"t1"_s, u"elsewhere"_s});
    EXPECT_EQ(picker.result(), QStringList{u"t1"_s}) << "an id of another section is dropped";
    EXPECT_EQ(picker.summary(), u"1 Thema · 4 Fragen"_s);
    EXPECT_EQ(picker.summaryCaption(), u"gewählt"_s);
    picker.toggle(u"t3"_s, true);
    EXPECT_EQ(picker.summary(), u"2 Themen · 6 Fragen"_s);
    picker.reset();
    EXPECT_TRUE(picker.result().isEmpty());
    EXPECT_EQ(picker.summary(), u"Alle Themen"_s);
    EXPECT_EQ(picker.summaryCaption(), u"keine Einschränkung"_s);
}
