/*
 * Checks TrainingSetup, which answers questions about one catalog and one progress map at a fixed
 * instant. It covers which sections, topics and difficulties still have playable questions, and
 * how a QuizConfig is sanitized into range. It also covers how many questions a config admits, how
 * the config is described, and which of its restrictions can be taken out. Finally it covers the
 * size steps and the shortcuts offered before a round, along with the helpers countQuestions and
 * trainingShortcutKindLabel. Most tests use threeSections, whose section C has only an unplayable
 * topic, so its two questions should never count.
 */
#include "features/training/domain/training_setup.h"

#include "training_catalog.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed instant, so progress timestamps and due dates are deterministic.
const Instant now = Instant::fromUtc(2026, 3, 14, 9, 0);

// Answered once and correctly an hour before now, and due in thirty days. Box 5 is what the
// shortcut tests count as mastered.
QuestionProgress answered(int box = 1) {
    QuestionProgress p;
    p.box = box;
    p.attempts = 1;
    p.correctCount = 1;
    p.lastOutcome = Outcome::correct;
    p.lastAnsweredAt = now.addSecs(-3600);
    p.dueAt = now.addSecs(86400 * 30);
    return p;
}

/// Three sections: A (topics a, b; easy and hard), B (topic c, medium) and C (a read-only topic only).
std::shared_ptr<const Catalog> threeSections() {
    return TrainingCatalog()
        .section(u"A"_s, u"Allgemein"_s)
        .topic(u"a"_s, 4, Difficulty::easy)
        .topic(u"b"_s, 3, Difficulty::hard)
        .section(u"B"_s, u"Besonderes"_s)
        .topic(u"c"_s, 5, Difficulty::medium)
        .section(u"C"_s, u"Gesperrt"_s)
        .topic(u"d"_s, 2, Difficulty::medium, false)
        .build();
}

// Fields left out take the defaults of QuizConfig::Fields.
QuizConfig training(QuizConfig::Fields fields) { return QuizConfig(std::move(fields)); }

// Sections are compared by key.
QStringList keysOf(const QList<const Section *> &sections) {
    QStringList out;
    for (const Section *s : sections)
        out.append(s->key());
    return out;
}

} // namespace

TEST(CountQuestions, SingularOnlyForOne) {
    // Only a count of exactly one takes the singular. Zero takes the plural.
    EXPECT_EQ(countQuestions(0), u"0 Fragen"_s);
    EXPECT_EQ(countQuestions(1), u"1 Frage"_s);
    EXPECT_EQ(countQuestions(7), u"7 Fragen"_s);
}

TEST(TrainingShortcutKind, Labels) {
    EXPECT_EQ(trainingShortcutKindLabel(TrainingShortcutKind::last), u"Wie zuletzt"_s);
    EXPECT_EQ(trainingShortcutKindLabel(TrainingShortcutKind::onlyNew), u"Nur neue Fragen"_s);
    EXPECT_EQ(trainingShortcutKindLabel(TrainingShortcutKind::weakest), u"Schwächster Teilbereich"_s);
}

