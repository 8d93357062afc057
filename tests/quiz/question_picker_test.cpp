/*
 * Checks QuestionPicker: candidates filters a catalog by config and progress and keeps catalog
 * order, pick chooses and orders question ids per quiz mode, and displayOrder sets the order of a
 * question's options. Helpers build progress around a fixed now, so due, not due and answer times
 * are plain offsets from it. SeededRandomSource makes shuffles repeatable and IdentityRandom makes
 * them predictable, so results can be compared between pickers and seeds. Further tests check that
 * ProgressByQuestion gives the same picks as a map by id and that shuffleInPlace spreads evenly
 * over permutations.
 */
#include "features/quiz/domain/question_picker.h"

#include "quiz_test_questions.h"

#include <gtest/gtest.h>

#include <map>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::catalogOf;
using test::question;

const Instant now = Instant::fromUtc(2026, 5, 4, 8);

// One attempt in box 1 with the given last outcome; dueAt and lastAnsweredAt may be empty.
QuestionProgress answered(Outcome last, std::optional<Instant> dueAt, std::optional<Instant> lastAt = std::nullopt) {
    QuestionProgress p;
    p.attempts = 1;
    p.box = 1;
    p.lastOutcome = last;
    p.dueAt = dueAt;
    p.lastAnsweredAt = lastAt;
    return p;
}

// Correct answer whose due instant is an hour before now by default, answered a day before that.
QuestionProgress due(Instant at = now.addSecs(-3600)) {
    return answered(Outcome::correct, at, at.addSecs(-86400));
}

// Correct answer answered an hour ago and due an hour from now.
QuestionProgress notDue() {
    return answered(Outcome::correct, now.addSecs(3600), now.addSecs(-3600));
}

Question q(const QString &id) {
    return question(id, QuestionType::singleChoice, {u"a"_s, u"b"_s});
}

QuizConfig config(QuizMode mode, int count = 10) {
    return QuizConfig({.mode = mode, .questionCount = count});
}

// True when turning the list into a set loses no entry.
bool noDuplicates(const QStringList &ids) {
    return QSet<QString>(ids.cbegin(), ids.cend()).size() == ids.size();
}

/// Always draws the largest index: Fisher–Yates then leaves every list as it is.
class IdentityRandom final : public RandomSource {
public:
    std::uint64_t nextBelow(std::uint64_t bound) override { return bound - 1; }
};

