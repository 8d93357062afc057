/*
 * Exercises SessionRepository on a freshly migrated SQLite file per test, with a FakeClock so
 * timestamps, deadlines and stopwatch times come out exact. Tests create rounds through the
 * repository, then read them back through load, drafts and attempts, or inspect and overwrite the
 * stored rows directly to stand for older or damaged data. They cover exam deadlines and duel
 * stopwatches, finishing and abandoning with draft cleanup, draft upserts, both stored flag forms,
 * and the static lookups latestActive and lastTraining. A watch on the latest active round is also
 * checked to re-read after each write.
 */
#include "features/quiz/data/session_repository.h"

#include "data/db/schema.h"
#include "app/log_capture.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"
#include "support/event_wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// Every fixture clock starts here, so create stamps startedAt and updatedAt with this instant.
const Instant kStart = Instant::fromUtc(2026, 5, 4, 10, 0);

// A training config for one area, optionally fixed to a question list; lastTraining tells rounds
// apart by these two fields.
QuizConfig training(const QString &area = u"zivilrecht"_s, std::optional<QStringList> questionIds = std::nullopt) {
    return QuizConfig({.mode = QuizMode::training, .questionIds = std::move(questionIds), .areaId = area});
}

// Two items, q1 with option order b, a and q2 with no options; load must return them in this order
// with the options unsorted.
const QList<SessionItem> kItems{{u"q1"_s, {u"b"_s, u"a"_s}}, {u"q2"_s, {}}};

class SessionRepositoryTest : public ::testing::Test {
protected:
    // Each test gets its own database file in a temporary directory, migrated before the
    // repository is built on it.
    void SetUp() override {
        db = schema::openAndMigrate(dir.file(u"lumora.sqlite"_s));
        repo = std::make_unique<SessionRepository>(*db, clock);
    }

    // Reads the raw stored row, so tests can compare every column before and after a call.
    SessionRow row(const QString &id) { return db->selectOne<SessionRow>(col(&SessionRow::id) == id); }
    qint64 draftCount(const QString &id) { return db->count<DraftRow>(col(&DraftRow::sessionId) == id); }
    // Stores one non-empty draft per item, so a deletion shows as the count falling from 2 to 0.
    void storeDrafts(const QString &id) {
        repo->saveDraft(id, u"q1"_s, QuestionResponse(TextResponse{u"Eigentum"_s}));
        repo->saveDraft(id, u"q2"_s, QuestionResponse(OrderResponse{{u"a"_s, u"b"_s}}));
    }

    test::TempDir dir;
    std::unique_ptr<Db> db;
    test::FakeClock clock{kStart};
    std::unique_ptr<SessionRepository> repo;
};

TEST_F(SessionRepositoryTest, NewRoundReadsBackWithItsDefaults) {
    repo->create(u"r1"_s, training(), u"2026.1"_s, kItems);

    const SessionRow stored = row(u"r1"_s);
    EXPECT_EQ(stored.mode, u"training"_s);
    // A new round starts with markedJson as an empty list, the older flag form, and stores items
    // with the short keys q and o.
    EXPECT_EQ(stored.markedJson, u"[]"_s);
    EXPECT_EQ(stored.itemsJson, u"[{\"q\":\"q1\",\"o\":[\"b\",\"a\"]},{\"q\":\"q2\",\"o\":[]}]"_s);
    EXPECT_EQ(stored.updatedAt, kStart);

    const auto session = repo->load(u"r1"_s);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->config.encode(), training().encode());
    EXPECT_EQ(session->catalogVersion, u"2026.1"_s);
    EXPECT_EQ(session->items, kItems);
    EXPECT_EQ(session->currentIndex, 0);
    EXPECT_EQ(session->status, SessionStatus::active);
    EXPECT_EQ(session->startedAt, kStart);
    EXPECT_EQ(session->finishedAt, std::nullopt);
    EXPECT_EQ(session->deadlineAt, std::nullopt);
    EXPECT_EQ(session->runningSince, std::nullopt);
    EXPECT_EQ(session->elapsedMs, 0);
    EXPECT_EQ(session->flags, SessionFlags());
    EXPECT_EQ(session->resultJson, std::nullopt);
    // A training round without a time limit has no remaining time at all, not zero.
    EXPECT_EQ(session->remaining(kStart), std::nullopt);

    // An unknown id loads as an empty optional rather than throwing.
    EXPECT_EQ(repo->load(u"unknown"_s), std::nullopt);
}

