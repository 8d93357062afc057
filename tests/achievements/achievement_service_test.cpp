/*
 * Drives AchievementService against a freshly migrated SQLite database in a temporary folder, with
 * a catalogue of three subjects. The fixture writes the rows the service reads straight into the
 * tables: finished rounds with their attempts, ledger claims, duel records, question states, daily
 * stats, outfits and inventory. The tests then call stats() for the counters or evaluate() to
 * unlock whatever is reached. evaluate must write an achievement row, a pending ledger claim and
 * an XP event for each unlock inside one transaction, and book coins only once per achievement,
 * even after a progress reset. Two clocks are kept apart: clock goes to the ledger and the
 * service, while stampClock's time is the one found in unlock rows and XP events.
 */
#include "features/achievements/data/achievement_service.h"

#include "data/db/schema.h"
#include "data/db/tables/coin_tables.h"
#include "data/db/tables/inventory_tables.h"
#include "data/db/tables/learning_state_tables.h"
#include "data/db/tables/progress_tables.h"
#include "data/db/tables/round_result_tables.h"
#include "data/db/tables/round_tables.h"
#include "features/catalog/domain/catalog.h"
#include "features/progress/data/progress_repository.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// The coin reward per achievement; rewards() sets only this field and leaves the rest of
// RewardConfig at its defaults.
constexpr int achievementCoins = 25;

RewardConfig rewards() {
    RewardConfig r;
    r.achievement = achievementCoins;
    return r;
}

Question playable(const QString &id, const QString &areaId, const std::optional<QString> &sectionId) {
    Question q;
    q.id = id;
    q.areaId = areaId;
    q.sectionId = sectionId;
    q.topicId = u"t"_s;
    q.playable = true;
    return q;
}

Area area(const QString &id, const QStringList &sectionIds) {
    // The area name is the upper-cased id, and each section gets the same treatment.
    Area a{id, id.toUpper(), {}};
    for (const QString &s : sectionIds)
        a.sections.append(Section{s, id, s.toUpper(), {}});
    return a;
}

/// Subject "zr" with three sections, "sr" with three, "single" with one; two questions per section.
std::shared_ptr<const Catalog> catalog() {
    CatalogContent content;
    content.catalogVersion = u"test"_s;
    content.areas = {area(u"zr"_s, {u"zgv"_s, u"eo"_s, u"io"_s}), area(u"sr"_s, {u"stgb"_s, u"stpo"_s, u"smg"_s}),
                     area(u"single"_s, {u"only"_s})};
    for (const Area &a : content.areas)
        for (const Section &s : a.sections)
            for (int i = 1; i <= 2; ++i)
                content.questions.append(playable(*s.id + QString::number(i), a.id, s.id));
    return Catalog::create(std::move(content));
}

class AchievementServiceTest : public ::testing::Test {
protected:
    // A new service is built from the fixture's members on every call, so replacing cat, as one
    // test does, takes effect on the next call.
    AchievementService service() { return AchievementService(*db, clock, *cat, ledger, rules, uuids, stampClock); }
    AchievementEvaluation evaluate() { return service().evaluate(); }
    AchievementStats stats() { return service().stats(); }

    /// What a finished round leaves: its row and one attempt per question.
    void finishRound(const QString &mode, const QStringList &questionIds, const QString &outcome = u"correct"_s,
                     bool wasDue = false) {
        // Session ids s1, s2 and so on are unique per round; attempt ids join session and
        // question, so the same question can be answered again in a later round.
        const QString id = u"s"_s + QString::number(++_rounds);
        db->insert(QuizSessions::insert(id, mode, u"{}"_s, u"test"_s, u"[]"_s, u"finished"_s, roundAt, roundAt));
        for (const QString &q : questionIds) {
            auto attempt = Attempts::insert(id + u'-' + q, id, q, mode, outcome, roundAt, u"2026-03-14"_s,
                                            u"test"_s, u"r1"_s, u"h"_s);
            // wasDue is set apart from the insert builder; review counting depends on it.
            attempt.set(&AttemptRow::wasDue, wasDue);
            db->insert(attempt);
        }
    }

    int rowsWithRewardKey(const QString &key) {
        // Counts ledger rows by reward key, to show that a claim was booked exactly once.
        return int(db->count<LedgerRow>(col(&LedgerRow::rewardKey) == key));
    }