TEST(PickerCandidates, EachFilterInCatalogOrder) {
    Question inSection = q(u"sec"_s);
    inSection.sectionId = u"s1"_s;
    inSection.difficulty = Difficulty::hard;
    Question otherArea = q(u"area2"_s);
    otherArea.areaId = u"A2"_s;
    otherArea.topicId = u"t2"_s;
    otherArea.difficulty = Difficulty::easy;
    Question locked = q(u"locked"_s);
    locked.playable = false;
    Question fresh = q(u"fresh"_s);
    Question wrong = q(u"wrong"_s);
    Question unsure = q(u"unsure"_s);
    Question dueQ = q(u"due"_s);
    Question later = q(u"later"_s);
    const auto catalog = catalogOf({inSection, otherArea, locked, fresh, wrong, unsure, dueQ, later});

    QuestionProgress unsureP = notDue();
    unsureP.unsure = true;
    // The wrong answer is due only in an hour, so it appears in mistakes but not in review.
    const QHash<QString, QuestionProgress> progress{
        {u"wrong"_s, answered(Outcome::wrong, now.addSecs(3600))},
        {u"unsure"_s, unsureP},
        {u"due"_s, due()},
        {u"later"_s, notDue()},
        {u"locked"_s, answered(Outcome::wrong, now)},
    };
    const QuestionPicker picker(catalog, progress, now);

    const auto ids = [&](const QuizConfig &c) {
        QStringList out;
        for (const Question *question : picker.candidates(c))
            out.push_back(question->id);
        return out;
    };
    const struct {
        const char *name;
        QuizConfig config;
        QStringList ids;
    } cases[] = {
        {"everythingPlayable", config(QuizMode::training),
         {u"sec"_s, u"area2"_s, u"fresh"_s, u"wrong"_s, u"unsure"_s, u"due"_s, u"later"_s}},
        {"questionIdsInAnyOrder",
         QuizConfig({.mode = QuizMode::training, .questionIds = QStringList{u"due"_s, u"sec"_s, u"locked"_s}}),
         {u"sec"_s, u"due"_s}},
        {"area", QuizConfig({.mode = QuizMode::training, .areaId = u"A2"_s}), {u"area2"_s}},
        {"sectionKeyFallsBackToArea", QuizConfig({.mode = QuizMode::training, .sectionKeys = {u"s1"_s, u"A2"_s}}),
         {u"sec"_s, u"area2"_s}},
        {"topic", QuizConfig({.mode = QuizMode::training, .topicIds = {u"t2"_s}}), {u"area2"_s}},
        {"difficultyDropsQuestionsWithout",
         QuizConfig({.mode = QuizMode::training, .difficulties = {Difficulty::hard, Difficulty::medium}}),
         {u"sec"_s}},
        {"onlyNew", QuizConfig({.mode = QuizMode::training, .onlyNew = true}),
         {u"sec"_s, u"area2"_s, u"fresh"_s}},
        {"reviewOnlyDue", config(QuizMode::review), {u"due"_s}},
        {"mistakesWrongAndUnsure", config(QuizMode::mistakes), {u"wrong"_s, u"unsure"_s}},
        {"onlyNewMistakesIsEmpty", QuizConfig({.mode = QuizMode::mistakes, .onlyNew = true}), {}},
        {"nothingMatches", QuizConfig({.mode = QuizMode::training, .topicIds = {u"none"_s}}), {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ids(c.config), c.ids) << c.name;
        // Empty candidates must also give an empty pick.
        if (c.ids.isEmpty()) {
            EXPECT_TRUE(picker.pick(c.config).ids.isEmpty()) << c.name;
        }
    }
}

TEST(PickerPick, ShuffledModesTakeDistinctQuestionsUpToTheCount) {
    QList<Question> questions;
    for (int i = 0; i < 40; ++i)
        questions.push_back(q(u"q%1"_s.arg(i)));
    const auto catalog = catalogOf(questions);

    for (QuizMode mode : {QuizMode::training, QuizMode::exam, QuizMode::duel}) {
        // Two sources with the same seed must give the same 20 distinct ids.
        SeededRandomSource a(7), b(7);
        const QStringList first = QuestionPicker(catalog, {}, now, &a).pick(config(mode, 20)).ids;
        EXPECT_EQ(first.size(), 20);
        EXPECT_TRUE(noDuplicates(first));
        EXPECT_EQ(QuestionPicker(catalog, {}, now, &b).pick(config(mode, 20)).ids, first);
    }
    SeededRandomSource r(3);
    // A count above the 40 candidates returns all of them, each once.
    const QStringList all = QuestionPicker(catalog, {}, now, &r).pick(config(QuizMode::training, 100)).ids;
    EXPECT_EQ(all.size(), 40);
    EXPECT_TRUE(noDuplicates(all));
    // A count of zero or below gives an empty round; the reused source only affects which ids
    // would be drawn, not emptiness.
    EXPECT_TRUE(QuestionPicker(catalog, {}, now, &r).pick(config(QuizMode::training, 0)).ids.isEmpty());
    EXPECT_TRUE(QuestionPicker(catalog, {}, now, &r).pick(config(QuizMode::training, -3)).ids.isEmpty());
}

// Wrong, partial, skipped and revealed all count as mistakes, ordered by lastAnsweredAt newest
// first, with an undated one last; the count cuts after ordering.
TEST(PickerPick, MistakesNewestFirstUndatedLast) {
    const auto catalog = catalogOf({q(u"old"_s), q(u"undated"_s), q(u"newest"_s), q(u"middle"_s)});
    const QHash<QString, QuestionProgress> progress{
        {u"old"_s, answered(Outcome::wrong, std::nullopt, now.addSecs(-3000))},
        {u"undated"_s, answered(Outcome::partial, std::nullopt)},
        {u"newest"_s, answered(Outcome::skipped, std::nullopt, now.addSecs(-10))},
        {u"middle"_s, answered(Outcome::revealed, std::nullopt, now.addSecs(-500))},
    };
    EXPECT_EQ(QuestionPicker(catalog, progress, now).pick(config(QuizMode::mistakes)).ids,
              (QStringList{u"newest"_s, u"middle"_s, u"old"_s, u"undated"_s}));
    EXPECT_EQ(QuestionPicker(catalog, progress, now).pick(config(QuizMode::mistakes, 2)).ids,
              (QStringList{u"newest"_s, u"middle"_s}));
}

// A changed solution comes first even though not yet due, then due questions by oldest dueAt; a
// question not due is left out.
TEST(PickerPick, ReviewChangedSolutionsFirstThenOldestDue) {
    const auto catalog = catalogOf({q(u"recent"_s), q(u"changed"_s), q(u"oldest"_s), q(u"notDue"_s)});
    QuestionProgress changed = notDue();
    changed.solutionChanged = true;
    const QHash<QString, QuestionProgress> progress{
        {u"recent"_s, due(now.addSecs(-60))},
        {u"changed"_s, changed},
        {u"oldest"_s, due(now.addSecs(-86400 * 5))},
        {u"notDue"_s, notDue()},
    };
    EXPECT_EQ(QuestionPicker(catalog, progress, now).pick(config(QuizMode::review)).ids,
              (QStringList{u"changed"_s, u"oldest"_s, u"recent"_s}));
}

// Daily mode with count 5 takes up to three due questions, then new ones, then fills with more due
// or not-due questions.
TEST(PickerPick, DailyMixAtMostThreeDueThenNew) {
    const auto pickDaily = [](int dueCount, int freshCount, int other, std::uint64_t seed) {
        QList<Question> questions;
        QHash<QString, QuestionProgress> progress;
        for (int i = 0; i < dueCount; ++i) {
            questions.push_back(q(u"due%1"_s.arg(i)));
            progress.insert(questions.last().id, due());
        }
        for (int i = 0; i < freshCount; ++i)
            questions.push_back(q(u"new%1"_s.arg(i)));
        for (int i = 0; i < other; ++i) {
            questions.push_back(q(u"later%1"_s.arg(i)));
            progress.insert(questions.last().id, notDue());
        }
        SeededRandomSource random(seed);
        return QuestionPicker(catalogOf(questions), progress, now, &random).pick(config(QuizMode::daily, 5)).ids;
    };
    const auto kinds = [](const QStringList &ids) {
        QString out;
        for (const QString &id : ids)
            out += id.startsWith(u"due"_s) ? u'D' : id.startsWith(u"new"_s) ? u'N' : u'L';
        return out;
    };

    // The same pattern must hold for every seed: 6 due and 1 new gives DDDND, 1 due and 2 new
    // gives DNNLL, and only 2 candidates give 2 ids.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const QStringList twoDue = pickDaily(2, 10, 4, seed);
        EXPECT_EQ(kinds(twoDue), u"DDNNN"_s);
        EXPECT_TRUE(noDuplicates(twoDue));

        const QStringList sixDue = pickDaily(6, 1, 0, seed);
        EXPECT_EQ(kinds(sixDue), u"DDDND"_s);
        EXPECT_TRUE(noDuplicates(sixDue));

        const QStringList fewNew = pickDaily(1, 2, 8, seed);
        EXPECT_EQ(kinds(fewNew), u"DNNLL"_s);
        EXPECT_TRUE(noDuplicates(fewNew));

        EXPECT_EQ(kinds(pickDaily(1, 1, 0, seed)), u"DN"_s);
    }
}