TEST_F(SessionRepositoryTest, ExamsGetADeadlineAndDuelsAStopwatch) {
    repo->create(u"exam"_s, QuizConfig({.mode = QuizMode::exam, .timeLimitSeconds = 1200}), u"v"_s, kItems);
    repo->create(u"duel"_s, QuizConfig({.mode = QuizMode::duel, .timeLimitSeconds = 90}), u"v"_s, kItems);

    const auto exam = repo->load(u"exam"_s);
    // The exam deadline is start plus the 1200 s limit: 10:00 plus 20 minutes. At 30 s past it,
    // remaining is -30000 ms, so overrun is reported as a negative value.
    EXPECT_EQ(exam->deadlineAt, std::optional<Instant>(Instant::fromUtc(2026, 5, 4, 10, 20)));
    EXPECT_EQ(exam->runningSince, std::nullopt);
    EXPECT_EQ(exam->remaining(Instant::fromUtc(2026, 5, 4, 10, 20, 30)), std::optional<qint64>(-30000));

    // Paused after 40 s, resumed five minutes later: the break does not count.
    clock.advanceMs(40000);
    // Pausing after 40 s folds those 40000 ms into the elapsed time, and the five minutes that
    // follow are not counted.
    repo->pauseTimer(u"duel"_s);
    clock.advanceMs(5 * 60 * 1000);
    repo->resumeTimer(u"duel"_s);
    const auto duel = repo->load(u"duel"_s);
    EXPECT_EQ(duel->deadlineAt, std::nullopt);
    // Resuming restarts the stopwatch at the current time. Elapsed is then the stored 40000 plus
    // the time since runningSince, which is zero here, and remaining is 90000 minus 40000 = 50000.
    EXPECT_EQ(duel->runningSince, std::optional<Instant>(clock.now()));
    EXPECT_EQ(duel->elapsed(clock.now()), 40000);
    EXPECT_EQ(duel->remaining(clock.now()), std::optional<qint64>(50000));

    // Neither an exam nor a round without a running stopwatch is touched.
    const SessionRow examBefore = row(u"exam"_s);
    // An exam has a deadline and no stopwatch, so neither call may change any column of its row,
    // updatedAt included.
    repo->resumeTimer(u"exam"_s);
    repo->pauseTimer(u"exam"_s);
    EXPECT_EQ(row(u"exam"_s), examBefore);
}

TEST_F(SessionRepositoryTest, FinishingTwiceChangesNothingTheSecondTime) {
    repo->create(u"duel"_s, QuizConfig({.mode = QuizMode::duel}), u"v"_s, kItems);
    storeDrafts(u"duel"_s);
    clock.advanceMs(12500);

    // markFinished returns true when it moves the round to finished. It stores the result, stops
    // the stopwatch by folding the 12500 ms into elapsedMs, and deletes the round's drafts.
    EXPECT_TRUE(repo->markFinished(u"duel"_s, u"{\"correct\":3}"_s));
    const SessionRow finished = row(u"duel"_s);
    EXPECT_EQ(finished.status, u"finished"_s);
    EXPECT_EQ(finished.finishedAt, std::optional<Instant>(clock.now()));
    EXPECT_EQ(finished.elapsedMs, 12500);
    EXPECT_EQ(finished.runningSince, std::nullopt);
    EXPECT_EQ(draftCount(u"duel"_s), 0);

    clock.advanceMs(60000);
    // A second finish returns false, and abandon leaves a finished round alone, so the row keeps
    // the first result. An unknown id also returns false.
    EXPECT_FALSE(repo->markFinished(u"duel"_s, u"{\"correct\":0}"_s));
    repo->abandon(u"duel"_s);
    EXPECT_EQ(row(u"duel"_s), finished);
    EXPECT_FALSE(repo->markFinished(u"unknown"_s, u"{}"_s));
}