    test::TempDir dir;
    std::unique_ptr<Db> db = schema::openAndMigrate(dir.file(u"lumora.sqlite"_s));
    std::shared_ptr<const Catalog> cat = catalog();
    // clock and stampClock hold different instants, so the tests can tell which one the service
    // used as the unlock time.
    test::FakeClock clock{Instant::fromUtc(2026, 3, 14, 9, 0)};
    test::FakeClock stampClock{Instant::fromUtc(2026, 3, 14, 9, 30, 5, 250)};
    SequentialUuidSource uuids;
    RewardRules rules{rewards()};
    LedgerRepository ledger{*db, clock, uuids};
    const Instant roundAt = Instant::fromUtc(2026, 3, 14, 8, 50);

private:
    int _rounds = 0;
};

} // namespace

TEST_F(AchievementServiceTest, AFreshProfileUnlocksNothingAndWritesNothing) {
    // The first subject of several sections stands, none of them covered.
    EXPECT_EQ(stats(), (AchievementStats{.coveredSections = 0, .sectionCount = 3}));

    EXPECT_TRUE(evaluate().isEmpty());
    EXPECT_EQ(db->count<AchievementRow>(), 0);
    EXPECT_EQ(db->count<LedgerRow>(), 0);
    EXPECT_EQ(db->count<XpEventRow>(), 0);
}

TEST_F(AchievementServiceTest, AFinishedRoundUnlocksTheFirstRoundWithClaimAndXp) {
    finishRound(u"training"_s, {u"zgv1"_s});

    const AchievementEvaluation result = evaluate();
    EXPECT_EQ(result.unlocked, (QList<AchievementUnlock>{{u"first_round"_s, achievementCoins}}));
    EXPECT_EQ(result.ids(), QStringList{u"first_round"_s});
    EXPECT_EQ(result.coins(), achievementCoins);
    // The claim key is "ach:" plus the id, and the reason is "Erfolg: " plus the id, not the
    // title.
    const RewardClaim claim{u"ach:first_round"_s, achievementCoins, u"Erfolg: first_round"_s, u"achievement"_s};
    EXPECT_EQ(result.claims, QList<RewardClaim>{claim});

    const auto unlocked = db->select<AchievementRow>();
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0], (AchievementRow{u"first_round"_s, stampClock.now()}));

    const auto booked = db->selectOne<LedgerRow>(col(&LedgerRow::rewardKey) == u"ach:first_round"_s);
    EXPECT_EQ(booked.amount, achievementCoins);
    EXPECT_EQ(booked.status, u"pending"_s);
    EXPECT_EQ(booked.reason, u"Erfolg: first_round"_s);
    EXPECT_EQ(booked.kind, u"achievement"_s);

    const auto xp = db->select<XpEventRow>();
    ASSERT_EQ(xp.size(), 1u);
    // Each unlock gives 30 XP, and the XP reason uses the title rather than the id.
    EXPECT_EQ(xp[0].amount, 30);
    EXPECT_EQ(xp[0].reason, u"Erfolg: Erste Runde"_s);
    EXPECT_EQ(xp[0].refKey, u"ach:first_round"_s);
    EXPECT_EQ(xp[0].createdAt, stampClock.now());
    EXPECT_EQ(ProgressRepository::totalXp(*db), 30);
}

TEST_F(AchievementServiceTest, ASecondEvaluationUnlocksNothingAgain) {
    finishRound(u"training"_s, {u"zgv1"_s});
    ASSERT_FALSE(evaluate().isEmpty());
    // Moving stampClock on one minute makes any rewrite of the existing unlock row show up in
    // unlockedAt.
    stampClock.set(stampClock.now().addSecs(60));

    EXPECT_TRUE(evaluate().isEmpty());
    EXPECT_EQ(db->selectOne<AchievementRow>(std::nullopt).unlockedAt, stampClock.now().addSecs(-60));
    EXPECT_EQ(rowsWithRewardKey(u"ach:first_round"_s), 1);
    EXPECT_EQ(db->count<XpEventRow>(), 1);
}