// A round start hands the picker the states by place in the catalog: every
// mode must find, pick and order exactly as from the same states by id.
TEST(PickerPick, StatesByPlaceInTheCatalogPickAsStatesById) {
    QList<Question> questions;
    QHash<QString, QuestionProgress> byId;
    for (int i = 0; i < 60; ++i) {
        Question question = q(u"q%1"_s.arg(i));
        // Some questions are unplayable, some belong to case studies, and every fourth one has no
        // progress.
        question.playable = i % 17 != 8;
        if (i % 10 == 6)
            question.caseStudy = CaseStudyRef{u"cs%1"_s.arg(i % 3), u"Fall"_s, u"…"_s, i % 4 + 1, 4};
        questions.push_back(question);
        if (i % 4 == 3)
            continue;
        // Outcomes cycle through values 0 to 4, due instants range from 3 hours ago to 3 hours
        // ahead, and every tenth question from i = 5 has no answer time.
        QuestionProgress p = answered(Outcome(i % 5), now.addSecs(qint64(i % 7 - 3) * 3600),
                                      i % 10 == 5 ? std::nullopt : std::optional(now.addSecs(-qint64(i % 23) * 60)));
        p.attempts = i % 6;
        p.box = i % 6;
        p.unsure = i % 11 == 0;
        p.solutionChanged = i % 13 == 0;
        byId.insert(question.id, p);
    }
    // A state whose question was removed from the catalog.
    byId.insert(u"gone"_s, due());
    const auto catalog = catalogOf(questions);
    ProgressByQuestion byPlace(*catalog);
    // Only playable questions get a place-based state, so states of unplayable questions and of
    // "gone" exist only in byId and must not change any result.
    for (const Question *question : catalog->playable()) {
        if (byId.contains(question->id))
            byPlace.set(*question, byId.value(question->id));
    }

    std::vector<QuizConfig> configs;
    for (const QuizMode mode : {QuizMode::training, QuizMode::exam, QuizMode::duel, QuizMode::daily, QuizMode::review,
                                QuizMode::mistakes}) {
        for (const int count : {3, 5, 20, 80}) {
            configs.push_back(QuizConfig({.mode = mode, .questionCount = count}));
            configs.push_back(QuizConfig({.mode = mode, .questionCount = count, .onlyNew = true}));
        }
    }
    for (const QuizConfig &config : configs) {
        SCOPED_TRACE(quizModeName(config.mode()).toStdString() + " " + std::to_string(config.questionCount()) +
                     (config.onlyNew() ? " new" : ""));
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            // Each picker has its own source with the same seed, so both draw the same sequence.
            SeededRandomSource a(seed);
            SeededRandomSource b(seed);
            const QuestionPicker fromIds(catalog, byId, now, &a);
            const QuestionPicker fromPlaces(catalog, byPlace, now, &b);
            EXPECT_EQ(fromPlaces.candidates(config), fromIds.candidates(config));
            const QStringList ids = fromIds.pick(config).ids;
            EXPECT_EQ(fromPlaces.pick(config).ids, ids);
            // Option orders are compared for every picked id, in the same sequence on both
            // pickers, so their random draws stay aligned.
            for (const QString &id : ids)
                EXPECT_EQ(fromPlaces.displayOrder(*catalog->questionById(id)),
                          fromIds.displayOrder(*catalog->questionById(id)));
        }
    }
}