TEST_F(SessionRepositoryTest, DraftsAreUpsertedAndEmptyOnesDeleted) {
    repo->create(u"r1"_s, training(), u"v"_s, kItems);
    repo->saveDraft(u"r1"_s, u"q1"_s, QuestionResponse(ChoiceResponse{false, {u"a"_s}}));
    clock.advanceMs(1000);
    // Saving again for q1 replaces its draft instead of adding one and moves its updatedAt to the
    // advanced clock.
    repo->saveDraft(u"r1"_s, u"q1"_s, QuestionResponse(ChoiceResponse{false, {u"b"_s}}));
    repo->saveDraft(u"r1"_s, u"q2"_s, QuestionResponse(TextResponse{u"§ 1295 ABGB"_s}));

    auto drafts = repo->drafts(u"r1"_s);
    ASSERT_EQ(drafts.size(), 2u);
    EXPECT_EQ(drafts.at(u"q1"_s), QuestionResponse(ChoiceResponse{false, {u"b"_s}}));
    EXPECT_EQ(drafts.at(u"q2"_s), QuestionResponse(TextResponse{u"§ 1295 ABGB"_s}));
    EXPECT_EQ(db->selectOne<DraftRow>(col(&DraftRow::questionId) == u"q1"_s).updatedAt, clock.now());

    // An empty response and nullopt both delete the draft instead of storing it.
    repo->saveDraft(u"r1"_s, u"q1"_s, QuestionResponse(ChoiceResponse{}));
    repo->saveDraft(u"r1"_s, u"q2"_s, std::nullopt);
    EXPECT_TRUE(repo->drafts(u"r1"_s).empty());
    EXPECT_EQ(draftCount(u"r1"_s), 0);
}

TEST_F(SessionRepositoryTest, UnreadableDraftsAndItemsAreDroppedNotFatal) {
    repo->create(u"r1"_s, training(), u"v"_s, kItems);
    repo->saveDraft(u"r1"_s, u"q1"_s, QuestionResponse(TextResponse{u"Besitz"_s}));
    // Written straight to the table, past encode: one draft of an unknown kind and one that is not
    // JSON; drafts skips both.
    db->insert(SessionDrafts::insert(u"r1"_s, u"q2"_s, u"{\"kind\":\"drawing\"}"_s, kStart));
    db->insert(SessionDrafts::insert(u"r1"_s, u"q3"_s, u"not json"_s, kStart));
    QuizSessionsCompanion items;
    // Items stored with one complete entry, one without o, one without q and a bare number; load
    // keeps only the complete entry.
    items.set(&SessionRow::itemsJson, u"[{\"q\":\"q1\",\"o\":[\"a\"]},{\"q\":\"q2\"},{\"o\":[]},7]"_s);
    db->update<SessionRow>(col(&SessionRow::id) == u"r1"_s, items);

    const auto drafts = repo->drafts(u"r1"_s);
    ASSERT_EQ(drafts.size(), 1u);
    EXPECT_EQ(drafts.begin()->first, u"q1"_s);
    EXPECT_EQ(repo->load(u"r1"_s)->items, (QList<SessionItem>{{u"q1"_s, {u"a"_s}}}));
}

TEST_F(SessionRepositoryTest, FlagsReadTheOlderListAndAreWrittenAsAnObject) {
    repo->create(u"r1"_s, training(), u"v"_s, kItems);
    QuizSessionsCompanion legacy;
    // The older flag form is a plain list of marked question ids; load reads it as marked, with no
    // hints and nothing unsure.
    legacy.set(&SessionRow::markedJson, u"[\"q1\",\"q2\"]"_s);
    db->update<SessionRow>(col(&SessionRow::id) == u"r1"_s, legacy);

    const SessionFlags flags = repo->load(u"r1"_s)->flags;
    EXPECT_EQ(flags, SessionFlags({u"q1"_s, u"q2"_s}, {}, {}));

    // copyWith with nullopt keeps the marked list, and setFlags then writes the object form with
    // all three lists.
    repo->setFlags(u"r1"_s, flags.copyWith(std::nullopt, QStringList{u"q2"_s}, QStringList{u"q1"_s}));
    EXPECT_EQ(row(u"r1"_s).markedJson, u"{\"marked\":[\"q1\",\"q2\"],\"hints\":[\"q2\"],\"unsure\":[\"q1\"]}"_s);
    // Lists absent from the object form read as empty.
    EXPECT_EQ(SessionFlags::decode(u"{\"hints\":[\"q3\"]}"_s), SessionFlags({}, {u"q3"_s}, {}));

    clock.advanceMs(1000);
    // setIndex also moves updatedAt to the clock's time, which is what lets it reorder rounds for
    // latestActive below.
    repo->setIndex(u"r1"_s, 1);
    EXPECT_EQ(row(u"r1"_s).currentIndex, 1);
    EXPECT_EQ(row(u"r1"_s).updatedAt, clock.now());
}