TEST_F(AchievementServiceTest, AfterAProgressResetXpIsBookedAgainButCoinsOnlyOnce) {
    finishRound(u"training"_s, {u"zgv1"_s});
    // An Akte completed before the reset: its claim stays in the ledger.
    ledger.addClaim(rules.akteComplete(u"akte.zgv.1"));
    ASSERT_EQ(evaluate().ids(), (QStringList{u"first_round"_s, u"first_akte"_s}));

    // The reset clears unlocks and XP but not the ledger: the two unlocks before it gave 60 XP,
    // and after it the two unlocks again give 30 + 30 = 60.
    ProgressRepository(*db, clock).resetLearningProgress();
    EXPECT_EQ(db->count<AchievementRow>(), 0);
    // Only the ledger survived: the Akte counts at once, the round once played again.
    EXPECT_EQ(evaluate().ids(), QStringList{u"first_akte"_s});
    finishRound(u"training"_s, {u"zgv1"_s});

    const AchievementEvaluation again = evaluate();
    // The unlock comes with 0 coins and no claim, because the ach:first_round ledger row already
    // exists.
    EXPECT_EQ(again.unlocked, (QList<AchievementUnlock>{{u"first_round"_s, 0}}));
    EXPECT_TRUE(again.claims.isEmpty());
    EXPECT_EQ(again.coins(), 0);
    EXPECT_EQ(rowsWithRewardKey(u"ach:first_round"_s), 1);
    EXPECT_EQ(rowsWithRewardKey(u"ach:first_akte"_s), 1);
    EXPECT_EQ(ProgressRepository::totalXp(*db), 60);
}

TEST_F(AchievementServiceTest, SeveralReachedAtOnceComeInDisplayOrderEachWithClaimAndXp) {
    // The best duel is taken from the number 8, as MasteredAktenAndDuelCounters shows with 5 and
    // 7, which meets duel_eight's target of 8.
    db->insert(DuelRecords::insert(u"duel-key"_s, 8, 10, 60000, roundAt, u"s-duel"_s));
    finishRound(u"exam"_s, {u"zgv1"_s, u"eo1"_s});

    const AchievementEvaluation result = evaluate();
    // The ids come in catalogue order, not in the order the rows were written.
    EXPECT_EQ(result.ids(), (QStringList{u"first_round"_s, u"first_exam"_s, u"duel_eight"_s}));
    EXPECT_EQ(result.coins(), 3 * achievementCoins);
    EXPECT_EQ(db->count<XpEventRow>(), 3);
    EXPECT_EQ(db->count<LedgerRow>(), 3);
}

TEST_F(AchievementServiceTest, AFailureInsideTheEvaluationRollsBackEveryUnlockAndClaim) {
    finishRound(u"training"_s, {u"zgv1"_s});
    // With xp_events gone, the XP write fails after the unlock and the claim have been written.
    db->rawStatement("DROP TABLE xp_events");

    EXPECT_THROW(evaluate(), DbError);
    EXPECT_EQ(db->count<AchievementRow>(), 0);
    EXPECT_EQ(db->count<LedgerRow>(), 0);
}

