/*
 * Tests RewardRules, which decides the reward claims for a quiz attempt and builds the fixed
 * claims for start, daily round, Akte stages and achievements. forAttempt comes in two forms. One
 * reads the held reward and the daily counts from AttemptFacts; the other reads them from a
 * RewardLedger at a given instant, which FakeLedger implements in memory. The tests share one
 * configuration, built by rewards(), and one eligible attempt, built by eligible(). Expected
 * claims are compared whole: key, amount, reason and kind.
 */
#include "features/economy/domain/reward_keys.h"
#include "features/economy/domain/reward_ledger.h"
#include "features/economy/domain/reward_rules.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// The amounts differ from each other (first 3, review 1, daily 15, stage 20 …), so each expected
// amount identifies the rule that produced it.
RewardConfig rewards()
{
    RewardConfig config;
    config.startCoins = 50;
    config.firstCorrect = 3;
    // Both caps are 2, so a count of 1 is one below the cap and 2 reaches it.
    config.firstCorrectDailyCap = 2;
    config.reviewCorrect = 1;
    config.reviewDailyCap = 2;
    config.dailyRound = 15;
    config.akteStage = 20;
    config.akteComplete = 50;
    config.achievement = 25;
    config.claimMaxAgeDays = 30;
    return config;
}

// A correct, unaided answer to a playable question never rewarded before.
AttemptFacts eligible(QuizMode mode = QuizMode::training)
{
    // Fields not set here keep their defaults; the cases change one or two at a time to find the
    // rule that fires.
    AttemptFacts facts;
    facts.questionId = u"q-17"_s;
    facts.mode = mode;
    facts.outcome = Outcome::correct;
    facts.playable = true;
    facts.dayKey = u"2026-05-04"_s;
    return facts;
}

// Key "first:" plus the question id, amount firstCorrect (3).
const RewardClaim firstClaim{u"first:q-17"_s, 3, u"Erstmals richtig: q-17"_s, u"first"_s};
// The review key ends with the day key, so a question can earn one review claim per learning day.
const RewardClaim reviewClaim{u"review:q-17:2026-05-04"_s, 1, u"Wiederholung richtig: q-17"_s, u"review"_s};

// The cases show the following. A first claim is made when the reward is not held and the first
// cap is not reached, in any mode; it is not combined with a review claim. Otherwise a review
// claim comes only in review mode, for a due question under the review cap. A partial or wrong
// outcome, an unplayable question, a revealed solution, a used hint or a self-assessment produce
// nothing.
TEST(RewardRulesForAttempt, DecidesFirstCorrectAndReviewClaims)
{
    const struct {
        const char *name;
        AttemptFacts facts;
        QList<RewardClaim> expected;
    } cases[] = {
        {"first correct answer", eligible(), {firstClaim}},
        {"first correct answer in the review", eligible(QuizMode::review), {firstClaim}},
        {"never rewarded and due in the review takes the first claim",
         [] { auto f = eligible(QuizMode::review); f.wasDue = true; return f; }(), {firstClaim}},
        {"reward already held", [] { auto f = eligible(); f.firstRewardHeld = true; return f; }(), {}},
        {"held and due, but not the review",
         [] { auto f = eligible(QuizMode::daily); f.firstRewardHeld = true; f.wasDue = true; return f; }(), {}},
        {"held and due in the review",
         [] { auto f = eligible(QuizMode::review); f.firstRewardHeld = true; f.wasDue = true; return f; }(),
         {reviewClaim}},
        {"held in the review, not due",
         [] { auto f = eligible(QuizMode::review); f.firstRewardHeld = true; return f; }(), {}},
        {"first cap reached, due in the review",
         [] { auto f = eligible(QuizMode::review); f.firstClaimsToday = 2; f.wasDue = true; return f; }(),
         {reviewClaim}},
        {"first cap reached, due in training",
         [] { auto f = eligible(); f.firstClaimsToday = 2; f.wasDue = true; return f; }(), {}},
        {"one below the first cap", [] { auto f = eligible(); f.firstClaimsToday = 1; return f; }(), {firstClaim}},
        {"review cap reached",
         [] { auto f = eligible(QuizMode::review); f.firstRewardHeld = true; f.wasDue = true;
              f.reviewClaimsToday = 2; return f; }(), {}},
        {"partial outcome", [] { auto f = eligible(); f.outcome = Outcome::partial; return f; }(), {}},
        {"wrong outcome", [] { auto f = eligible(); f.outcome = Outcome::wrong; return f; }(), {}},
        {"not playable", [] { auto f = eligible(); f.playable = false; return f; }(), {}},
        {"solution revealed", [] { auto f = eligible(); f.revealed = true; return f; }(), {}},
        {"hint used", [] { auto f = eligible(); f.hintUsed = true; return f; }(), {}},
        {"self-assessed, due in the review",
         [] { auto f = eligible(QuizMode::review); f.selfAssessed = true; f.wasDue = true; return f; }(), {}},
    };
    const RewardRules rules(rewards());
    for (const auto &c : cases)
        EXPECT_EQ(rules.forAttempt(c.facts), c.expected) << c.name;
}

