/*
 * Checks LearningEngine::record against a database opened and migrated in a temporary directory,
 * with a fake clock fixed at kNow, sequential UUIDs, fixed reward rules and a daily goal read
 * through a lambda. Each test records one or more answers and then reads back attempt rows,
 * question state, ledger rows, XP events and the daily stat row to see what each record call
 * wrote. The engine holds references to the fixture's db, clock, ledger, rules and uuids, so those
 * must outlive it. The goal member is reached through `this`, so a test can swap it between
 * answers and the next call sees the new value.
 */
#include "features/quiz/data/learning_engine.h"

#include "data/db/schema.h"
#include "data/db/tables/coin_tables.h"
#include "data/db/tables/learning_state_tables.h"
#include "data/db/tables/progress_tables.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// 10:00 in Vienna (summer time); the next learning day starts at 22:00 UTC.
const Instant kNow = Instant::fromUtc(2026, 5, 4, 8, 0);
// Due time of a question that lands in box 1 or keeps a weak box: the start of the next Vienna
// day, expected in the state rows below.
const Instant kNextMidnight = Instant::fromUtc(2026, 5, 4, 22, 0);
// Day key of kNow; daily stat rows and the goal XP refKey are keyed by it.
const QString kDay = u"2026-05-04"_s;

// Solution hash and revision embed the id, so an attempt row shows which question's values it
// copied.
Question question(const QString &id) {
    Question q;
    q.id = id;
    q.areaId = u"zivilrecht"_s;
    q.playable = true;
    q.solutionHash = u"hash-"_s + id;
    q.revision = u"rev-"_s + id;
    return q;
}

// First correct answers pay 5 coins and correct reviews pay 2; the expected claims below carry
// exactly these amounts.
RewardConfig rewards() {
    RewardConfig config;
    config.firstCorrect = 5;
    config.firstCorrectDailyCap = 20;
    config.reviewCorrect = 2;
    config.reviewDailyCap = 10;
    return config;
}

class LearningEngineTest : public ::testing::Test {
protected:
    // The database must be open before the ledger and engine take references to it; the engine
    // gets a lambda rather than the current goal value, so the goal is read again at each answer.
    void SetUp() override {
        db = schema::openAndMigrate(dir.file(u"lumora.sqlite"_s));
        ledger = std::make_unique<LedgerRepository>(*db, clock, uuids);
        engine = std::make_unique<LearningEngine>(*db, clock, *ledger, rules, [this] { return goal(); }, uuids);
    }

    // The input keeps a pointer to q, so q must outlive the record call; the 4000 ms duration is
    // what reappears as active time.
    AttemptInput answer(const Question &q, Grade grade, const QString &session = u"round-1"_s) {
        AttemptInput input;
        input.sessionId = session;
        input.mode = QuizMode::training;
        input.question = &q;
        input.response = QuestionResponse(ChoiceResponse{false, {u"a"_s}});
        input.grade = grade;
        input.catalogVersion = u"2026.1"_s;
        input.durationMs = 4000;
        return input;
    }

    QuestionStateRow state(const QString &id) {
        return db->selectOne<QuestionStateRow>(col(&QuestionStateRow::questionId) == id);
    }
    DailyStatRow today() { return db->selectOne<DailyStatRow>(col(&DailyStatRow::dayKey) == kDay); }
    std::vector<XpEventRow> xpEvents() {
        // Ordered by rowid so index 0 is the first event written and back() the latest.
        return db->select<XpEventRow>({std::nullopt, {OrderTerm{"rowid ASC"}}, std::nullopt});
    }

    // Members are destroyed in reverse order: engine and ledger go before db, and db before the
    // directory that holds its file.
    test::TempDir dir;
    std::unique_ptr<Db> db;
    test::FakeClock clock{kNow};
    SequentialUuidSource uuids;
    RewardRules rules{rewards()};
    // Default goal of 10 answers, so the few answers in most tests never meet it.
    std::function<int()> goal = [] { return 10; };
    std::unique_ptr<LedgerRepository> ledger;
    std::unique_ptr<LearningEngine> engine;
};

