/*
 * Checks TrainingForm, which turns a TrainingSetup (catalog, progress, instant) and a QuizConfig
 * into the counts, German texts, size steps and visibility switches of the training form. The
 * tests also cover its static helpers for the choice sheets and for toggling a selection. Each
 * test builds a small catalog with TrainingCatalog, wraps it in a setup and compares the computed
 * fields with the strings the form is meant to show.
 */
#include "features/training/domain/training_form.h"

#include "training_catalog.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed instant, so due dates and the never-answered counts do not depend on when the test runs.
const Instant now = Instant::fromUtc(2026, 3, 14, 9, 0);

// A question answered once and correctly, due in thirty days. Box 5 makes it count as gefestigt,
// as SectionSheetChoices shows.
QuestionProgress answered(int box = 1) {
    QuestionProgress p;
    p.box = box;
    p.attempts = 1;
    p.lastOutcome = Outcome::correct;
    p.dueAt = now.addSecs(86400 * 30);
    return p;
}

/// Section A "Allgemein" (topics a: 4 easy, b: 3 hard), section B "Besonderes" (topic c: 5 medium).
std::shared_ptr<const Catalog> twoSections() {
    return TrainingCatalog()
        .section(u"A"_s, u"Allgemein"_s)
        .topic(u"a"_s, 4, Difficulty::easy)
        .topic(u"b"_s, 3, Difficulty::hard)
        .section(u"B"_s, u"Besonderes"_s)
        .topic(u"c"_s, 5, Difficulty::medium)
        .build();
}

// The subject defaults to Zivilrecht, which the start subtitle shows when nothing is restricted.
TrainingForm formOf(const TrainingSetup &setup, QuizConfig::Fields fields,
                    const std::optional<QString> &subject = u"Zivilrecht"_s) {
    return TrainingForm::compute(setup, QuizConfig(std::move(fields)), subject);
}

} // namespace

TEST(TrainingForm, TooFewMatchesShowAllAndSayTheChoiceIsShort) {
    // Topic c alone plus two more questions of topic a give seven.
    const TrainingSetup setup(
        TrainingCatalog().section(u"A"_s, u"A"_s).topic(u"a"_s, 7).section(u"B"_s, u"B"_s).topic(u"b"_s, 9).build(),
        {}, now);
    // Section A holds seven questions and ten are asked for, so the round shrinks to all seven.
    // The smaller step is 5, and there is no larger step beyond the seven available. No filter
    // entries are offered even though a section is chosen.
    const TrainingForm f = formOf(setup, {.sectionKeys = {u"A"_s}, .questionCount = 10});
    EXPECT_EQ(f.available, 7);
    EXPECT_EQ(f.roundSize, 7);
    EXPECT_EQ(f.sizeText, u"Alle 7"_s);
    EXPECT_EQ(f.sizeAnnouncement(), u"Rundengröße: Alle 7"_s);
    EXPECT_EQ(f.smaller, 5);
    EXPECT_EQ(f.larger, std::nullopt);
    EXPECT_EQ(f.startTitle, u"7 aus 7 Fragen"_s);
    EXPECT_EQ(f.startSubtitle, u"Für 10 reicht die Auswahl nicht."_s);
    EXPECT_TRUE(f.canStart);
    EXPECT_EQ(f.startConfig().questionCount(), 7);
    EXPECT_TRUE(f.filterEntries.isEmpty());
}

TEST(TrainingForm, NothingMatchingOffersTheFiltersToTakeOut) {
    const TrainingSetup setup(twoSections(), {}, now);
    // Section B holds only medium questions, so asking for easy ones leaves nothing. The form then
    // lists one entry per restriction, the section label before the difficulty label, and it
    // offers no size steps.
    const TrainingForm f = formOf(setup, {.sectionKeys = {u"B"_s}, .difficulties = {Difficulty::easy}});
    EXPECT_EQ(f.available, 0);
    EXPECT_EQ(f.startTitle, u"Keine Frage passt."_s);
    EXPECT_EQ(f.startSubtitle, std::nullopt);
    EXPECT_EQ(f.sizeText, u"–"_s);
    EXPECT_EQ(f.smaller, std::nullopt);
    EXPECT_EQ(f.larger, std::nullopt);
    EXPECT_FALSE(f.canStart);
    ASSERT_EQ(f.filterEntries.size(), 2);
    EXPECT_EQ(f.filterEntries[0].label, u"Besonderes"_s);
    EXPECT_EQ(f.filterEntries[1].label, u"Leicht"_s);
}

TEST(TrainingForm, TheSubtitleNamesTheSubjectOrTheRestrictions) {
    const TrainingSetup setup(twoSections(), {}, now);
    // With no restriction, the subtitle names the subject, or says ganzes Fach when there is none.
    // With one difficulty, it names that difficulty. The title sets the requested 10 against the
    // 12 playable questions (4 + 3 + 5).
    EXPECT_EQ(formOf(setup, {.questionCount = 10}).startSubtitle, u"Zivilrecht"_s);
    EXPECT_EQ(formOf(setup, {.questionCount = 10}, std::nullopt).startSubtitle, u"ganzes Fach"_s);
    EXPECT_EQ(formOf(setup, {.difficulties = {Difficulty::medium}, .questionCount = 5}).startSubtitle, u"Mittel"_s);
    EXPECT_EQ(formOf(setup, {.questionCount = 10}).startTitle, u"10 aus 12 Fragen"_s);
    EXPECT_EQ(formOf(setup, {.questionCount = 10}).sizeText, u"10"_s);
}