TEST_F(AchievementServiceTest, InsideTheCallersTransactionItsWritesCommitWithTheCaller) {
    finishRound(u"training"_s, {u"zgv1"_s});
    // evaluate inside a caller's transaction does not commit by itself: when the caller throws,
    // all three tables stay empty.
    EXPECT_THROW(db->transaction([&](Db &) {
        evaluate();
        throw std::runtime_error("caller failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(db->count<AchievementRow>(), 0);
    EXPECT_EQ(db->count<LedgerRow>(), 0);
    EXPECT_EQ(db->count<XpEventRow>(), 0);
}

TEST_F(AchievementServiceTest, AnswersAndReviewsCountOnlyWhatWasWorkedOn) {
    finishRound(u"training"_s, {u"zgv1"_s, u"zgv2"_s});
    finishRound(u"training"_s, {u"eo1"_s}, u"skipped"_s);
    finishRound(u"review"_s, {u"io1"_s}, u"wrong"_s, true);
    finishRound(u"review"_s, {u"io2"_s}, u"correct"_s, false);
    finishRound(u"review"_s, {u"stgb1"_s}, u"skipped"_s, true);
    finishRound(u"mistakes"_s, {u"stpo1"_s}, u"correct"_s);
    finishRound(u"mistakes"_s, {u"stpo2"_s}, u"partial"_s);

    const AchievementStats s = stats();
    EXPECT_EQ(s.finishedRounds, 7);
    // Skipped attempts are left out and partial ones count: 2 + 0 + 1 + 1 + 0 + 1 + 1 = 6.
    EXPECT_EQ(s.answers, 6);
    // Only io1 counts as a due review, being due and answered; stgb1 was due but skipped, and io2
    // was not due.
    EXPECT_EQ(s.dueReviews, 1);
    // Only stpo1 counts, since a partial answer in mistakes mode does not count as corrected.
    EXPECT_EQ(s.mistakesCorrected, 1);
}

TEST_F(AchievementServiceTest, OnlyFinishedRoundsAndFinishedExamsCount) {
    finishRound(u"exam"_s, {});
    finishRound(u"training"_s, {});
    db->insert(QuizSessions::insert(u"open"_s, u"exam"_s, u"{}"_s, u"test"_s, u"[]"_s, u"active"_s, roundAt, roundAt));
    db->insert(
        QuizSessions::insert(u"gone"_s, u"exam"_s, u"{}"_s, u"test"_s, u"[]"_s, u"abandoned"_s, roundAt, roundAt));

    const AchievementStats s = stats();
    // Active and abandoned sessions are not counted, and of the finished ones only the exam round
    // counts as an exam.
    EXPECT_EQ(s.finishedRounds, 2);
    EXPECT_EQ(s.finishedExams, 1);
}

TEST_F(AchievementServiceTest, CoverageTakesTheBestSubjectAndAnEarlierOneOnATie) {
    struct Case {
        const char *name;
        QStringList answered;
        int covered;
        int sections;
    };
    // Coverage is the best share of sections answered in any subject with several sections. On a 1
    // to 1 tie "zr" is kept; with "stgb" and "smg" answered, "sr" has 2 of 3 against 1 of 3 and
    // wins.
    const QList<Case> cases{
        {"nothing answered", {}, 0, 3},
        {"two of three in the first subject", {u"zgv1"_s, u"eo2"_s}, 2, 3},
        {"a tie keeps the earlier subject", {u"zgv1"_s, u"stgb1"_s}, 1, 3},
        {"a larger share in a later subject wins", {u"zgv1"_s, u"stgb1"_s, u"smg2"_s}, 2, 3},
        {"a single-section subject never competes", {u"only1"_s}, 0, 3},
        {"unknown questions are ignored", {u"gone"_s}, 0, 3},
        {"every section of a subject", {u"zgv1"_s, u"eo1"_s, u"io2"_s}, 3, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Attempts are cleared for each case, while sessions pile up; coverage is read from
        // attempts only.
        db->removeAll<AttemptRow>();
        finishRound(u"training"_s, c.answered);
        const AchievementStats s = stats();
        EXPECT_EQ(s.coveredSections, c.covered);
        EXPECT_EQ(s.sectionCount, c.sections);
    }
}

TEST_F(AchievementServiceTest, SkippedQuestionsCoverNoSection) {
    // Three skipped attempts cover none of zr's three sections.
    finishRound(u"training"_s, {u"zgv1"_s, u"eo1"_s, u"io1"_s}, u"skipped"_s);
    EXPECT_EQ(stats().coveredSections, 0);
}

TEST_F(AchievementServiceTest, CoveringEverySectionUnlocksAllSections) {
    finishRound(u"training"_s, {u"stgb1"_s, u"stpo1"_s, u"smg1"_s});
    EXPECT_TRUE(evaluate().ids().contains(u"all_sections"_s));
}

TEST_F(AchievementServiceTest, SubjectsOfOneSectionOnlyGiveTargetOneAndNoProgress) {
    CatalogContent content;
    content.catalogVersion = u"test"_s;
    content.areas = {area(u"a"_s, {u"x"_s}), area(u"b"_s, {u"y"_s})};
    content.questions = {playable(u"x1"_s, u"a"_s, u"x"_s), playable(u"y1"_s, u"b"_s, u"y"_s)};
    // Both subjects have a single section, so sectionCount falls to 1 and coverage stays 0, and
    // all_sections cannot be reached.
    cat = Catalog::create(std::move(content));
    finishRound(u"training"_s, {u"x1"_s, u"y1"_s});

    const AchievementStats s = stats();
    EXPECT_EQ(s.coveredSections, 0);
    EXPECT_EQ(s.sectionCount, 1);
    EXPECT_FALSE(evaluate().ids().contains(u"all_sections"_s));
}

TEST_F(AchievementServiceTest, MasteredAktenAndDuelCounters) {
    // Only boxes 4 and 5 count as mastered, so the three rows give 2.
    for (int box : {3, 4, 5}) {
        auto row = QuestionStates::insert(u"q"_s + QString::number(box), roundAt);
        row.set(&QuestionStateRow::box, qint64(box));
        db->insert(row);
    }
    ledger.addClaim(rules.akteComplete(u"akte.a.1"));
    // A stage claim does not count as a completed Akte; the two completion claims do, even the one
    // later set to rejected.
    ledger.addClaim(rules.akteStage(u"akte.a.2", 1));
    ledger.addClaim(rules.akteComplete(u"akte.b.1"));
    db->update(col(&LedgerRow::rewardKey) == u"akte:akte.b.1:done"_s,
               Partial<LedgerRow>{}.set(&LedgerRow::status, u"rejected"_s));
    db->insert(DuelRecords::insert(u"sprint"_s, 5, 10, 60000, roundAt, u"d1"_s));
    db->insert(DuelRecords::insert(u"marathon"_s, 7, 20, 180000, roundAt, u"d2"_s));

    const AchievementStats s = stats();
    EXPECT_EQ(s.masteredQuestions, 2);
    EXPECT_EQ(s.completedAkten, 2); // a rejected completion still counts
    // The best duel is the larger of 5 and 7.
    EXPECT_EQ(s.bestDuel, 7);
}

TEST_F(AchievementServiceTest, StylesCountOwnedNonFreeEquippedCosmetics) {
    struct Case {
        const char *name;
        QString equipped;
        bool owned;
        bool revoked;
        int expected;
    };
    const QList<Case> cases{
        {"a free avatar", u"avatar.paragraphen_profi"_s, true, false, 0},
        {"an owned coin avatar", u"avatar.bibliotheksprofi"_s, true, false, 1},
        {"a revoked coin avatar", u"avatar.bibliotheksprofi"_s, true, true, 0},
        {"a coin avatar never acquired", u"avatar.bibliotheksprofi"_s, false, false, 0},
        {"an id the catalogue lacks", u"avatar.gone"_s, true, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db->removeAll<OutfitRow>();
        db->removeAll<InventoryRow>();
        db->insert(OutfitRow{u"avatar"_s, c.equipped});
        if (c.owned)
            db->insert(InventoryRow{c.equipped, u"shop"_s, roundAt, c.revoked, std::nullopt});
        // A style counts only when the equipped item is in the catalogue, costs coins, is owned
        // and has not been revoked.
        EXPECT_EQ(stats().stylesEquipped, c.expected);
    }
    // No rounds were played and the last case equips nothing that counts, so nothing is reached.
    EXPECT_TRUE(evaluate().isEmpty()); // last case: nothing reached
}

TEST_F(AchievementServiceTest, TheStreakAchievementUsesTheBestStreakNotTheCurrentOne) {
    // Seven goal days in early March, then a long break: current 0, best 7.
    for (int day = 1; day <= 7; ++day) {
        // The goal was met on 1 to 7 March, while the clock stands at 14 March, so only the best
        // streak reaches 7.
        auto row = DailyStats::insert(u"2026-03-0"_s + QString::number(day));
        row.set(&DailyStatRow::goalMet, true);
        db->insert(row);
    }
    EXPECT_EQ(stats().bestStreak, 7);
    EXPECT_EQ(evaluate().ids(), QStringList{u"streak_seven"_s});
}

TEST_F(AchievementServiceTest, UnlockedListsOnlyKnownAchievements) {
    // A row with an id that has no definition, which unlocked() must leave out.
    db->insert(AchievementRow{u"old_badge"_s, roundAt});
    finishRound(u"training"_s, {u"zgv1"_s});
    evaluate();

    const QMap<QString, Instant> unlocked = AchievementService::unlocked(*db);
    EXPECT_EQ(unlocked.keys(), QStringList{u"first_round"_s});
    EXPECT_EQ(unlocked.value(u"first_round"_s), stampClock.now());
}
