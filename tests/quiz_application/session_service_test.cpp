/*
 * Exercises the session service over the RoundFixture test database: starting rounds, finishing
 * them, and the rows a finish writes for attempts, XP events, daily stats, the coin ledger, duel
 * records, akte progress and achievements. The fixture's clock is advanced between steps, so
 * durations and day keys follow it exactly. Each test starts a round with startWith or start,
 * answers through answer, calls finish, and then inspects both the returned SessionSummary and the
 * stored rows. Parameterised suites cover the duel record rules and akte completion, and a last
 * test checks the summary's JSON round trip.
 */
#include "round_fixture.h"

#include "data/db/tables/coin_tables.h"
#include "data/db/tables/learning_state_tables.h"
#include "data/db/tables/progress_tables.h"
#include "data/db/tables/round_result_tables.h"

#include "features/quiz/domain/quiz_format_error.h"

#include <limits>
#include <stdexcept>

using namespace lumora;
using namespace lumora::db;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class SessionServiceTest : public RoundFixture {
protected:
    // Wraps service().finish and records a test failure when no summary comes back. It then
    // returns a default summary so the test can continue.
    SessionSummary finish(const QString &id, bool timedOut = false) {
        const auto summary = service().finish(id, timedOut);
        EXPECT_TRUE(summary.has_value());
        return summary.value_or(SessionSummary{});
    }
    // Returns the daily-stats row for a day key, kDay by default, or nullopt when that day has no
    // row.
    std::optional<DailyStatRow> day(const QString &key = kDay) {
        return db->selectOneOrNone<DailyStatRow>(col(&DailyStatRow::dayKey) == key);
    }
    // Counts coin-ledger rows under one reward key; the tests use it to check that a claim is
    // booked once or not at all.
    qint64 ledgerRows(const QString &key) { return db->count<LedgerRow>(col(&LedgerRow::rewardKey) == key); }
};

// t1 is stored with an empty o list and every other picked item with two entries.
TEST_F(SessionServiceTest, StartStoresTheRoundWithEveryPickedQuestion) {
    const StartResult result = service().start(QuizConfig({.mode = QuizMode::training, .questionCount = 3}));

    ASSERT_TRUE(result.sessionId);
    EXPECT_EQ(result.requested, 3);
    EXPECT_EQ(result.picked, 3);
    const auto session = load(*result.sessionId);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->items.size(), 3);
    EXPECT_EQ(session->catalogVersion, u"v1"_s);
    EXPECT_EQ(session->status, SessionStatus::active);
    for (const SessionItem &item : session->items)
        EXPECT_EQ(item.o.size(), item.q == u"t1"_s ? 0 : 2) << item.q.toStdString();
}

// Review mode finds nothing to pick here. start returns no id, keeps the requested count of 5,
// reports 0 picked and writes no session row.
TEST_F(SessionServiceTest, StartWithoutAFittingQuestionStoresNothing) {
    const StartResult result = service().start(QuizConfig({.mode = QuizMode::review, .questionCount = 5}));

    EXPECT_EQ(result, (StartResult{std::nullopt, 5, 0}));
    EXPECT_EQ(db->count<SessionRow>(), 0);
}

// Answering c1 and c2 in an earlier round gives them a learning state. onlyNew then leaves 5 of
// the catalog's 7 fitting questions, so 5 are picked although 10 were requested.
TEST_F(SessionServiceTest, StartOfOnlyNewQuestionsReadsTheLearningState) {
    const QString first = startWith(QuizMode::training, {u"c1"_s, u"c2"_s});
    answer(first, QuizMode::training, u"c1"_s, true);
    answer(first, QuizMode::training, u"c2"_s, false);

    const StartResult result =
        service().start(QuizConfig({.mode = QuizMode::training, .questionCount = 10, .onlyNew = true}));

    ASSERT_TRUE(result.sessionId);
    EXPECT_EQ(result.picked, 5);
    const auto round = load(*result.sessionId);
    for (const SessionItem &item : round->items)
        EXPECT_TRUE(item.q != u"c1"_s && item.q != u"c2"_s) << item.q.toStdString();
}