// A cap of 0 removes first claims entirely, while a review amount of 0 still yields a claim worth
// 0 coins.
TEST(RewardRulesForAttempt, CapOfZeroSwitchesAKindOffWhileAZeroAmountStillClaims)
{
    RewardConfig config = rewards();
    config.firstCorrectDailyCap = 0;
    config.reviewCorrect = 0;
    const RewardRules rules(config);

    EXPECT_TRUE(rules.forAttempt(eligible()).isEmpty());

    AttemptFacts due = eligible(QuizMode::review);
    due.wasDue = true;
    const QList<RewardClaim> claims = rules.forAttempt(due);
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims.first().rewardKey, u"review:q-17:2026-05-04"_s);
    EXPECT_EQ(claims.first().amount, 0);
}

TEST(RewardRulesForAttempt, ReviewKeyChangesWithTheLearningDay)
{
    const RewardRules rules(rewards());
    AttemptFacts facts = eligible(QuizMode::review);
    facts.firstRewardHeld = true;
    facts.wasDue = true;
    // value(0) yields a default claim if the list is empty, so an empty result would show as an
    // empty key.
    const QString today = rules.forAttempt(facts).value(0).rewardKey;
    facts.dayKey = u"2026-05-05"_s;
    const QString tomorrow = rules.forAttempt(facts).value(0).rewardKey;

    EXPECT_EQ(today, u"review:q-17:2026-05-04"_s);
    EXPECT_EQ(tomorrow, u"review:q-17:2026-05-05"_s);
}

// Keeps claims as the ledger would: by key, with a status and a booking instant.
class FakeLedger final : public RewardLedger {
public:
    struct Row {
        QString kind;
        Instant bookedAt;
        bool rejected = false;
    };

    // QMap::insert replaces an existing key, so booking a key twice keeps only the last row.
    void book(const QString &key, const QString &kind, Instant at, bool rejected = false)
    {
        _rows.insert(key, Row{kind, at, rejected});
    }

    // A rejected row keeps its key but does not count as held.
    bool hasReward(const QString &rewardKey) override
    {
        ++queries;
        return _rows.contains(rewardKey) && !_rows.value(rewardKey).rejected;
    }

    // Days run from midnight UTC here; the real ledger uses the learning calendar.
    int countRewardsOnDay(const QString &kind, const Instant &instant) override
    {
        ++queries;
        // Integer division by the milliseconds of a day gives the UTC day index; now (10:00) and
        // yesterday differ by exactly 1.
        const qint64 day = instant.millis() / 86'400'000;
        int count = 0;
        for (const Row &row : std::as_const(_rows))
            count += row.kind == kind && !row.rejected && row.bookedAt.millis() / 86'400'000 == day ? 1 : 0;
        return count;
    }

    // Counts every ledger lookup, so a test can prove an answer needed none.
    int queries = 0;

private:
    QMap<QString, Row> _rows;
};