TEST(TrainingSetup, OffersSectionsAndDifficultiesWithPlayableQuestions) {
    const TrainingSetup setup(threeSections(), {}, now);
    // C is dropped because its topic has no playable question. The total is therefore 4 + 3 + 5 =
    // 12, not 14.
    EXPECT_EQ(keysOf(setup.sections()), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(setup.difficulties(), (QList<Difficulty>{Difficulty::easy, Difficulty::medium, Difficulty::hard}));
    EXPECT_EQ(setup.total(), 12);
    // No keys means every offered section. Keys of sections not offered, such as C, are dropped.
    EXPECT_EQ(keysOf(setup.sectionsOf({})), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(keysOf(setup.sectionsOf({u"B"_s, u"C"_s})), QStringList{u"B"_s});
    QStringList topicIds;
    for (const Topic *t : setup.topics({u"A"_s}))
        topicIds.append(t->id);
    EXPECT_EQ(topicIds, (QStringList{u"a"_s, u"b"_s}));
}

TEST(TrainingSetup, DefaultConfigIsATrainingRoundOfTenOverThePreferredSections) {
    // The default is a ten-question training round over the given sections, with no area set.
    const QuizConfig c = TrainingSetup::defaultConfig({u"A"_s});
    EXPECT_EQ(c.mode(), QuizMode::training);
    EXPECT_EQ(c.sectionKeys(), QSet<QString>{u"A"_s});
    EXPECT_TRUE(c.topicIds().isEmpty());
    EXPECT_TRUE(c.difficulties().isEmpty());
    EXPECT_EQ(c.questionCount(), 10);
    EXPECT_FALSE(c.onlyNew());
    EXPECT_FALSE(c.areaId().has_value());
}

TEST(TrainingSetup, SanitizeBringsAConfigurationIntoRange) {
    const TrainingSetup setup(threeSections(), {}, now);
    struct Case {
        const char *name;
        QuizConfig::Fields in;
        QSet<QString> sections;
        QSet<QString> topics;
        EnumSet<Difficulty> difficulties;
        int count;
    };
    const QList<Case> cases{
        {"every section means all", {.sectionKeys = {u"A"_s, u"B"_s}}, {}, {}, {}, 10},
        {"a section no longer offered is dropped",
         {.sectionKeys = {u"B"_s, u"C"_s, u"gone"_s}},
         {u"B"_s},
         {},
         {},
         10},
        {"nothing left covers all sections", {.sectionKeys = {u"gone"_s}}, {}, {}, {}, 10},
        {"topics of a deselected section vanish",
         {.sectionKeys = {u"B"_s}, .topicIds = {u"a"_s, u"c"_s}},
         {u"B"_s},
         {u"c"_s},
         {},
         10},
        {"every difficulty means all",
         {.difficulties = {Difficulty::easy, Difficulty::medium, Difficulty::hard}},
         {},
         {},
         {},
         10},
        {"three questions become five", {.questionCount = 3}, {}, {}, {}, 5},
        {"forty questions become thirty", {.questionCount = 40}, {}, {}, {}, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QuizConfig out = setup.sanitize(training(c.in));
        EXPECT_EQ(out.sectionKeys(), c.sections);
        EXPECT_EQ(out.topicIds(), c.topics);
        EXPECT_EQ(out.difficulties(), c.difficulties);
        EXPECT_EQ(out.questionCount(), c.count);
    }

    // Only the four filter fields change.
    const QuizConfig kept = setup.sanitize(training({.mode = QuizMode::training,
                                                     .timeLimitSeconds = 600,
                                                     .onlyNew = true,
                                                     .title = u"T"_s,
                                                     .areaId = u"zr"_s}));
    EXPECT_TRUE(kept.onlyNew());
    EXPECT_EQ(kept.timeLimitSeconds(), 600);
    EXPECT_EQ(kept.title(), u"T"_s);
    EXPECT_EQ(kept.areaId(), u"zr"_s);
}

TEST(TrainingSetup, AvailableCountsWhatTheFiltersAdmit) {
    ProgressMap progress;
    progress.insert(u"a1"_s, answered());
    progress.insert(u"c1"_s, answered());
    const TrainingSetup setup(threeSections(), progress, now);
    struct Case {
        const char *name;
        QuizConfig::Fields in;
        int expected;
    };
    // a1 and c1 are answered, so only-new admits 12 − 2 = 10, and within section A it admits 7 − 1
    // = 6. Topic a is all easy, so asking for hard questions of a admits nothing. An area other
    // than the catalog's zr admits nothing either.
    const QList<Case> cases{
        {"everything playable", {}, 12},
        {"one section", {.sectionKeys = {u"A"_s}}, 7},
        {"one topic", {.topicIds = {u"b"_s}}, 3},
        {"one difficulty", {.difficulties = {Difficulty::medium}}, 5},
        {"only new", {.onlyNew = true}, 10},
        {"only new in a section", {.sectionKeys = {u"A"_s}, .onlyNew = true}, 6},
        {"filters that exclude each other", {.topicIds = {u"a"_s}, .difficulties = {Difficulty::hard}}, 0},
        {"another subject", {.areaId = u"sr"_s}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(setup.available(training(c.in)), c.expected) << c.name;
}

TEST(TrainingSetup, DescribeNamesTheRestrictions) {
    const TrainingSetup setup(threeSections(), {}, now);
    struct Case {
        QuizConfig::Fields in;
        QString expected;
    };
    // Restrictions are joined with " · ". One section is named by its label, several by their
    // count. Difficulties appear easy before hard whatever the order chosen, and nur neue comes
    // last. With no restriction the text is ganzes Fach.
    const QList<Case> cases{
        {{}, u"ganzes Fach"_s},
        {{.sectionKeys = {u"A"_s}, .difficulties = {Difficulty::hard, Difficulty::easy}, .onlyNew = true},
         u"Allgemein · Leicht, Schwer · nur neue"_s},
        {{.sectionKeys = {u"A"_s, u"B"_s}, .topicIds = {u"a"_s, u"c"_s}}, u"2 Teilbereiche · 2 Themen"_s},
        {{.topicIds = {u"b"_s}}, u"B"_s},
        {{.onlyNew = true}, u"nur neue"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(setup.describe(training(c.in)), c.expected);
}

TEST(TrainingSetup, FiltersOfferEachRestrictionToTakeOut) {
    const TrainingSetup setup(threeSections(), {}, now);
    const QuizConfig config = setup.sanitize(training({.sectionKeys = {u"A"_s},
                                                       .topicIds = {u"a"_s},
                                                       .difficulties = {Difficulty::easy, Difficulty::hard},
                                                       .onlyNew = true}));
    // Filters follow the order section, topic, each difficulty, then only-new. Each filter's
    // without is the config with just that restriction removed.
    const QList<TrainingFilter> filters = setup.filters(config);
    QStringList labels;
    for (const TrainingFilter &f : filters)
        labels.append(f.label);
    EXPECT_EQ(labels, (QStringList{u"Allgemein"_s, u"A"_s, u"Leicht"_s, u"Schwer"_s, u"Nur neue"_s}));

    // Without its only section the round covers every section, which still holds the topic.
    EXPECT_TRUE(filters[0].without.sectionKeys().isEmpty());
    EXPECT_EQ(filters[0].without.topicIds(), QSet<QString>{u"a"_s});
    EXPECT_TRUE(filters[0].without.onlyNew());
    // Taking out the topic keeps the section.
    EXPECT_EQ(filters[1].without.sectionKeys(), QSet<QString>{u"A"_s});
    EXPECT_TRUE(filters[1].without.topicIds().isEmpty());
    // Taking out easy leaves hard.
    EXPECT_EQ(filters[2].without.difficulties(), EnumSet<Difficulty>{Difficulty::hard});
    EXPECT_FALSE(filters[4].without.onlyNew());
    // A default config over all sections has nothing to take out.
    EXPECT_TRUE(setup.filters(setup.sanitize(TrainingSetup::defaultConfig())).isEmpty());
}

TEST(TrainingSetup, RemovingASectionDropsTheTopicsOnlyItHeld) {
    const TrainingSetup setup(
        TrainingCatalog().section(u"A"_s, u"A"_s).topic(u"a"_s, 2).section(u"B"_s, u"B"_s).topic(u"b"_s, 2)
            .section(u"C"_s, u"C"_s).topic(u"c"_s, 2).build(),
        {}, now);
    // Two of three sections with one topic each, so sanitize keeps both restrictions as given.
    const QuizConfig config = setup.sanitize(training({.sectionKeys = {u"A"_s, u"B"_s}, .topicIds = {u"a"_s, u"b"_s}}));
    const QList<TrainingFilter> filters = setup.filters(config);
    ASSERT_EQ(filters.size(), 3);
    // Taking out A also drops topic a, which only A held, and leaves b. The topic filter with two
    // topics is labelled by count.
    EXPECT_EQ(filters[0].without.sectionKeys(), QSet<QString>{u"B"_s});
    EXPECT_EQ(filters[0].without.topicIds(), QSet<QString>{u"b"_s});
    EXPECT_EQ(filters[2].label, u"2 Themen"_s);
}

TEST(TrainingSetup, SizeSteps) {
    struct Case {
        int count, available;
        std::optional<int> larger, smaller;
    };
    // The cases show steps of 5, 10, 15, 20 and 30. A larger step must not exceed what is
    // available. For 10 of 12 the steps are 15 and 5. For 10 of 7 only 5 remains. For 3 available
    // there is none. 30 has no larger step and 5 no smaller.
    const QList<Case> cases{
        {10, 12, 15, 5},
        {10, 7, std::nullopt, 5},
        {10, 3, std::nullopt, std::nullopt},
        {30, 100, std::nullopt, 20},
        {20, 100, 30, 15},
        {5, 100, 10, std::nullopt},
        {10, 0, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " of " << c.available);
        EXPECT_EQ(TrainingSetup::largerSize(c.count, c.available), c.larger);
        EXPECT_EQ(TrainingSetup::smallerSize(c.count, c.available), c.smaller);
    }
}

TEST(TrainingSetup, NoShortcutsBeforeAnythingWasAnswered) {
    const TrainingSetup setup(threeSections(), {}, now);
    // With no progress, neither shortcut kind appears.
    EXPECT_TRUE(setup.shortcuts(u"zr"_s, std::nullopt).isEmpty());
}

TEST(TrainingSetup, ShortcutsForNewQuestionsAndTheWeakestSection) {
    ProgressMap progress;
    // Section A: 2 of 7 mastered; section B: 1 of 5 answered, none mastered.
    progress.insert(u"a1"_s, answered(5));
    progress.insert(u"a2"_s, answered(5));
    progress.insert(u"c1"_s, answered(1));
    const TrainingSetup setup(threeSections(), progress, now);
    ASSERT_EQ(setup.mastered(), 2);
    ASSERT_EQ(setup.mastered(setup.sections()[0]), 2);

    const QList<TrainingShortcut> shortcuts = setup.shortcuts(u"zr"_s, std::nullopt);
    ASSERT_EQ(shortcuts.size(), 2);
    EXPECT_EQ(shortcuts[0].kind, TrainingShortcutKind::onlyNew);
    // Three of the 12 questions are answered, so 9 are new. The round takes all 9 rather than the
    // default ten, and the given area is carried into its config.
    EXPECT_EQ(shortcuts[0].label, u"9 noch nie beantwortet · 9 Fragen"_s);
    EXPECT_TRUE(shortcuts[0].config.onlyNew());
    EXPECT_EQ(shortcuts[0].config.questionCount(), 9);
    EXPECT_EQ(shortcuts[0].config.areaId(), u"zr"_s);
    EXPECT_EQ(shortcuts[1].kind, TrainingShortcutKind::weakest);
    // B, with 0 of 5 mastered, is weaker than A with 2 of 7. Its round size is B's 5 questions.
    EXPECT_EQ(shortcuts[1].label, u"Besonderes · 0 von 5 gefestigt · 5 Fragen"_s);
    EXPECT_EQ(shortcuts[1].config.sectionKeys(), QSet<QString>{u"B"_s});
    EXPECT_EQ(shortcuts[1].config.questionCount(), 5);
}

TEST(TrainingSetup, AStandTieKeepsTheEarlierSectionAndFullMasteryOffersNone) {
    ProgressMap tie;
    tie.insert(u"a1"_s, answered(1));
    const TrainingSetup one(
        TrainingCatalog().section(u"A"_s, u"A"_s).topic(u"a"_s, 2).section(u"B"_s, u"B"_s).topic(u"b"_s, 2).build(),
        tie, now);
    // A has one answered question, B none: B is weaker.
    EXPECT_EQ(one.shortcuts(std::nullopt, std::nullopt).last().config.sectionKeys(), QSet<QString>{u"B"_s});

    ProgressMap both;
    both.insert(u"a1"_s, answered(1));
    both.insert(u"b1"_s, answered(1));
    const TrainingSetup equal(
        TrainingCatalog().section(u"A"_s, u"A"_s).topic(u"a"_s, 2).section(u"B"_s, u"B"_s).topic(u"b"_s, 2).build(),
        both, now);
    // Both sections have one answered and none mastered, so the earlier section, A, is kept.
    EXPECT_EQ(equal.shortcuts(std::nullopt, std::nullopt).last().config.sectionKeys(), QSet<QString>{u"A"_s});

    ProgressMap all;
    for (const QString &id : {u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s})
        all.insert(id, answered(5));
    const TrainingSetup mastered(
        TrainingCatalog().section(u"A"_s, u"A"_s).topic(u"a"_s, 2).section(u"B"_s, u"B"_s).topic(u"b"_s, 2).build(),
        all, now);
    // Everything answered and mastered: neither new questions nor a weakest section.
    EXPECT_TRUE(mastered.shortcuts(std::nullopt, std::nullopt).isEmpty());
}

TEST(TrainingSetup, OneSectionOffersNoWeakestShortcut) {
    ProgressMap progress;
    progress.insert(u"a1"_s, answered());
    const TrainingSetup setup(TrainingCatalog().section(u"A"_s, u"A"_s).topic(u"a"_s, 4).build(), progress, now);
    // With a single section, no section can be the weakest, so only the never-answered shortcut
    // remains.
    const QList<TrainingShortcut> shortcuts = setup.shortcuts(std::nullopt, std::nullopt);
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(shortcuts[0].kind, TrainingShortcutKind::onlyNew);
}

TEST(TrainingSetup, TheLastTrainingComesFirstSanitizedAndHidesShortcutsWithItsFilters) {
    ProgressMap progress;
    progress.insert(u"a1"_s, answered());
    const TrainingSetup setup(threeSections(), progress, now);

    // An exam with 40 questions, a time limit and a title, over the hard questions of A.
    const QuizConfig hard = training({.mode = QuizMode::exam,
                                      .sectionKeys = {u"A"_s},
                                      .difficulties = {Difficulty::hard},
                                      .questionCount = 40,
                                      .timeLimitSeconds = 60,
                                      .title = u"alt"_s});
    const QList<TrainingShortcut> withHard = setup.shortcuts(u"zr"_s, hard);
    ASSERT_EQ(withHard.size(), 3);
    EXPECT_EQ(withHard[0].kind, TrainingShortcutKind::last);
    // The last round comes first, turned into training. Its 40 questions are cut to the 3 hard
    // ones in A, its time limit and title are dropped, and the given area is set.
    EXPECT_EQ(withHard[0].label, u"Allgemein · Schwer · 3 Fragen"_s);
    EXPECT_EQ(withHard[0].config.mode(), QuizMode::training);
    EXPECT_EQ(withHard[0].config.questionCount(), 3);
    EXPECT_FALSE(withHard[0].config.timeLimitSeconds().has_value());
    EXPECT_FALSE(withHard[0].config.title().has_value());
    EXPECT_EQ(withHard[0].config.areaId(), u"zr"_s);

    // A last round of new questions only is the never-answered shortcut itself.
    const QList<TrainingShortcut> withNew = setup.shortcuts(u"zr"_s, training({.questionCount = 5, .onlyNew = true}));
    // The never-answered shortcut is left out because the last round already is one.
    ASSERT_EQ(withNew.size(), 2);
    EXPECT_EQ(withNew[0].kind, TrainingShortcutKind::last);
    EXPECT_EQ(withNew[0].label, u"nur neue · 5 Fragen"_s);
    EXPECT_EQ(withNew[1].kind, TrainingShortcutKind::weakest);

    // A last choice that matches nothing any more is not offered, and hides nothing.
    const QList<TrainingShortcut> withNothing =
        setup.shortcuts(u"zr"_s, training({.topicIds = {u"a"_s}, .difficulties = {Difficulty::hard}}));
    // Topic a has no hard question, so the last round admits nothing and is not offered, and the
    // never-answered shortcut leads again.
    ASSERT_FALSE(withNothing.isEmpty());
    EXPECT_EQ(withNothing[0].kind, TrainingShortcutKind::onlyNew);
}