TEST_F(LearningEngineTest, FirstCorrectAnswerInTrainingWritesEveryPart) {
    const Question q1 = question(u"q1"_s);
    const AttemptRecord record = engine->record(answer(q1, Grade::correct()));

    const RewardClaim first{u"first:q1"_s, 5, u"Erstmals richtig: q1"_s, u"first"_s};
    // Fields are the reward claims, whether this was the first attempt on the question, and
    // whether it was due.
    EXPECT_EQ(record, (AttemptRecord{{first}, true, false}));

    const AttemptRow attempt = db->selectOne<AttemptRow>(col(&AttemptRow::questionId) == u"q1"_s);
    EXPECT_EQ(attempt.sessionId, u"round-1"_s);
    EXPECT_EQ(attempt.mode, u"training"_s);
    EXPECT_EQ(attempt.outcome, u"correct"_s);
    EXPECT_EQ(attempt.responseJson, std::optional<QString>(u"{\"kind\":\"choice\",\"ids\":[\"a\"]}"_s));
    EXPECT_EQ(attempt.answeredAt, kNow);
    EXPECT_EQ(attempt.dayKey, kDay);
    EXPECT_EQ(attempt.revision, u"rev-q1"_s);
    EXPECT_EQ(attempt.solutionHash, u"hash-q1"_s);
    EXPECT_EQ(attempt.durationMs, std::optional<qint64>(4000));
    EXPECT_TRUE(attempt.firstAttempt);
    EXPECT_FALSE(attempt.wasDue);

    const QuestionStateRow row = state(u"q1"_s);
    EXPECT_EQ(row.box, 1);
    // Box 1 is due at the next local midnight, 14 hours after the 10:00 answer.
    EXPECT_EQ(row.dueAt, std::optional<Instant>(kNextMidnight));
    EXPECT_EQ(row.lastOutcome, std::optional<QString>(u"correct"_s));
    EXPECT_EQ(row.attempts, 1);
    EXPECT_EQ(row.correctCount, 1);
    EXPECT_FALSE(row.unsure);
    EXPECT_EQ(row.solutionHash, std::optional<QString>(u"hash-q1"_s));
    EXPECT_EQ(row.firstAnsweredAt, std::optional<Instant>(kNow));
    EXPECT_EQ(row.firstCorrectAt, std::optional<Instant>(kNow));

    const auto ledgerRow = db->selectOne<LedgerRow>(col(&LedgerRow::rewardKey) == u"first:q1"_s);
    EXPECT_EQ(ledgerRow.amount, 5);
    EXPECT_EQ(ledgerRow.status, u"pending"_s);

    const auto xp = xpEvents();
    ASSERT_EQ(xp.size(), 1u);
    // A plain correct answer earns 10 XP; refKey ties the event to its attempt row by id.
    EXPECT_EQ(xp[0].amount, 10);
    EXPECT_EQ(xp[0].reason, u"Antwort q1"_s);
    EXPECT_EQ(xp[0].refKey, std::optional<QString>(u"attempt:"_s + attempt.id));

    // The 10 and 4000 match the XP event and the input duration; the day is not yet marked as goal
    // met.
    EXPECT_EQ(today(), (DailyStatRow{kDay, 1, 1, 1, 1, 0, 0, 10, 4000, false, false}));
}

TEST_F(LearningEngineTest, AnEarlierFirstCorrectAnswerHoldsTheReward) {
    const Question q1 = question(u"q1"_s);
    engine->record(answer(q1, Grade::correct(), u"round-1"_s));
    // A different session, so this is not discarded as a repeat within a round; it earns no claim
    // and leaves firstCorrectAt at the first answer.
    const AttemptRecord again = engine->record(answer(q1, Grade::correct(), u"round-2"_s));

    EXPECT_EQ(again, (AttemptRecord{{}, false, false}));
    EXPECT_EQ(db->count<LedgerRow>(), 1);
    EXPECT_EQ(state(u"q1"_s).firstCorrectAt, std::optional<Instant>(kNow));
    EXPECT_EQ(today().firstAttempts, 1);
    EXPECT_EQ(today().answered, 2);
}

TEST_F(LearningEngineTest, DueQuestionInTheReviewEarnsTheReviewClaim) {
    const Question q1 = question(u"q1"_s);
    engine->record(answer(q1, Grade::correct(), u"round-1"_s));
    // One hour past the next midnight puts the answer on the following day key, when q1 from box 1
    // is due.
    clock.set(kNextMidnight.addSecs(3600));
    const QString nextDay = u"2026-05-05"_s;

    AttemptInput input = answer(q1, Grade::correct(), u"round-2"_s);
    input.mode = QuizMode::review;
    const AttemptRecord record = engine->record(input);

    // The claim key carries the day, so one question yields at most one review claim per day.
    const RewardClaim review{u"review:q1:"_s + nextDay, 2, u"Wiederholung richtig: q1"_s, u"review"_s};
    EXPECT_EQ(record, (AttemptRecord{{review}, false, true}));
    const auto day = db->selectOne<DailyStatRow>(col(&DailyStatRow::dayKey) == nextDay);
    EXPECT_EQ(day.reviews, 1);
    EXPECT_EQ(day.firstAttempts, 0);
    EXPECT_EQ(state(u"q1"_s).box, 2);
}