TEST(PickerProgressByQuestion, KnowsOnlyTheStatesSetForItsOwnCatalog) {
    const auto catalog = catalogOf({q(u"a"_s), q(u"b"_s), q(u"c"_s)});
    const auto other = catalogOf({q(u"a"_s)});
    ProgressByQuestion states(*catalog);
    EXPECT_EQ(states.of(*catalog->questionById(u"b"_s)), QuestionProgress{}) << "nothing set yet";
    states.set(*catalog->questionById(u"b"_s), due());
    states.set(*catalog->questionById(u"c"_s), notDue());
    EXPECT_EQ(states.of(*catalog->questionById(u"a"_s)), QuestionProgress{});
    EXPECT_EQ(states.of(*catalog->questionById(u"b"_s)), due());
    EXPECT_EQ(states.of(*catalog->questionById(u"c"_s)), notDue());
    // A question with the same id but from another catalog gets the default state.
    EXPECT_EQ(states.of(*other->questionById(u"a"_s)), QuestionProgress{}) << "a question of another catalog";
}

TEST(PickerPick, AkteFollowsTheStageListAndGroupsCaseStudies) {
    Question part1 = q(u"cs-1"_s);
    part1.caseStudy = CaseStudyRef{u"cs"_s, u"Fall"_s, u"…"_s, 1, 3};
    Question part3 = q(u"cs-3"_s);
    part3.caseStudy = CaseStudyRef{u"cs"_s, u"Fall"_s, u"…"_s, 3, 3};
    Question part2 = q(u"cs-2"_s);
    part2.caseStudy = CaseStudyRef{u"cs"_s, u"Fall"_s, u"…"_s, 2, 3};
    const auto catalog = catalogOf({part1, q(u"x1"_s), part2, q(u"x2"_s), part3, q(u"x3"_s)});
    const QuestionPicker picker(catalog, {}, now);

    // Akte mode takes the stage list as questionIds and keeps its order rather than catalog order.
    const auto akte = [](QStringList ids, int count = 10) {
        return QuizConfig({.mode = QuizMode::akte, .questionCount = count, .questionIds = std::move(ids),
                           .akteId = u"a"_s, .akteStage = 1});
    };
    // Parts 3 and 1 drawn at positions 2 and 5 stand together at 2 and 3; part 2 was not drawn.
    EXPECT_EQ(picker.pick(akte({u"x1"_s, u"cs-3"_s, u"x2"_s, u"x3"_s, u"cs-1"_s})).ids,
              (QStringList{u"x1"_s, u"cs-1"_s, u"cs-3"_s, u"x2"_s, u"x3"_s}));
    // Without case-study parts the stage list order is kept as given.
    EXPECT_EQ(picker.pick(akte({u"x3"_s, u"x1"_s, u"x2"_s})).ids, (QStringList{u"x3"_s, u"x1"_s, u"x2"_s}));
    // A repeated id in the stage list still enters the round once.
    EXPECT_EQ(picker.pick(akte({u"x2"_s, u"x2"_s, u"x1"_s}, 2)).ids, (QStringList{u"x2"_s, u"x1"_s}));
    // Only the taken questions are grouped: the count cuts before grouping.
    EXPECT_EQ(picker.pick(akte({u"cs-2"_s, u"x1"_s, u"cs-1"_s}, 2)).ids, (QStringList{u"cs-2"_s, u"x1"_s}));
}