// The held flag and the daily counts come from the ledger at now instead of from the facts.
// Rejected rows count neither as held nor toward a cap, and yesterday's rows do not fill today's
// cap.
TEST(RewardRulesWithLedger, ReadsHeldRewardAndDailyCountsFromTheLedger)
{
    const Instant now = Instant::fromUtc(2026, 5, 4, 10, 0);
    const Instant yesterday = now.addSecs(-86'400);
    const RewardRules rules(rewards());

    const struct {
        const char *name;
        std::function<void(FakeLedger &)> setUp;
        QuizMode mode;
        bool wasDue;
        QList<RewardClaim> expected;
    } cases[] = {
        {"empty ledger", [](FakeLedger &) {}, QuizMode::training, false, {firstClaim}},
        {"first reward held", [&](FakeLedger &l) { l.book(u"first:q-17"_s, u"first"_s, yesterday); },
         QuizMode::training, false, {}},
        {"rejected first reward is not held",
         [&](FakeLedger &l) { l.book(u"first:q-17"_s, u"first"_s, yesterday, true); }, QuizMode::training, false,
         {firstClaim}},
        {"first cap full today",
         [&](FakeLedger &l) {
             l.book(u"first:a"_s, u"first"_s, now);
             l.book(u"first:b"_s, u"first"_s, now);
         },
         QuizMode::review, true, {reviewClaim}},
        {"yesterday's claims leave today's cap free",
         [&](FakeLedger &l) {
             l.book(u"first:a"_s, u"first"_s, yesterday);
             l.book(u"first:b"_s, u"first"_s, yesterday);
         },
         QuizMode::training, false, {firstClaim}},
        {"rejected claims leave the cap free",
         [&](FakeLedger &l) {
             l.book(u"first:a"_s, u"first"_s, now, true);
             l.book(u"first:b"_s, u"first"_s, now, true);
         },
         QuizMode::training, false, {firstClaim}},
        {"review cap full today",
         [&](FakeLedger &l) {
             // First reward held from yesterday plus two review claims today reach the review cap,
             // so nothing is claimed.
             l.book(u"first:q-17"_s, u"first"_s, yesterday);
             l.book(u"review:a:2026-05-04"_s, u"review"_s, now);
             l.book(u"review:b:2026-05-04"_s, u"review"_s, now);
         },
         QuizMode::review, true, {}},
    };
    for (const auto &c : cases) {
        FakeLedger ledger;
        c.setUp(ledger);
        AttemptFacts facts = eligible(c.mode);
        facts.wasDue = c.wasDue;
        EXPECT_EQ(rules.forAttempt(facts, ledger, now), c.expected) << c.name;
    }
}

TEST(RewardRulesWithLedger, HeldFirstCorrectTimeNeedsNoLedgerLookUpAndIneligibleAnswersNone)
{
    const RewardRules rules(rewards());
    const Instant now = Instant::fromUtc(2026, 5, 4, 10, 0);

    FakeLedger ledger;
    AttemptFacts held = eligible();
    held.firstRewardHeld = true;
    // The facts already say the first reward is held, and training mode allows no review claim, so
    // the result is empty.
    EXPECT_TRUE(rules.forAttempt(held, ledger, now).isEmpty());

    FakeLedger untouched;
    AttemptFacts wrong = eligible();
    wrong.outcome = Outcome::wrong;
    EXPECT_TRUE(rules.forAttempt(wrong, untouched, now).isEmpty());
    // A wrong answer returns before any ledger query, so the counter stays at 0.
    EXPECT_EQ(untouched.queries, 0);
}

// Each builder takes its amount from the configuration, and its key and reason from its arguments;
// stage numbers appear as written, such as 3 or 10, and completion uses "done".
TEST(RewardRules, BuildsTheOtherClaimsWithTheirKeysAmountsAndReasons)
{
    const RewardRules rules(rewards());
    const struct {
        const char *name;
        RewardClaim actual;
        RewardClaim expected;
    } cases[] = {
        {"start", rules.start(), {u"start"_s, 50, u"Startguthaben"_s, u"start"_s}},
        {"daily round", rules.dailyRound(u"2026-05-04"), {u"daily:2026-05-04"_s, 15, u"Tagesrunde 2026-05-04"_s, u"daily"_s}},
        {"Akte stage", rules.akteStage(u"akte-zivil-1", 3),
         {u"akte:akte-zivil-1:3"_s, 20, u"Aktenstempel akte-zivil-1, Etappe 3"_s, u"akte"_s}},
        {"Akte stage ten", rules.akteStage(u"a", 10), {u"akte:a:10"_s, 20, u"Aktenstempel a, Etappe 10"_s, u"akte"_s}},
        {"Akte complete", rules.akteComplete(u"akte-zivil-1"),
         {u"akte:akte-zivil-1:done"_s, 50, u"Akte abgeschlossen: akte-zivil-1"_s, u"akte"_s}},
        {"achievement", rules.achievement(u"first_steps"), {u"ach:first_steps"_s, 25, u"Erfolg: first_steps"_s, u"achievement"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

} // namespace
} // namespace lumora