// Only 7 questions fit, so a request of 20 reports 20 requested and 7 picked.
TEST_F(SessionServiceTest, StartReportsAShorterRound) {
    const StartResult result = service().start(QuizConfig({.mode = QuizMode::training, .questionCount = 20}));
    EXPECT_EQ(result.requested, 20);
    EXPECT_EQ(result.picked, 7);
}

// The two unanswered items count as skipped. The expected XP reads as 10 for the correct answer, 2
// for the wrong one and 20 for the finished round, which matches the exam case below. The duration
// is exactly the 90'000 ms the clock moved.
TEST_F(SessionServiceTest, TrainingFinishedEarlyCountsTheRestAsSkipped) {
    const QString id = startWith(QuizMode::training, {u"c1"_s, u"c2"_s, u"c3"_s, u"c4"_s});
    answer(id, QuizMode::training, u"c1"_s, true);
    answer(id, QuizMode::training, u"c2"_s, false);
    clock.advanceMs(90'000);

    const SessionSummary s = finish(id);

    EXPECT_EQ(s.total, 4);
    EXPECT_EQ(s.correct, 1);
    EXPECT_EQ(s.wrong, 1);
    EXPECT_EQ(s.skipped, 2);
    EXPECT_EQ(s.xp, 10 + 2 + 20);
    EXPECT_EQ(s.coins, 3); // the first-correct claim of c1
    EXPECT_EQ(s.durationMs, 90'000);
    // Only the two answered items have attempt rows; in training, skipped items get none.
    EXPECT_EQ(db->count<AttemptRow>(), 2);
    const auto stored = load(id);
    EXPECT_EQ(stored->status, SessionStatus::finished);
    // The stored result JSON equals the encoded summary, and that stored summary is what a
    // repeated finish returns.
    EXPECT_EQ(stored->resultJson, std::optional<QString>(s.encode()));
    EXPECT_EQ(day()->rounds, 1);
    EXPECT_EQ(day()->xp, 10 + 2 + 20);
    // The round's own XP is booked as a single event keyed "round:" plus the session id.
    EXPECT_EQ(db->count<XpEventRow>(col(&XpEventRow::refKey) == u"round:"_s + id), 1);
}

// A second finish with timedOut set and a later clock still returns the first summary. The day's
// round count stays 1 and the XP events stay at two.
TEST_F(SessionServiceTest, FinishingTwiceReturnsTheSameSummaryAndWritesNothing) {
    const QString id = startWith(QuizMode::training, {u"c1"_s, u"c2"_s});
    answer(id, QuizMode::training, u"c1"_s, true);
    const SessionSummary first = finish(id);
    clock.advanceMs(60'000);

    const auto second = service().finish(id, true);

    EXPECT_EQ(second, std::optional<SessionSummary>(first));
    EXPECT_EQ(day()->rounds, 1);
    EXPECT_EQ(db->count<XpEventRow>(), 2);
}

// A summary's coins come only from ledger rows booked by that round. The later round claimed c1
// first, so the earlier one gets 0 despite its correct answer.
TEST_F(SessionServiceTest, CoinsOfAnotherRoundNeverCount) {
    // Both rounds are open at once; the later one books c1's first-correct claim.
    const QString earlier = startWith(QuizMode::training, {u"c1"_s});
    clock.advanceMs(10'000);
    const QString later = startWith(QuizMode::training, {u"c1"_s});
    answer(later, QuizMode::training, u"c1"_s, true);
    clock.advanceMs(10'000);
    answer(earlier, QuizMode::training, u"c1"_s, true);

    EXPECT_EQ(finish(earlier).coins, 0);
    EXPECT_EQ(finish(later).coins, 3);
}

// Every ledger amount is set to the largest signed 64-bit value; the summed coins are expected to
// cap at the int maximum.
TEST_F(SessionServiceTest, HugeStoredAmountsAreSummedWithoutOverflow) {
    // Rows an older build took from a server without bounds.
    const QString id = startWith(QuizMode::training, {u"c1"_s, u"c2"_s});
    answer(id, QuizMode::training, u"c1"_s, true);
    answer(id, QuizMode::training, u"c2"_s, true);
    db->rawUpdate("UPDATE coin_ledger SET amount = 9223372036854775807", {}, {"coin_ledger"});

    EXPECT_EQ(finish(id).coins, std::numeric_limits<int>::max());
}

// Abandoned and unknown ids both finish to nullopt, and no daily-stats row is created.
TEST_F(SessionServiceTest, UnknownAndAbandonedRoundsFinishToNothing) {
    const QString id = startWith(QuizMode::training, {u"c1"_s});
    SessionRepository(*db, clock).abandon(id);

    EXPECT_FALSE(service().finish(id, false));
    EXPECT_FALSE(service().finish(u"no-such-round"_s, false));
    EXPECT_FALSE(day());
}

// The first daily round earns 3 coins per first-correct answer plus 15 for the daily reward, keyed
// "daily:" plus the day key. The second round that day books no reward, and its wrong answers earn
// no coins.
TEST_F(SessionServiceTest, DailyRoundEarnsItsRewardOncePerDay) {
    const QStringList ids{u"c1"_s, u"c2"_s};
    const QString first = startWith(QuizMode::daily, ids);
    for (const QString &q : ids)
        answer(first, QuizMode::daily, q, true);
    const SessionSummary a = finish(first);
    clock.advanceMs(60'000);
    const QString second = startWith(QuizMode::daily, ids);
    for (const QString &q : ids)
        answer(second, QuizMode::daily, q, false);
    const SessionSummary b = finish(second);

    EXPECT_TRUE(a.dailyRewarded);
    EXPECT_EQ(a.coins, 3 + 3 + 15);
    EXPECT_FALSE(b.dailyRewarded);
    EXPECT_EQ(b.coins, 0);
    EXPECT_EQ(ledgerRows(u"daily:"_s + kDay), 1);
    EXPECT_TRUE(day()->dailyRoundDone);
}

// One unanswered item leaves the daily round incomplete, so no reward is booked and the day is not
// marked done.
TEST_F(SessionServiceTest, DailyRoundWithAnOpenQuestionEarnsNoReward) {
    const QString id = startWith(QuizMode::daily, {u"c1"_s, u"c2"_s});
    answer(id, QuizMode::daily, u"c1"_s, true);

    const SessionSummary s = finish(id);

    EXPECT_EQ(s.skipped, 1);
    EXPECT_FALSE(s.dailyRewarded);
    EXPECT_EQ(ledgerRows(u"daily:"_s + kDay), 0);
    EXPECT_FALSE(day()->dailyRoundDone);
}

// The clock moves past local midnight before the finish. The answer stays counted on kDay, while
// the round and its 20 XP land on the next day key.
TEST_F(SessionServiceTest, RoundFinishedOnTheNextDayCountsThereWhileItsAnswersStay) {
    const QString id = startWith(QuizMode::training, {u"c1"_s});
    answer(id, QuizMode::training, u"c1"_s, true);
    clock.set(Instant::fromUtc(2026, 5, 4, 22, 30)); // 00:30 in Vienna

    finish(id);

    EXPECT_EQ(day(kDay)->rounds, 0);
    EXPECT_EQ(day(kDay)->answered, 1);
    EXPECT_EQ(day(u"2026-05-05"_s)->rounds, 1);
    EXPECT_EQ(day(u"2026-05-05"_s)->xp, 20);
}

// Exam answers exist only as drafts until the finish, which writes an attempt for all 4 items. Two
// of the three gradable drafts count as correct and one as wrong, and the ungradable c3 counts as
// skipped with no stored response. Exam attempts carry no per-item duration, and all drafts are
// deleted.
TEST_F(SessionServiceTest, ExamRecordsEveryItemAtTheFinish) {
    const QString id = startWith(QuizMode::exam, {u"c1"_s, u"c2"_s, u"c3"_s, u"t1"_s}, 1200);
    SessionRepository sessions(*db, clock);
    sessions.saveDraft(id, u"c1"_s, QuestionResponse(ChoiceResponse{false, {u"a"_s}}));
    sessions.saveDraft(id, u"c2"_s, QuestionResponse(ChoiceResponse{false, {u"b"_s}}));
    // A text draft on a choice question cannot be graded: it must not block the hand-in.
    sessions.saveDraft(id, u"c3"_s, QuestionResponse(TextResponse{u"a"_s}));
    sessions.saveDraft(id, u"t1"_s, QuestionResponse(TextResponse{u"die Hypothek"_s}));
    // Putting c1 in the third flag list is what makes its attempt unsure below.
    sessions.setFlags(id, SessionFlags({}, {}, {u"c1"_s}));

    const SessionSummary s = finish(id, true);

    EXPECT_EQ(db->count<AttemptRow>(col(&AttemptRow::sessionId) == id), 4);
    EXPECT_EQ(s.correct, 2);
    EXPECT_EQ(s.wrong, 1);
    EXPECT_EQ(s.skipped, 1);
    EXPECT_TRUE(s.timedOut);
    EXPECT_EQ(s.xp, 10 + 2 + 10 + 20);
    const auto c1 = db->selectOne<AttemptRow>(col(&AttemptRow::questionId) == u"c1"_s);
    EXPECT_TRUE(c1.unsure);
    EXPECT_EQ(c1.catalogVersion, u"v1"_s);
    EXPECT_FALSE(c1.durationMs);
    const auto c3 = db->selectOne<AttemptRow>(col(&AttemptRow::questionId) == u"c3"_s);
    EXPECT_EQ(c3.outcome, u"skipped"_s);
    EXPECT_FALSE(c3.responseJson);
    EXPECT_EQ(db->count<DraftRow>(), 0);
}

// One duel case: an optional stored best, how many of the three questions to answer correctly, the
// seconds on the clock before the finish, and whether a new record is expected.
struct DuelCase {
    const char *name;
    std::optional<DuelRecordRow> best;
    int correct;
    qint64 seconds;
    bool newRecord;
};

class DuelRecordTest : public SessionServiceTest, public ::testing::WithParamInterface<DuelCase> {};

// The stored best gets the config's comparisonKey so that it competes under the same rules. The
// first c.correct questions are answered correctly and the rest wrongly.
TEST_P(DuelRecordTest, KeepsTheBestResultOfTheRules) {
    const DuelCase &c = GetParam();
    const QStringList ids{u"c1"_s, u"c2"_s, u"c3"_s};
    const QuizConfig config({.mode = QuizMode::duel, .questionCount = 3, .timeLimitSeconds = 120, .questionIds = ids});
    if (c.best) {
        DuelRecordRow best = *c.best;
        best.configKey = config.comparisonKey();
        db->insert(best);
    }
    const QString id = start(config);
    for (int i = 0; i < 3; ++i)
        answer(id, QuizMode::duel, ids[i], i < c.correct);
    clock.advanceMs(c.seconds * 1000);

    const SessionSummary s = finish(id);

    EXPECT_EQ(s.newRecord, c.newRecord);
    EXPECT_EQ(s.durationMs, c.seconds * 1000);
    // The previous-record fields echo the stored best whenever one existed, whether or not it was
    // beaten.
    EXPECT_EQ(s.previousRecordCorrect, c.best ? std::optional<int>(int(c.best->correct)) : std::nullopt);
    EXPECT_EQ(s.previousRecordTimeMs, c.best ? std::optional<qint64>(c.best->timeMs) : std::nullopt);
    const auto stored = db->selectOneOrNone<DuelRecordRow>(col(&DuelRecordRow::configKey) == config.comparisonKey());
    // A new record overwrites the row with this round's numbers and session id; otherwise any
    // existing row keeps its time.
    if (c.newRecord) {
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->correct, c.correct);
        EXPECT_EQ(stored->total, 3);
        EXPECT_EQ(stored->timeMs, c.seconds * 1000);
        EXPECT_EQ(stored->sessionId, id);
    } else {
        EXPECT_EQ(stored.has_value(), c.best.has_value());
        if (stored) {
            EXPECT_EQ(stored->timeMs, c.best->timeMs);
        }
    }
}

// The standing best: 2 of 3 correct in 85 s, with configKey left empty until each test fills it
// in.
const DuelRecordRow best2in85{QString(), 2, 3, 85'000, kStart, u"old"_s};

// The cases set the rules. More correct answers win even when slower, and fewer lose even when
// faster. At equal counts only a strictly shorter time wins, and 0 correct never sets a record.
INSTANTIATE_TEST_SUITE_P(
    Cases, DuelRecordTest,
    ::testing::Values(DuelCase{"FirstResult", std::nullopt, 1, 60, true},
                      DuelCase{"NothingCorrectNeverARecord", std::nullopt, 0, 30, false},
                      DuelCase{"SameCountFaster", best2in85, 2, 80, true},
                      DuelCase{"SameCountSlower", best2in85, 2, 90, false},
                      DuelCase{"SameCountSameTime", best2in85, 2, 85, false},
                      DuelCase{"MoreCorrectSlower", best2in85, 3, 119, true},
                      DuelCase{"FewerCorrectFaster", best2in85, 1, 10, false}),
    [](const ::testing::TestParamInfo<DuelCase> &p) { return std::string(p.param.name); });

// The timer runs for 40 s, is paused for 300 s, then runs 5 s more. That leaves 90 - 40 = 50 s
// after the resume, and the duration is 40 + 5 = 45 s because the pause is excluded.
TEST_F(SessionServiceTest, DuelCountsOnlyTheRunningStopwatch) {
    const QString id = startWith(QuizMode::duel, {u"c1"_s}, 90);
    SessionRepository sessions(*db, clock);
    clock.advanceMs(40'000);
    sessions.pauseTimer(id);
    clock.advanceMs(300'000);
    sessions.resumeTimer(id);
    EXPECT_EQ(load(id)->remaining(clock.now()), std::optional<qint64>(50'000));
    answer(id, QuizMode::duel, u"c1"_s, true);
    clock.advanceMs(5'000);

    EXPECT_EQ(finish(id).durationMs, 45'000);
}

// Passing stage 1 with 2 of 2 books 3 + 3 for the first-correct claims and 10 for the stamp under
// "akte:akte-final:1". Replaying the stage still counts as passed, but it stamps and pays nothing
// and keeps stampedAt at the first finish, kStart.
TEST_F(SessionServiceTest, AkteStageIsStampedAndPaidOnce) {
    const QStringList ids{u"c1"_s, u"c2"_s};
    const QString first = startWith(QuizMode::akte, ids, std::nullopt, u"akte-final"_s, 1);
    answer(first, QuizMode::akte, u"c1"_s, true);
    answer(first, QuizMode::akte, u"c2"_s, true);
    const SessionSummary a = finish(first);
    clock.advanceMs(60'000);

    EXPECT_EQ(a.akteStage, std::optional<int>(1));
    EXPECT_TRUE(a.akteStagePassed);
    EXPECT_TRUE(a.akteStampedNow);
    EXPECT_FALSE(a.akteCompletedNow);
    EXPECT_EQ(a.coins, 3 + 3 + 10);
    EXPECT_EQ(ledgerRows(u"akte:akte-final:1"_s), 1);

    const QString again = startWith(QuizMode::akte, ids, std::nullopt, u"akte-final"_s, 1);
    answer(again, QuizMode::akte, u"c1"_s, true);
    answer(again, QuizMode::akte, u"c2"_s, true);
    const SessionSummary b = finish(again);

    EXPECT_TRUE(b.akteStagePassed);
    EXPECT_FALSE(b.akteStampedNow);
    EXPECT_EQ(b.coins, 0);
    const auto row = db->selectOne<AkteProgressRow>(col(&AkteProgressRow::akteId) == u"akte-final"_s);
    EXPECT_EQ(row.stampedAt, std::optional<Instant>(kStart));
    EXPECT_EQ(row.bestCorrect, 2);
}

// The stored best is 1 of 2 at stage 2. This round's 1 of 3 does not pass and does not replace it,
// so the best and the missing stamp stay as they were.
TEST_F(SessionServiceTest, AkteStageFailedKeepsTheBestAndNoStamp) {
    db->insert(AkteProgressRow{u"akte-final"_s, 2, 1, 2, std::nullopt});
    const QString id = startWith(QuizMode::akte, {u"c1"_s, u"c2"_s, u"c3"_s}, std::nullopt, u"akte-final"_s, 2);
    answer(id, QuizMode::akte, u"c1"_s, true);

    const SessionSummary s = finish(id);

    EXPECT_FALSE(s.akteStagePassed);
    EXPECT_FALSE(s.akteStampedNow);
    const auto row = db->selectOne<AkteProgressRow>(col(&AkteProgressRow::stage) == qint64(2));
    EXPECT_EQ(row.bestCorrect, 1);
    EXPECT_EQ(row.bestTotal, 2);
    EXPECT_FALSE(row.stampedAt);
}

// One completion case: the akte id, an optional stage, and whether the stage claim and the
// completion claim are expected.
struct CompletionCase {
    const char *name;
    QString akteId;
    std::optional<int> stage;
    bool stageClaim;
    bool completed;
};

class AkteCompletionTest : public SessionServiceTest, public ::testing::WithParamInterface<CompletionCase> {};

// A missing stage is treated as 1. Coins are 3 for c1, plus 10 for a stage claim, plus 40 for
// completion.
TEST_P(AkteCompletionTest, TheLastStampCompletesTheAkte) {
    const CompletionCase &c = GetParam();
    const QString id = startWith(QuizMode::akte, {u"c1"_s}, std::nullopt, c.akteId, c.stage);
    answer(id, QuizMode::akte, u"c1"_s, true);

    const SessionSummary s = finish(id);

    const int stage = c.stage.value_or(1);
    EXPECT_EQ(s.akteStage, std::optional<int>(stage));
    EXPECT_EQ(ledgerRows(u"akte:"_s + c.akteId + u':' + QString::number(stage)), c.stageClaim ? 1 : 0);
    EXPECT_EQ(s.akteCompletedNow, c.completed);
    EXPECT_EQ(ledgerRows(u"akte:"_s + c.akteId + u":done"_s), c.completed ? 1 : 0);
    EXPECT_EQ(s.coins, 3 + (c.stageClaim ? 10 : 0) + (c.completed ? 40 : 0));
}

// In akte-final, the final round (stage 0) completes the akte without a stage claim, while stage 2
// stamps without completing. In akte-plain, a stamped stage 1 also completes the akte. An unknown
// akte books neither claim.
INSTANTIATE_TEST_SUITE_P(
    Cases, AkteCompletionTest,
    ::testing::Values(CompletionCase{"FinalRound", u"akte-final"_s, 0, false, true},
                      CompletionCase{"StageOfAkteWithFinal", u"akte-final"_s, 2, true, false},
                      CompletionCase{"StageOfAkteWithoutFinal", u"akte-plain"_s, 1, true, true},
                      CompletionCase{"StageMissingMeansOne", u"akte-plain"_s, std::nullopt, true, true},
                      CompletionCase{"UnknownAkteStampsWithoutClaims", u"gone"_s, 0, false, false}),
    [](const ::testing::TestParamInfo<CompletionCase> &p) { return std::string(p.param.name); });

// Both unlocked ids join the summary, but the coins add only the 25 actually booked. The stored
// JSON decodes to the same summary, and a repeated finish returns it.
TEST_F(SessionServiceTest, AchievementsJoinTheSummaryWithTheCoinsActuallyBooked) {
    // ten_rounds was paid before a reset of the learning progress: unlocked again, it books nothing.
    evaluator = [](Db &) {
        AchievementEvaluation e;
        e.unlocked = {AchievementUnlock{u"first_round"_s, 25}, AchievementUnlock{u"ten_rounds"_s, 0}};
        return e;
    };
    const QString id = startWith(QuizMode::training, {u"c1"_s});
    answer(id, QuizMode::training, u"c1"_s, true);

    const SessionSummary s = finish(id);

    EXPECT_EQ(s.achievements, (QStringList{u"first_round"_s, u"ten_rounds"_s}));
    EXPECT_EQ(s.coins, 3 + 25);
    EXPECT_EQ(SessionSummary::decode(*load(id)->resultJson), s);
    EXPECT_EQ(service().finish(id, false), std::optional<SessionSummary>(s));
}

// With no evaluator the real achievement service decides; the coin check assumes 25 per unlocked
// achievement on top of the answer's 3.
TEST_F(SessionServiceTest, WithoutAnEvaluatorTheAchievementServiceUnlocksTheFirstRound) {
    evaluator = nullptr;
    const QString id = startWith(QuizMode::training, {u"c1"_s});
    answer(id, QuizMode::training, u"c1"_s, true);

    const SessionSummary s = finish(id);

    EXPECT_TRUE(s.achievements.contains(u"first_round"_s));
    EXPECT_EQ(s.coins, 3 + 25 * int(s.achievements.size()));
    EXPECT_EQ(db->count<AchievementRow>(col(&AchievementRow::id) == u"first_round"_s), 1);
}

// A throwing evaluator leaves the achievements empty and the coins at the answer's 3, while the
// finish itself still commits.
TEST_F(SessionServiceTest, FailedAchievementEvaluationLeavesTheRoundFinished) {
    evaluator = [](Db &) -> AchievementEvaluation { throw std::runtime_error("kaputt"); };
    const QString id = startWith(QuizMode::training, {u"c1"_s});
    answer(id, QuizMode::training, u"c1"_s, true);

    const SessionSummary s = finish(id);

    EXPECT_TRUE(s.achievements.isEmpty());
    EXPECT_EQ(s.coins, 3);
    EXPECT_EQ(load(id)->status, SessionStatus::finished);
}

// The trigger aborts the status update, so finish throws DbError and all of its writes roll back:
// no attempts, no XP events and no daily row, and the draft remains. Once the trigger is dropped,
// the same round finishes normally and grades the draft as correct.
TEST_F(SessionServiceTest, FailedFinishRollsEverythingBackAndTheRoundStaysActive) {
    const QString id = startWith(QuizMode::exam, {u"c1"_s, u"c2"_s}, 600);
    SessionRepository(*db, clock).saveDraft(id, u"c1"_s, QuestionResponse(ChoiceResponse{false, {u"a"_s}}));
    // A trigger stands in for a full disk at the last write of the finish.
    db->rawStatement("CREATE TRIGGER fail_finish BEFORE UPDATE OF status ON quiz_sessions "
                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    EXPECT_THROW(service().finish(id, false), DbError);

    EXPECT_EQ(load(id)->status, SessionStatus::active);
    EXPECT_EQ(db->count<AttemptRow>(), 0);
    EXPECT_EQ(db->count<XpEventRow>(), 0);
    EXPECT_EQ(db->count<DraftRow>(), 1);
    EXPECT_FALSE(day());

    db->rawStatement("DROP TRIGGER fail_finish");
    EXPECT_EQ(finish(id).correct, 1);
}

// decode fills omitted optional fields with defaults but throws QuizFormatError when a required
// field is missing or has the wrong JSON type. encode writes the fields in a fixed order that
// starts with total, correct and partial.
TEST(SessionSummaryJson, ReadsDefaultsAndRejectsWrongTypes) {
    const SessionSummary s = SessionSummary::decode(
        u"{\"total\":3,\"correct\":1,\"partial\":0,\"wrong\":1,\"revealed\":0,\"skipped\":1,\"xp\":32,\"coins\":0,"
        "\"durationMs\":1000}"_s);
    EXPECT_EQ(s.total, 3);
    EXPECT_FALSE(s.newRecord);
    EXPECT_FALSE(s.akteStage);
    EXPECT_TRUE(s.achievements.isEmpty());
    EXPECT_THROW(SessionSummary::decode(u"{\"total\":3}"_s), QuizFormatError);
    EXPECT_THROW(SessionSummary::decode(
                     u"{\"total\":\"3\",\"correct\":1,\"partial\":0,\"wrong\":1,\"revealed\":0,\"skipped\":1,"
                     "\"xp\":32,\"coins\":0,\"durationMs\":1000}"_s),
                 QuizFormatError);

    SessionSummary full = s;
    full.previousRecordCorrect = 2;
    full.previousRecordTimeMs = 80'000;
    full.akteStage = 0;
    full.achievements = {u"first_round"_s};
    EXPECT_EQ(SessionSummary::decode(full.encode()), full);
    EXPECT_TRUE(full.encode().startsWith(u"{\"total\":3,\"correct\":1,\"partial\":0,"_s));
}

} // namespace