TEST_F(SessionRepositoryTest, UnreadableFlagsAreDroppedAndTheRoundStillOpens) {
    repo->create(u"r1"_s, training(), u"v"_s, kItems);
    // Neither text that is not JSON, a list of numbers nor a bare number keeps the round from
    // opening. The flags fall back to empty and the items still load.
    for (const QString &broken : {u"not json"_s, u"[1,2]"_s, u"7"_s}) {
        QuizSessionsCompanion flags;
        flags.set(&SessionRow::markedJson, broken);
        db->update<SessionRow>(col(&SessionRow::id) == u"r1"_s, flags);
        const auto loaded = repo->load(u"r1"_s);
        ASSERT_TRUE(loaded.has_value()) << broken.toStdString();
        EXPECT_EQ(loaded->flags, SessionFlags({}, {}, {}));
        EXPECT_EQ(loaded->items.size(), kItems.size());
    }
}

TEST_F(SessionRepositoryTest, FinishingOrAbandoningDeletesOnlyThatRoundsDrafts) {
    for (const QString &id : {u"a"_s, u"b"_s, u"c"_s}) {
        repo->create(id, training(), u"v"_s, kItems);
        storeDrafts(id);
    }
    // An answer recorded for round b, so the test can show abandon keeps it.
    db->insert(AttemptRow{u"att"_s, u"b"_s, u"q1"_s, u"training"_s, u"wrong"_s, std::nullopt, false, false,
                          false, false, std::nullopt, kStart, u"2026-05-04"_s, u"v"_s, u"r"_s, u"h"_s, false, true});

    EXPECT_TRUE(repo->markFinished(u"a"_s, u"{}"_s));
    EXPECT_EQ(draftCount(u"a"_s), 0);
    EXPECT_EQ(draftCount(u"b"_s), 2);

    repo->abandon(u"b"_s);
    EXPECT_EQ(row(u"b"_s).status, u"abandoned"_s);
    EXPECT_EQ(draftCount(u"b"_s), 0);
    EXPECT_EQ(draftCount(u"c"_s), 2);
    EXPECT_EQ(repo->attempts(u"b"_s).size(), 1u) << "answers of an abandoned round stay";

    // A finished round left with drafts (written behind the repository's back) loses them on abandon.
    db->insert(SessionDrafts::insert(u"a"_s, u"q1"_s, u"{\"kind\":\"text\",\"text\":\"x\"}"_s, kStart));
    // Abandon leaves a finished round's status as it is but still deletes any drafts it has.
    repo->abandon(u"a"_s);
    EXPECT_EQ(row(u"a"_s).status, u"finished"_s);
    EXPECT_EQ(draftCount(u"a"_s), 0);
}

TEST_F(SessionRepositoryTest, LatestActiveIsTheActiveRoundWrittenLast) {
    EXPECT_EQ(SessionRepository::latestActive(*db), std::nullopt);
    repo->create(u"old"_s, training(), u"v"_s, kItems);
    clock.advanceMs(1000);
    repo->create(u"new"_s, training(), u"v"_s, kItems);
    EXPECT_EQ(SessionRepository::latestActive(*db)->id, u"new"_s);

    clock.advanceMs(1000);
    // Moving the index rewrites updatedAt, so old becomes the round written last and is picked
    // again.
    repo->setIndex(u"old"_s, 1);
    EXPECT_EQ(SessionRepository::latestActive(*db)->id, u"old"_s);

    clock.advanceMs(1000);
    repo->markFinished(u"old"_s, u"{}"_s);
    // Finishing old removes it from the choice, and abandoning new leaves no active round.
    EXPECT_EQ(SessionRepository::latestActive(*db)->id, u"new"_s) << "a finished round is never resumed";
    repo->abandon(u"new"_s);
    EXPECT_EQ(SessionRepository::latestActive(*db), std::nullopt);
}