// A self-assessed answer still moves the box and counts as correct, but sets no firstCorrectAt and
// writes no ledger row; XP drops from 10 to 5.
TEST_F(LearningEngineTest, SelfAssessedAnswerEarnsHalfTheXpAndNoCoins) {
    const Question q1 = question(u"q1"_s);
    AttemptInput input = answer(q1, Grade::correct());
    input.response = QuestionResponse(TextResponse{u"Besitz"_s});
    input.selfAssessed = true;

    EXPECT_EQ(engine->record(input), (AttemptRecord{{}, true, false}));

    const QuestionStateRow row = state(u"q1"_s);
    EXPECT_EQ(row.box, 1);
    EXPECT_EQ(row.correctCount, 1);
    EXPECT_EQ(row.firstCorrectAt, std::nullopt);
    EXPECT_EQ(db->count<LedgerRow>(), 0);
    const auto xp = xpEvents();
    ASSERT_EQ(xp.size(), 1u);
    EXPECT_EQ(xp[0].amount, 5);
    EXPECT_EQ(today().correct, 1);
    // The day's first-correct counter still rises even though the state's firstCorrectAt stays
    // empty.
    EXPECT_EQ(today().firstCorrect, 1);
}

TEST_F(LearningEngineTest, SecondAnswerToTheSameQuestionInARoundChangesNothing) {
    const Question q1 = question(u"q1"_s);
    engine->record(answer(q1, Grade::correct()));
    const QuestionStateRow before = state(u"q1"_s);
    const DailyStatRow dayBefore = today();

    // Same session and question: the later, wrong answer returns an empty record and must leave
    // every table exactly as before.
    clock.advanceMs(60000);
    EXPECT_EQ(engine->record(answer(q1, Grade{Outcome::wrong})), AttemptRecord{});

    EXPECT_EQ(db->count<AttemptRow>(), 1);
    EXPECT_EQ(state(u"q1"_s), before);
    EXPECT_EQ(today(), dayBefore);
    EXPECT_EQ(xpEvents().size(), 1u);
    EXPECT_EQ(db->count<LedgerRow>(), 1);
}

TEST_F(LearningEngineTest, DailyGoalIsReadAtEachAnswerAndGrantedOnce) {
    const Question q1 = question(u"q1"_s);
    const Question q2 = question(u"q2"_s);
    const Question q3 = question(u"q3"_s);
    const Question q4 = question(u"q4"_s);

    engine->record(answer(q1, Grade{Outcome::wrong}));
    EXPECT_FALSE(today().goalMet);

    // The setting changes between two answers; the next answer must see it.
    goal = [] { return 3; };
    // A skipped answer earns 0 XP and writes no XP event.
    engine->record(answer(q2, Grade::skipped()));
    EXPECT_FALSE(today().goalMet) << "a skipped question never completes the goal";
    engine->record(answer(q3, Grade{Outcome::wrong}));
    EXPECT_FALSE(today().goalMet);
    engine->record(answer(q4, Grade{Outcome::wrong}));
    // After three wrong answers at 2 XP each the goal of 3 is met and 25 XP are added once.
    EXPECT_TRUE(today().goalMet);
    EXPECT_EQ(today().xp, 2 + 0 + 2 + 2 + 25);

    const Question q5 = question(u"q5"_s);
    engine->record(answer(q5, Grade{Outcome::wrong}));
    // Four wrong answers count as answered; the skipped one does not.
    EXPECT_EQ(today().answered, 4);
    // 33 XP: the goal bonus is not granted a second time for q5.
    EXPECT_EQ(today().xp, 2 + 2 + 2 + 25 + 2);
    const auto goalEvents =
        db->select<XpEventRow>({col(&XpEventRow::refKey) == u"goal:"_s + kDay, {}, std::nullopt});
    ASSERT_EQ(goalEvents.size(), 1u);
    EXPECT_EQ(goalEvents[0].amount, 25);
    EXPECT_EQ(goalEvents[0].reason, u"Tagesziel erreicht"_s);
    EXPECT_EQ(db->count<XpEventRow>(), 5) << "four answers with XP, one goal, the skipped one without";
}