TEST(TrainingForm, SettingRowValues) {
    const TrainingSetup setup(twoSections(), {}, now);
    struct Case {
        QuizConfig::Fields in;
        QString sections, topics, difficulties;
    };
    // The topic row counts the topics within the chosen sections: Alle 2 for A alone. A single
    // topic shows its label, which is the uppercased id. Two topics read as 2 gewählt.
    // Difficulties are listed easy before hard, whatever order they were chosen in.
    const QList<Case> cases{
        {{}, u"Alle · 12 Fragen"_s, u"Alle 3"_s, u"Alle"_s},
        {{.sectionKeys = {u"A"_s}}, u"Allgemein · 7 Fragen"_s, u"Alle 2"_s, u"Alle"_s},
        {{.topicIds = {u"b"_s}}, u"Alle · 12 Fragen"_s, u"B"_s, u"Alle"_s},
        {{.topicIds = {u"a"_s, u"c"_s}, .difficulties = {Difficulty::hard, Difficulty::easy}},
         u"Alle · 12 Fragen"_s,
         u"2 gewählt"_s,
         u"Leicht, Schwer"_s},
        // Every difficulty selected comes back as no restriction.
        {{.difficulties = {Difficulty::easy, Difficulty::medium, Difficulty::hard}}, u"Alle · 12 Fragen"_s,
         u"Alle 3"_s, u"Alle"_s},
    };
    for (const Case &c : cases) {
        const TrainingForm f = formOf(setup, c.in);
        EXPECT_EQ(f.sectionValue, c.sections);
        EXPECT_EQ(f.topicValue, c.topics);
        EXPECT_EQ(f.difficultyValue, c.difficulties);
        EXPECT_TRUE(f.showSections && f.showTopics && f.showDifficulties);
        EXPECT_EQ(f.singleChoiceNote, std::nullopt);
    }
    EXPECT_EQ(settingRowAccessibleLabel(u"Teilbereich"_s, u"Alle · 12 Fragen"_s),
              u"Teilbereich: Alle · 12 Fragen. Ändern"_s);
}

TEST(TrainingForm, ThreeSectionsSelectedOfFourReadAsACount) {
    const TrainingSetup setup(TrainingCatalog()
                                  .section(u"A"_s, u"A"_s).topic(u"a"_s, 1)
                                  .section(u"B"_s, u"B"_s).topic(u"b"_s, 1)
                                  .section(u"C"_s, u"C"_s).topic(u"c"_s, 1)
                                  .section(u"D"_s, u"D"_s).topic(u"d"_s, 1)
                                  .build(),
                              {}, now);
    // Three of four sections read as a count. With one question each, they hold 3 Fragen.
    EXPECT_EQ(formOf(setup, {.sectionKeys = {u"A"_s, u"B"_s, u"C"_s}}).sectionValue, u"3 Teilbereiche · 3 Fragen"_s);
}