TEST(PickerDisplayOrder, OrderingNeverStartsSolved) {
    // A two-item ordering has only one unsolved arrangement, so it must always show b, a.
    Question two = question(u"o2"_s, QuestionType::ordering, {u"a"_s, u"b"_s});
    two.shuffle = true;
    two.correctOrder = QStringList{u"a"_s, u"b"_s};
    Question four = question(u"o4"_s, QuestionType::ordering, {u"a"_s, u"b"_s, u"c"_s, u"d"_s});
    four.shuffle = true;
    four.correctOrder = QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    Question noSolution = question(u"o0"_s, QuestionType::ordering, {u"a"_s, u"b"_s, u"c"_s});
    noSolution.shuffle = true;
    const auto catalog = catalogOf({two, four, noSolution});

    IdentityRandom identity;
    const QuestionPicker fixed(catalog, {}, now, &identity);
    // IdentityRandom yields reversed option lists for orderings, also for one without a correct
    // order.
    EXPECT_EQ(fixed.displayOrder(two), (QStringList{u"b"_s, u"a"_s}));
    EXPECT_EQ(fixed.displayOrder(four), (QStringList{u"d"_s, u"c"_s, u"b"_s, u"a"_s}));
    EXPECT_EQ(fixed.displayOrder(noSolution), (QStringList{u"c"_s, u"b"_s, u"a"_s}));

    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        SeededRandomSource random(seed);
        const QuestionPicker picker(catalog, {}, now, &random);
        EXPECT_EQ(picker.displayOrder(two), (QStringList{u"b"_s, u"a"_s}));
        const QStringList shown = picker.displayOrder(four);
        // Four items must never appear in their correct order, yet keep all four items.
        EXPECT_NE(shown, *four.correctOrder);
        EXPECT_EQ(QSet<QString>(shown.cbegin(), shown.cend()), (QSet<QString>{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    }
}

// Shuffling applies only to choice options with more than one entry; a text question and an
// unshuffled question keep catalog order.
TEST(PickerDisplayOrder, CatalogOrderUnlessChoiceOptionsShuffle) {
    Question unshuffled = question(u"c1"_s, QuestionType::multipleChoice, {u"a"_s, u"b"_s, u"c"_s});
    Question single = question(u"c2"_s, QuestionType::singleChoice, {u"a"_s});
    single.shuffle = true;
    Question typed = question(u"t"_s, QuestionType::shortText, {u"a"_s, u"b"_s});
    typed.shuffle = true;
    Question shuffled = question(u"c3"_s, QuestionType::yesNo, {u"yes"_s, u"no"_s});
    shuffled.shuffle = true;
    const auto catalog = catalogOf({unshuffled, single, typed, shuffled});

    std::map<QString, int> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededRandomSource random(seed);
        const QuestionPicker picker(catalog, {}, now, &random);
        EXPECT_EQ(picker.displayOrder(unshuffled), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
        EXPECT_EQ(picker.displayOrder(single), QStringList{u"a"_s});
        EXPECT_EQ(picker.displayOrder(typed), (QStringList{u"a"_s, u"b"_s}));
        ++seen[picker.displayOrder(shuffled).join(u',')];
    }
    // Choice options may stay in catalog order, and are sometimes swapped.
    EXPECT_EQ(seen.size(), 2u);
}

TEST(RandomSourceShuffle, UniformOverAllPermutations) {
    SeededRandomSource random(2024);
    std::map<QString, int> counts;
    // 6000 shuffles of three items give six permutations, each expected about 1000 times, with a
    // tolerance of 120.
    for (int i = 0; i < 6000; ++i) {
        QStringList list{u"a"_s, u"b"_s, u"c"_s};
        shuffleInPlace(list, random);
        ++counts[list.join(QString())];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto &[perm, n] : counts)
        EXPECT_NEAR(n, 1000, 120) << perm.toStdString();

    SeededRandomSource a(99), b(99);
    // Same seed, same sequence; every value stays below the bound of 7.
    for (int i = 0; i < 100; ++i) {
        const auto x = a.nextBelow(7);
        EXPECT_LT(x, 7u);
        EXPECT_EQ(x, b.nextBelow(7));
    }
}

} // namespace
} // namespace lumora