TEST_F(SessionRepositoryTest, LatestActivePassesOverRoundsWhoseConfigurationCannotBeRead) {
    repo->create(u"readable"_s, training(), u"v"_s, kItems);
    // Three ways a stored configuration can fail: text that is not JSON, a top level that is not
    // an object, and an unknown mode.
    const QString brokenConfigs[] = {u"not json"_s, u"[1]"_s, u"{\"mode\":\"telepathy\"}"_s};
    for (const QString &broken : brokenConfigs) {
        SCOPED_TRACE(broken.toStdString());
        clock.advanceMs(1000);
        repo->create(u"broken"_s, training(), u"v"_s, kItems);
        QuizSessionsCompanion config;
        config.set(&SessionRow::configJson, broken);
        db->update<SessionRow>(col(&SessionRow::id) == u"broken"_s, config);

        // Each pass expects exactly one log line that names the unreadable round's id.
        test::LogCapture log;
        const auto latest = SessionRepository::latestActive(*db);
        ASSERT_TRUE(latest.has_value()) << "the newest readable round is offered";
        EXPECT_EQ(latest->id, u"readable"_s);
        const QStringList lines = log.messages().filter(u"broken"_s);
        EXPECT_EQ(lines.size(), 1) << lines.join(u'|').toStdString();
        // The row is removed so the next pass can create the id "broken" again.
        db->remove<SessionRow>(col(&SessionRow::id) == u"broken"_s);
    }
    // Once the only readable round is abandoned, the unreadable active one is not offered in its
    // place.
    repo->abandon(u"readable"_s);
    repo->create(u"broken"_s, training(), u"v"_s, kItems);
    QuizSessionsCompanion config;
    config.set(&SessionRow::configJson, u"not json"_s);
    db->update<SessionRow>(col(&SessionRow::id) == u"broken"_s, config);
    EXPECT_EQ(SessionRepository::latestActive(*db), std::nullopt) << "no readable round, none to resume";
}

TEST_F(SessionRepositoryTest, LastTrainingSkipsQuestionListsAndOtherAreas) {
    repo->create(u"mine"_s, training().copyWith({.questionCount = 15}), u"v"_s, kItems);
    clock.advanceMs(1000);
    repo->create(u"other-area"_s, training(u"strafrecht"_s), u"v"_s, kItems);
    clock.advanceMs(1000);
    repo->create(u"list"_s, training(u"zivilrecht"_s, QStringList{u"q1"_s}), u"v"_s, kItems);
    clock.advanceMs(1000);
    repo->create(u"exam"_s, QuizConfig({.mode = QuizMode::exam, .areaId = u"zivilrecht"_s}), u"v"_s, kItems);

    // The list round is newer but fixed to questions, the exam is not training, and the strafrecht
    // round is in another area. So the round with count 15 is returned, and an area with no rounds
    // yields nothing.
    const auto last = SessionRepository::lastTraining(*db, u"zivilrecht"_s);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->questionCount(), 15);
    EXPECT_EQ(SessionRepository::lastTraining(*db, u"europarecht"_s), std::nullopt);
}

TEST(SessionRepositoryWatchTest, LatestActiveFollowsEveryWriteToTheRounds) {
    test::TempDir dir;
    test::FakeClock clock{kStart};
    // run hands a Db to the given function, and waitForFinished blocks until that write is done
    // before the test waits on the watch.
    auto database = AppDatabase::open({dir.path(), dir.path()});
    auto latest = SessionRepository::watchLatestActive(*database);
    QSignalSpy spy(latest.get(), &WatchBase::changed);
    // The watch emits once on its own with the initial empty value, before any write.
    ASSERT_TRUE(spy.wait(test::kEventWait));
    EXPECT_EQ(latest->value(), std::nullopt);

    database->run([&](Db &db) { SessionRepository(db, clock).create(u"r1"_s, training(), u"v"_s, kItems); })
        .waitForFinished();
    ASSERT_TRUE(spy.wait(test::kEventWait));
    ASSERT_TRUE(latest->value());
    EXPECT_EQ(latest->value()->id, u"r1"_s);

    // A newer round that cannot be read leaves the offer with the older one.
    clock.advanceMs(1000);
    database
        ->run([&](Db &db) {
            SessionRepository(db, clock).create(u"r2"_s, training(), u"v"_s, kItems);
            QuizSessionsCompanion config;
            config.set(&SessionRow::configJson, u"{\"mode\":\"telepathy\"}"_s);
            db.update<SessionRow>(col(&SessionRow::id) == u"r2"_s, config);
        })
        .waitForFinished();
    ASSERT_TRUE(spy.wait(test::kEventWait));
    // An unreadable newer round is passed over, not reported as an error on the watch.
    EXPECT_TRUE(latest->error().isEmpty()) << latest->error().toStdString();
    ASSERT_TRUE(latest->value());
    EXPECT_EQ(latest->value()->id, u"r1"_s);

    database->run([&](Db &db) { SessionRepository(db, clock).abandon(u"r1"_s); }).waitForFinished();
    ASSERT_TRUE(spy.wait(test::kEventWait));
    // Abandoning r1 leaves only the unreadable r2 active, so the offer becomes empty.
    EXPECT_EQ(latest->value(), std::nullopt);
}

} // namespace