TEST(TrainingForm, TheOnlyNewSwitch) {
    ProgressMap some;
    some.insert(u"a1"_s, answered());
    ProgressMap allOfA;
    for (const QString &id : {u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s, u"b1"_s, u"b2"_s, u"b3"_s})
        allOfA.insert(id, answered());
    struct Case {
        const char *name;
        ProgressMap progress;
        QuizConfig::Fields in;
        QString subtitle;
        bool enabled;
    };
    const QList<Case> cases{
        {"nothing matches", {}, {.topicIds = {u"a"_s}, .difficulties = {Difficulty::hard}},
         u"Fragen, die du noch nie beantwortet hast"_s, false},
        {"some new", some, {}, u"11 noch nie beantwortet"_s, true},
        {"all answered", allOfA, {.sectionKeys = {u"A"_s}}, u"Du hast alle 7 schon einmal beantwortet."_s, false},
        {"all answered but switched on", allOfA, {.sectionKeys = {u"A"_s}, .onlyNew = true},
         u"Du hast alle 7 schon einmal beantwortet."_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TrainingSetup setup(twoSections(), c.progress, now);
        const TrainingForm f = formOf(setup, c.in);
        EXPECT_EQ(f.onlyNewSubtitle, c.subtitle);
        EXPECT_EQ(f.onlyNewEnabled, c.enabled);
    }
}

TEST(TrainingForm, ASubjectWithoutChoicesExplainsWhatIsLeft) {
    // One section without an id, one topic and one difficulty leave nothing to choose, so every
    // filter row is hidden and the note explains why.
    const TrainingSetup single(TrainingCatalog().section(std::nullopt, u"Alles"_s).topic(u"x"_s, 6, Difficulty::easy).build(),
                               {}, now);
    const TrainingForm f = formOf(single, {});
    EXPECT_FALSE(f.showSections || f.showTopics || f.showDifficulties);
    EXPECT_EQ(f.singleChoiceNote,
              u"Alle Fragen gehören zum Thema X und sind leicht. Zu wählen gibt es hier nur, wie viele du spielst."_s);

    const TrainingSetup undated(TrainingCatalog().section(std::nullopt, u"Alles"_s).topic(u"x"_s, 2).topic(u"y"_s, 2).build(),
                                {}, now);
    EXPECT_EQ(formOf(undated, {}).singleChoiceNote, std::nullopt); // two topics: the topic row is shown

    // A topic with no playable question gives no note either.
    const TrainingSetup empty(TrainingCatalog().section(u"A"_s, u"A"_s).topic(u"x"_s, 2, std::nullopt, false).build(),
                              {}, now);
    EXPECT_EQ(formOf(empty, {}).singleChoiceNote, std::nullopt);
    EXPECT_EQ(TrainingForm::intro(), u"Stell dir deine Runde zusammen. Die Erklärung kommt nach jeder Antwort."_s);
}

TEST(TrainingForm, SectionSheetChoices) {
    ProgressMap progress;
    // Box 5 counts as gefestigt: 1 of the 5 questions overall, and 1 of the 3 in ZGV. The first
    // choice has no value and stands for all sections. A section whose id differs from its label
    // shows both.
    progress.insert(u"a1"_s, answered(5));
    const TrainingSetup setup(
        TrainingCatalog().section(u"ZGV"_s, u"Zivilgerichtliches Verfahren"_s).topic(u"a"_s, 3)
            .section(u"EO"_s, u"EO"_s).topic(u"b"_s, 2).build(),
        progress, now);
    const auto choices = TrainingForm::sectionChoices(setup);
    ASSERT_EQ(choices.size(), 3);
    EXPECT_EQ(choices[0].value, std::nullopt);
    EXPECT_EQ(choices[0].label, u"Alle Teilbereiche"_s);
    EXPECT_EQ(choices[0].subtitle, u"1 von 5 gefestigt"_s);
    EXPECT_EQ(choices[0].count, 5);
    EXPECT_EQ(choices[1].value, u"ZGV"_s);
    EXPECT_EQ(choices[1].label, u"Zivilgerichtliches Verfahren · ZGV"_s);
    EXPECT_EQ(choices[1].accessibleLabel(), u"Zivilgerichtliches Verfahren · ZGV, 3 Fragen, 1 von 3 gefestigt"_s);
    EXPECT_EQ(choices[2].label, u"EO"_s); // the id equals the label
}

TEST(TrainingForm, DifficultyCountsFollowTheOtherFilters) {
    const TrainingSetup setup(twoSections(), {}, now);
    // The counts keep section A but ignore the current easy selection: Alle 7, Leicht 4, Mittel 0
    // (A has no medium topic), Schwer 3.
    const auto choices = TrainingForm::difficultyChoices(
        setup, setup.sanitize(QuizConfig({.sectionKeys = {u"A"_s}, .difficulties = {Difficulty::easy}})));
    ASSERT_EQ(choices.size(), 4);
    EXPECT_EQ(choices[0].label, u"Alle"_s);
    EXPECT_EQ(choices[0].count, 7);
    EXPECT_EQ(choices[0].accessibleLabel(), u"Alle, 7 Fragen"_s);
    EXPECT_EQ(choices[1].label, u"Leicht"_s);
    EXPECT_EQ(choices[1].count, 4);
    EXPECT_EQ(choices[2].count, 0);
    EXPECT_EQ(choices[3].count, 3);
}

TEST(TrainingForm, SelectingEveryChoiceMeansNoRestriction) {
    // The third argument is the number of choices. Adding B makes {A, B} complete at 2, which
    // turns into the empty set, meaning no restriction. Removing A also leaves the empty set.
    QSet<QString> s = TrainingForm::toggled({}, u"A"_s, 2);
    EXPECT_EQ(s, QSet<QString>{u"A"_s});
    EXPECT_TRUE(TrainingForm::toggled(s, u"B"_s, 2).isEmpty());
    EXPECT_TRUE(TrainingForm::toggled(s, u"A"_s, 2).isEmpty());

    const EnumSet<Difficulty> two{Difficulty::easy, Difficulty::medium};
    // Adding hard completes all three difficulties, giving the empty set. Removing easy from
    // {easy, medium} leaves medium alone.
    EXPECT_TRUE(TrainingForm::toggled(two, Difficulty::hard, 3).isEmpty());
    EXPECT_EQ(TrainingForm::toggled(two, Difficulty::easy, 3), EnumSet<Difficulty>{Difficulty::medium});
}

TEST(TrainingForm, ShortcutAccessibleLabel) {
    const TrainingShortcut s{TrainingShortcutKind::weakest, u"C · 3 von 57 gefestigt · 10 Fragen"_s,
                             TrainingSetup::defaultConfig()};
    // The kind's label comes first, then the shortcut's text, then the action.
    EXPECT_EQ(shortcutAccessibleLabel(s), u"Schwächster Teilbereich: C · 3 von 57 gefestigt · 10 Fragen. Runde starten"_s);
}