TEST_F(LearningEngineTest, ActiveTimeCountsAtMostFiveMinutesPerAnswer) {
    struct Case {
        std::optional<qint64> durationMs;
        qint64 counted;
    };
    // Durations above 300000 ms count as 300000; negative or missing ones count as 0.
    const std::vector<Case> cases{{12 * 60 * 1000, 300000}, {300001, 300000}, {299999, 299999},
                                  {-5, 0},                  {std::nullopt, 0}};
    std::vector<Question> questions;
    for (std::size_t i = 0; i < cases.size(); ++i)
        questions.push_back(question(u"q"_s + QString::number(i)));
    qint64 total = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each case uses its own question, so no answer is dropped as a repeat in round-1;
        // activeMs sums across cases.
        AttemptInput input = answer(questions[i], Grade{Outcome::partial});
        input.durationMs = cases[i].durationMs;
        engine->record(input);
        total += cases[i].counted;
        EXPECT_EQ(today().activeMs, total) << "case " << i;
    }
}

TEST_F(LearningEngineTest, LeitnerStepAndStoredFlagsFollowTheAnswer) {
    struct Case {
        const char *name;
        int storedBox;
        bool solutionChanged;
        Outcome outcome;
        bool unsure;
        bool revealed;
        int box;
        bool unsureColumn;
        qint64 xp;
    };
    // Unsure correct keeps box 3 and sets the unsure column; wrong and unsure drops to box 1 and
    // clears it; revealed drops to box 1, sets it and earns 1 XP; a changed solution sends even a
    // correct answer to box 1.
    const std::vector<Case> cases{
        {"correct but unsure keeps its box", 3, false, Outcome::correct, true, false, 3, true, 10},
        {"wrong and unsure", 3, false, Outcome::wrong, true, false, 1, false, 2},
        {"revealed", 2, false, Outcome::revealed, false, true, 1, true, 1},
        {"changed solution starts over", 4, true, Outcome::correct, false, false, 1, false, 10},
    };
    int n = 0;
    for (const Case &c : cases) {
        const Question q = question(u"case"_s + QString::number(n++));
        // Each stored row is due a day after kNow, has 2 attempts and is a favorite, so the checks
        // below show which columns the answer rewrites and which it keeps.
        auto stored = QuestionStates::insert(q.id, kNow.addSecs(-86400));
        stored.set(&QuestionStateRow::box, qint64(c.storedBox))
            .set(&QuestionStateRow::dueAt, kNow.addSecs(86400))
            .set(&QuestionStateRow::attempts, qint64(2))
            .set(&QuestionStateRow::favorite, true)
            .set(&QuestionStateRow::solutionChanged, c.solutionChanged);
        db->insert(stored);

        AttemptInput input = answer(q, Grade{c.outcome});
        input.unsure = c.unsure;
        input.revealed = c.revealed;
        const AttemptRecord record = engine->record(input);

        const QuestionStateRow row = state(q.id);
        EXPECT_EQ(row.box, c.box) << c.name;
        EXPECT_EQ(row.dueAt, std::optional<Instant>(kNextMidnight)) << c.name;
        EXPECT_EQ(row.unsure, c.unsureColumn) << c.name;
        EXPECT_FALSE(row.solutionChanged) << c.name;
        EXPECT_TRUE(row.favorite) << c.name;
        EXPECT_EQ(row.attempts, 3) << c.name;
        // The last XP event belongs to this case because events are read in rowid order.
        EXPECT_EQ(xpEvents().back().amount, c.xp) << c.name;
        EXPECT_FALSE(record.firstAttempt) << c.name;
        // Only the changed-solution row counts as due, although every stored dueAt lies a day
        // ahead.
        EXPECT_EQ(record.wasDue, c.solutionChanged) << c.name;
    }
}

TEST_F(LearningEngineTest, AFailureStoresNothingOfTheAnswer) {
    const Question q1 = question(u"q1"_s);
    // The goal lambda throws while the answer is being recorded.
    goal = []() -> int { throw std::runtime_error("settings unavailable"); };

    EXPECT_THROW(engine->record(answer(q1, Grade::correct())), std::runtime_error);

    // The exception reaches the caller and none of the five tables keeps a row from this answer.
    EXPECT_EQ(db->count<AttemptRow>(), 0);
    EXPECT_EQ(db->count<QuestionStateRow>(), 0);
    EXPECT_EQ(db->count<LedgerRow>(), 0);
    EXPECT_EQ(db->count<XpEventRow>(), 0);
    EXPECT_EQ(db->count<DailyStatRow>(), 0);
}

} // namespace
