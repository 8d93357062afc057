/*
 * Checks how the progress repository reads and writes per-question learning state in a migrated
 * SQLite database inside a temporary directory. Rows of question_states become QuestionProgress
 * values through three reads that must agree: the full read loadAll, the picking read by id, and
 * the picking read matched against a catalog. Further tests cover reconciling stored solution
 * hashes with a catalog, the learning reset and the tables it spares, favourite marks, notes, the
 * XP total and the history reads. The last test covers the watches that report changes made on the
 * database worker. The fixture's two fake clocks let each test tell which clock stamped a row.
 */
#include "features/progress/data/progress_repository.h"

#include "data/db/schema.h"
#include "features/catalog/domain/catalog.h"
#include "features/progress/data/progress_watches.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"
#include "support/event_wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a catalog whose questions, all in one subject, carry the given solution hashes;
// reconciliation compares these with the hashes stored in question rows.
std::shared_ptr<const Catalog> catalogWith(const QList<std::pair<QString, QString>> &solutionHashes) {
    CatalogContent content;
    content.catalogVersion = u"2026.1"_s;
    for (const auto &[id, hash] : solutionHashes) {
        Question question;
        question.id = id;
        question.areaId = u"zivilrecht"_s;
        question.solutionHash = hash;
        content.questions.append(question);
    }
    return Catalog::create(std::move(content));
}

class ProgressRepositoryTest : public ::testing::Test {
protected:
    // Each test starts from a freshly migrated database file in its own temporary directory.
    void SetUp() override { db = schema::openAndMigrate(dir.file(u"lumora.sqlite"_s)); }

    /// A question answered three times, twice correctly, last wrongly, in box 3.
    void storeAnswered(const QString &questionId, const std::optional<QString> &solutionHash) {
        // Sets both marks, a due time three days after answeredAt, and first-answer and
        // first-correct times before it, so tests can see which fields a later write keeps.
        auto row = QuestionStates::insert(questionId, answeredAt);
        row.set(&QuestionStateRow::box, qint64(3))
            .set(&QuestionStateRow::dueAt, answeredAt.addSecs(3 * 86400))
            .set(&QuestionStateRow::lastOutcome, u"wrong"_s)
            .set(&QuestionStateRow::lastAnsweredAt, answeredAt)
            .set(&QuestionStateRow::attempts, qint64(3))
            .set(&QuestionStateRow::correctCount, qint64(2))
            .set(&QuestionStateRow::unsure, true)
            .set(&QuestionStateRow::favorite, true)
            .set(&QuestionStateRow::solutionHash, solutionHash)
            .set(&QuestionStateRow::firstAnsweredAt, answeredAt.addSecs(-86400))
            .set(&QuestionStateRow::firstCorrectAt, answeredAt.addSecs(-3600));
        db->insert(row);
    }

    // Tests compare whole rows, so any unintended field change shows.
    QuestionStateRow state(const QString &questionId) {
        return db->selectOne<QuestionStateRow>(col(&QuestionStateRow::questionId) == questionId);
    }

    test::TempDir dir;
    std::unique_ptr<Db> db;
    // answeredAt precedes both clocks. startUpClock runs half an hour behind clock, so a row
    // stamped by reconciliation differs from one stamped by an ordinary write.
    const Instant answeredAt = Instant::fromUtc(2026, 5, 1, 10, 0);
    test::FakeClock clock{Instant::fromUtc(2026, 5, 4, 8, 0)};
    test::FakeClock startUpClock{Instant::fromUtc(2026, 5, 4, 7, 30, 0, 250)};
};

} // namespace

// The map keeps the order in which rows were inserted, q2 before q1, rather than sorting by id.
TEST_F(ProgressRepositoryTest, RowsBecomeProgressInStoredOrderWithUtcTimes) {
    const Instant viennaTime = Instant::fromUtc(2026, 5, 1, 10, 0).withOffset(7200);
    auto second = QuestionStates::insert(u"q2"_s, answeredAt);
    second.set(&QuestionStateRow::dueAt, viennaTime).set(&QuestionStateRow::lastOutcome, u"partial"_s);
    db->insert(second);
    storeAnswered(u"q1"_s, u"h1"_s);
    // Only the application writes outcomes; a foreign name reads as no outcome rather than failing the map.
    auto foreign = QuestionStates::insert(u"q3"_s, answeredAt);
    foreign.set(&QuestionStateRow::lastOutcome, u"vielleicht"_s).set(&QuestionStateRow::attempts, qint64(1));
    db->insert(foreign);

    const ProgressMap map = ProgressRepository::loadAll(*db);
    std::vector<QString> order;
    for (const auto &[id, progress] : map)
        order.push_back(id);
    EXPECT_EQ(order, (std::vector<QString>{u"q2"_s, u"q1"_s, u"q3"_s}));

    // Built in field order from the row storeAnswered writes; the stored hash and the first times
    // have no place in the expected value.
    const QuestionProgress expected{3, answeredAt.addSecs(3 * 86400), Outcome::wrong, answeredAt, 3, 2, true,
                                    true, false};
    EXPECT_EQ(map.value(u"q1"_s), expected);
    ASSERT_TRUE(map.find(u"q2"_s)->dueAt);
    // A time stored with a +02:00 offset comes back as the same moment expressed in UTC.
    EXPECT_TRUE(map.find(u"q2"_s)->dueAt->isUtc());
    EXPECT_EQ(*map.find(u"q2"_s)->dueAt, viennaTime);
    EXPECT_EQ(map.find(u"q2"_s)->lastOutcome, Outcome::partial);
    EXPECT_EQ(map.find(u"q3"_s)->lastOutcome, std::nullopt);
    EXPECT_EQ(map.find(u"q3"_s)->attempts, 1);
    EXPECT_FALSE(map.contains(u"never"_s));
    // A question with no row reads as default progress.
    EXPECT_EQ(map.value(u"never"_s), QuestionProgress{});
}

// loadForPicking must agree with loadAll on every row, including one created with nothing but an
// id.
TEST_F(ProgressRepositoryTest, ThePickersReadGivesEveryStateTheFullReadGives) {
    // Nulls, an offset time, a foreign outcome, every flag and count.
    auto offset = QuestionStates::insert(u"q2"_s, answeredAt);
    offset.set(&QuestionStateRow::dueAt, answeredAt.withOffset(7200)).set(&QuestionStateRow::lastOutcome, u"partial"_s);
    db->insert(offset);
    storeAnswered(u"q1"_s, u"h1"_s);
    auto foreign = QuestionStates::insert(u"q3"_s, answeredAt);
    foreign.set(&QuestionStateRow::lastOutcome, u"vielleicht"_s)
        .set(&QuestionStateRow::solutionChanged, true)
        .set(&QuestionStateRow::box, qint64(5));
    db->insert(foreign);
    // A row with only an id set must read as default progress.
    db->insert(QuestionStates::insert(u"q4"_s, answeredAt));

    const ProgressMap full = ProgressRepository::loadAll(*db);
    const QHash<QString, QuestionProgress> picking = ProgressRepository::loadForPicking(*db);
    // Sizes are checked first, so a row missing from the picking read fails here.
    ASSERT_EQ(picking.size(), full.size());
    for (const auto &[id, progress] : full) {
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(picking.contains(id));
        EXPECT_EQ(picking.value(id), progress);
        if (picking.value(id).dueAt) {
            EXPECT_TRUE(picking.value(id).dueAt->isUtc());
        }
    }
    EXPECT_TRUE(picking.value(u"q3"_s).solutionChanged);
    EXPECT_EQ(picking.value(u"q3"_s).box, 5);
    EXPECT_EQ(picking.value(u"q4"_s), QuestionProgress{});
}

// The round start reads the stored texts itself; beside the app's own forms
// it must read every form an older version, a tool or a hand edit may have
// left exactly as the full read does.
TEST_F(ProgressRepositoryTest, TheRoundStartsReadGivesWhatTheFullReadGivesForEveryStoredForm) {
    // question_id, box, due_at, last_outcome, last_answered_at, attempts, correct_count, unsure, favorite, solution_changed
    const std::vector<std::string> rows{
        "'millis', 3, '2026-05-01T10:00:00.250Z', 'wrong', '2026-04-30T23:59:59.999Z', 3, 2, 1, 1, 0",
        "'micros', 1, '2026-05-01T10:00:00.123456Z', 'correct', '0999-01-01T00:00:00.000001Z', 1, 1, 0, 0, 0",
        "'offset', 2, '2026-05-01T12:00:00.000 +02:00', 'partial', '2026-05-01T04:30:00.500 -05:30', 2, 0, 0, 1, 1",
        "'compactOffset', 0, '2026-05-01T12:00:00.000+0200', 'revealed', '2026-05-01T12:00:00+02', 1, 0, 0, 0, 0",
        "'shortForms', 4, '2026-05-01 10:00:00', 'skipped', '2026-05-01T10:00Z', 5, 4, 0, 0, 0",
        "'dateOnly', 5, '2026-05-01', 'Correct', '2026-05-01T10:00:00,25Z', 7, 7, 0, 0, 0",
        "'lowerCase', 1, '2026-05-01t10:00:00.000z', 'vielleicht', '2026-05-01T10:00:00.1234567Z', 1, 0, 0, 0, 0",
        "'endOfDay', 2, '2026-05-01T24:00:00.000Z', '', '2026-05-01T10:00:00.000', 1, 0, 0, 0, 0",
        "'never', 0, NULL, NULL, NULL, 0, 0, 0, 0, 0",
        "'changedOnly', 0, NULL, 'wrong', NULL, 0, 0, 0, 0, 1",
        "'blobs', 2, CAST('2026-05-01T10:00:00.000Z' AS BLOB), CAST('wrong' AS BLOB), NULL, 2, 1, 0, 0, 0",
        "'numbers', 3.7, NULL, 3, NULL, 'x', '2', 0, 0, 0",
        "'fünf', 1, '2026-05-01T10:00:00.000Z', 'wrong', '2026-05-01T10:00:00.000Z', 1, 0, 1, 0, 0",
        "'locked', 1, '2026-05-01T10:00:00.000Z', 'wrong', NULL, 1, 0, 0, 0, 0",
        "'twice', 1, '2026-05-01T10:00:00.000Z', 'wrong', NULL, 1, 0, 0, 0, 0",
        "'gone', 1, '2026-05-01T10:00:00.000Z', 'wrong', NULL, 1, 0, 0, 0, 0",
    };
    // Each row goes in through raw SQL, so the stored text can take forms the insert helpers would
    // not write: sub-millisecond fractions, spaced and compact offsets, date-only and minute-only
    // times, 24:00, lower-case separators, blobs and numbers in text columns, and unknown or
    // differently cased outcomes. The table set is passed so the write is announced to listeners.
    for (const std::string &row : rows) {
        db->rawUpdate("INSERT INTO question_states (question_id, box, due_at, last_outcome, last_answered_at, "
                      "attempts, correct_count, unsure, favorite, solution_changed, updated_at) VALUES (" +
                          row + ", '2026-05-04T08:00:00.000Z')",
                      {}, {"question_states"});
    }
    // The catalog leaves out gone, adds unanswered with no row, lists twice twice and makes locked
    // not playable, so the catalog-matched read meets each of these cases.
    CatalogContent content;
    for (const QString &id : {u"millis"_s, u"micros"_s, u"offset"_s, u"compactOffset"_s, u"shortForms"_s,
                              u"dateOnly"_s, u"lowerCase"_s, u"endOfDay"_s, u"never"_s, u"changedOnly"_s,
                              u"blobs"_s, u"numbers"_s, u"fünf"_s, u"locked"_s, u"twice"_s, u"twice"_s,
                              u"unanswered"_s}) {
        Question question;
        question.id = id;
        question.areaId = u"zivilrecht"_s;
        question.playable = id != u"locked"_s;
        content.questions.append(question);
    }
    const auto catalog = Catalog::create(std::move(content));

    const ProgressMap full = ProgressRepository::loadAll(*db);
    const QHash<QString, QuestionProgress> byId = ProgressRepository::loadForPicking(*db);
    // The catalog-matched read answers per Question rather than per id.
    const ProgressByQuestion byQuestion = ProgressRepository::loadForPicking(*db, *catalog);
    ASSERT_EQ(byId.size(), full.size());
    for (const auto &[id, progress] : full) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(byId.value(id), progress);
    }
    for (const Question &question : catalog->questions()) {
        SCOPED_TRACE(question.id.toStdString());
        // A question outside the playable set gets default progress from this read even when a row
        // exists, as locked does. A playable one gets exactly what the full read gives, or default
        // progress when it has no row.
        const bool picked = catalog->playable().contains(&question);
        EXPECT_EQ(byQuestion.of(question), picked ? full.value(question.id) : QuestionProgress{});
    }
    // The short path reads the app's own forms to the microsecond.
    const Question &micros = *catalog->questionById(u"micros"_s);
    // 0.123456 s survives as 123 ms and 456 µs, and the year-999 time keeps its single extra
    // microsecond.
    EXPECT_EQ(byQuestion.of(micros).dueAt, Instant::fromUtc(2026, 5, 1, 10, 0, 0, 123, 456));
    EXPECT_EQ(byQuestion.of(micros).lastAnsweredAt, Instant::fromMicros(Instant::fromUtc(999, 1, 1).micros() + 1));
    EXPECT_EQ(byQuestion.of(*catalog->questionById(u"millis"_s)).lastAnsweredAt,
              Instant::fromUtc(2026, 4, 30, 23, 59, 59, 999));
    // The non-ASCII id is still matched to its row.
    EXPECT_NE(byQuestion.of(*catalog->questionById(u"fünf"_s)), QuestionProgress{});
}

// Month 13, second 60, a non-digit day, minute 61 and a dot with no digits: each read throws
// DbError rather than dropping the row or reading it as no time.
TEST_F(ProgressRepositoryTest, TheRoundStartsReadFailsOnAStoredTimeTheFullReadRefuses) {
    const auto catalog = catalogWith({{u"q1"_s, u"h1"_s}});
    for (const char *text : {"2026-13-01T10:00:00.000Z", "2026-05-01T10:00:60.000Z", "2026-05-0xT10:00:00.000Z",
                             "2026-05-01T10:61:00.000Z", "2026-05-01T10:00:00.Z"}) {
        SCOPED_TRACE(text);
        // The table is emptied on each round, so only the malformed row is read.
        db->rawUpdate("DELETE FROM question_states", {}, {"question_states"});
        db->rawUpdate("INSERT INTO question_states (question_id, due_at, updated_at) VALUES ('q1', ?, "
                      "'2026-05-04T08:00:00.000Z')",
                      {QString::fromUtf8(text)}, {"question_states"});
        EXPECT_THROW(ProgressRepository::loadAll(*db), DbError);
        EXPECT_THROW(ProgressRepository::loadForPicking(*db), DbError);
        EXPECT_THROW(ProgressRepository::loadForPicking(*db, *catalog), DbError);
    }
}

// Only changed has a stored hash that is set and differs from the catalog's. same matches, and
// removed has no catalog question. favoriteOnly's row was made by setFavorite without a hash, so
// it is left alone despite the catalog's h9.
TEST_F(ProgressRepositoryTest, ReconciliationResetsOnlyRowsWhoseStoredHashIsSetAndDiffers) {
    storeAnswered(u"same"_s, u"h1"_s);
    storeAnswered(u"changed"_s, u"h1"_s);
    storeAnswered(u"removed"_s, u"h1"_s);
    // Reconciliation stamps its changes with startUpClock, while ordinary writes such as
    // setFavorite use clock.
    ProgressRepository repository(*db, clock, startUpClock);
    repository.setFavorite(u"favoriteOnly"_s, true);
    const auto catalog = catalogWith(
        {{u"same"_s, u"h1"_s}, {u"changed"_s, u"h2"_s}, {u"favoriteOnly"_s, u"h9"_s}, {u"unanswered"_s, u"h3"_s}});
    const QuestionStateRow before = state(u"changed"_s);
    const std::vector<QuestionStateRow> untouched{state(u"same"_s), state(u"removed"_s), state(u"favoriteOnly"_s)};

    // One row is reset, and the return value counts it.
    EXPECT_EQ(repository.reconcileWithCatalog(*catalog), 1);

    QuestionStateRow expected = before;
    expected.box = 0;
    // The reset question becomes due at start-up time, which lies before clock's now, so it is due
    // at once.
    expected.dueAt = startUpClock.now();
    expected.solutionHash = u"h2"_s;
    expected.solutionChanged = true;
    expected.updatedAt = startUpClock.now();
    EXPECT_EQ(state(u"changed"_s), expected) << "counts, outcome, favourite and first times stay";
    EXPECT_TRUE(ProgressRepository::toProgress(state(u"changed"_s)).isDue(clock.now()));
    EXPECT_EQ((std::vector<QuestionStateRow>{state(u"same"_s), state(u"removed"_s), state(u"favoriteOnly"_s)}),
              untouched);
    EXPECT_EQ(db->count<QuestionStateRow>(), 4) << "no row is made for an unanswered catalog question";

    // A second run finds the stored and catalog hashes equal and resets nothing, so the row keeps
    // its earlier stamps even though startUpClock has moved on.
    startUpClock.advanceMs(60000);
    EXPECT_EQ(repository.reconcileWithCatalog(*catalog), 0);
    EXPECT_EQ(state(u"changed"_s), expected);
}

// Fills every table once; the commit listener is attached only after these inserts, so it sees
// nothing but the reset.
TEST_F(ProgressRepositoryTest, ResetEmptiesLearningTablesAndKeepsMarksHashesNotesAndCoins) {
    storeAnswered(u"q1"_s, u"h1"_s);
    auto plain = QuestionStates::insert(u"q2"_s, answeredAt);
    plain.set(&QuestionStateRow::solutionChanged, true).set(&QuestionStateRow::solutionHash, u"h2"_s);
    db->insert(plain);
    db->insert(Attempts::insert(u"a1"_s, u"s1"_s, u"q1"_s, u"training"_s, u"wrong"_s, answeredAt, u"2026-05-01"_s,
                                u"2026.1"_s, u"r1"_s, u"h1"_s));
    db->insert(QuizSessions::insert(u"s1"_s, u"training"_s, u"{}"_s, u"2026.1"_s, u"[]"_s, u"active"_s, answeredAt,
                                    answeredAt));
    db->insert(SessionDrafts::insert(u"s1"_s, u"q1"_s, u"{}"_s, answeredAt));
    db->insert(DailyStats::insert(u"2026-05-01"_s));
    db->insert(XpEvents::insert(u"x1"_s, 10, u"Antwort"_s, answeredAt));
    db->insert(AchievementRow{u"first_round"_s, answeredAt});
    db->insert(AkteProgress::insert(u"akte1"_s, 1));
    db->insert(DuelRecords::insert(u"duel"_s, 8, 10, 60000, answeredAt, u"s1"_s));
    db->insert(Notes::insert(u"q1"_s, u"Merken!"_s, answeredAt));
    db->insert(CoinLedger::insert(u"e1"_s, u"first"_s, 5, u"pending"_s, u"Erstmals richtig: q1"_s, answeredAt));
    db->insert(Settings::insert(u"app"_s, u"{}"_s));
    std::vector<std::set<std::string>> commits;
    // Each commit reports the set of tables it wrote.
    db->setCommitListener([&](const std::set<std::string> &tables) { commits.push_back(tables); });

    ProgressRepository(*db, clock).resetLearningProgress();

    EXPECT_EQ(db->count<AttemptRow>(), 0);
    EXPECT_EQ(db->count<SessionRow>(), 0);
    EXPECT_EQ(db->count<DraftRow>(), 0);
    EXPECT_EQ(db->count<DailyStatRow>(), 0);
    EXPECT_EQ(db->count<XpEventRow>(), 0);
    EXPECT_EQ(db->count<AchievementRow>(), 0);
    EXPECT_EQ(db->count<AkteProgressRow>(), 0);
    EXPECT_EQ(db->count<DuelRecordRow>(), 0);

    // q1 keeps its favourite mark, its hash and its earlier updatedAt of answeredAt rather than
    // clock's now; every learning field returns to its default.
    QuestionStateRow cleared;
    cleared.questionId = u"q1"_s;
    cleared.favorite = true;
    cleared.solutionHash = u"h1"_s;
    cleared.updatedAt = answeredAt;
    EXPECT_EQ(state(u"q1"_s), cleared);
    // The solution change flag is cleared but the stored hash stays, so a later reconciliation
    // still compares against h2.
    EXPECT_FALSE(state(u"q2"_s).solutionChanged);
    EXPECT_EQ(state(u"q2"_s).solutionHash, u"h2"_s);
    EXPECT_EQ(ProgressRepository::note(*db, u"q1"_s), u"Merken!"_s);
    EXPECT_EQ(db->count<LedgerRow>(), 1);
    EXPECT_EQ(db->count<SettingRow>(), 1);

    ASSERT_EQ(commits.size(), 1u) << "one transaction";
    EXPECT_TRUE(commits.front().count("question_states")) << "the raw update is announced to watchers";
    EXPECT_FALSE(commits.front().count("notes"));
    EXPECT_FALSE(commits.front().count("coin_ledger"));
}

// setFavorite on a question with no row inserts one that differs from a default row only in the
// mark and its time, and such a row still reads as unanswered.
TEST_F(ProgressRepositoryTest, FavouriteOnANeverAnsweredQuestionCreatesADefaultRow) {
    ProgressRepository repository(*db, clock);
    repository.setFavorite(u"q1"_s, true);

    QuestionStateRow expected;
    expected.questionId = u"q1"_s;
    expected.favorite = true;
    expected.updatedAt = clock.now();
    EXPECT_EQ(state(u"q1"_s), expected);
    EXPECT_EQ(ProgressRepository::toProgress(state(u"q1"_s)).status(clock.now()), LearningStatus::unanswered);

    // The clock moves so the new stamp can be told apart from the first.
    clock.advanceMs(1000);
    repository.setFavorite(u"q1"_s, false);
    expected.favorite = false;
    expected.updatedAt = clock.now();
    EXPECT_EQ(state(u"q1"_s), expected) << "clearing the mark keeps the row";

    // On an answered question only the mark and its time change.
    storeAnswered(u"q2"_s, u"h1"_s);
    // Copies the full answered row, so the comparison proves that only the mark and the stamp
    // changed.
    QuestionStateRow answered = state(u"q2"_s);
    repository.setFavorite(u"q2"_s, false);
    answered.favorite = false;
    answered.updatedAt = clock.now();
    EXPECT_EQ(state(u"q2"_s), answered);
}

// Leading and trailing whitespace is trimmed before storing, while inner spaces stay.
TEST_F(ProgressRepositoryTest, NotesAreStoredTrimmedAndABlankNoteDeletes) {
    ProgressRepository repository(*db, clock);
    repository.saveNote(u"q1"_s, u"  § 879 ABGB prüfen\n"_s);
    EXPECT_EQ(ProgressRepository::note(*db, u"q1"_s), u"§ 879 ABGB prüfen"_s);

    clock.advanceMs(5000);
    repository.saveNote(u"q1"_s, u"Neu"_s);
    // Saving again replaces the single row and restamps it.
    const NoteRow replaced = db->selectOne<NoteRow>(std::nullopt);
    EXPECT_EQ(replaced.body, u"Neu"_s);
    EXPECT_EQ(replaced.updatedAt, clock.now());

    // A note of only whitespace trims to empty and removes the row.
    repository.saveNote(u"q1"_s, u" \t\n "_s);
    EXPECT_EQ(ProgressRepository::note(*db, u"q1"_s), std::nullopt);
    EXPECT_EQ(db->count<NoteRow>(), 0);
    EXPECT_NO_THROW(repository.saveNote(u"q2"_s, QString())) << "deleting a missing note is no error";
}

TEST_F(ProgressRepositoryTest, StatisticsXpAndHistoryReads) {
    EXPECT_EQ(ProgressRepository::totalXp(*db), 0) << "an empty table totals 0, not none";
    db->insert(XpEvents::insert(u"x1"_s, 10, u"Antwort"_s, answeredAt));
    db->insert(XpEvents::insert(u"x2"_s, 30, u"Erfolg"_s, answeredAt));
    EXPECT_EQ(ProgressRepository::totalXp(*db), 40);

    for (const auto &day : {u"2026-04-30"_s, u"2026-05-02"_s, u"2026-05-01"_s})
        db->insert(DailyStats::insert(day));
    std::vector<QString> days;
    for (const auto &row : ProgressRepository::dailyStats(*db))
        days.push_back(row.dayKey);
    // dailyStats returns the newest day first, whatever the insert order.
    EXPECT_EQ(days, (std::vector<QString>{u"2026-05-02"_s, u"2026-05-01"_s, u"2026-04-30"_s}));

    // Booked out of order, and one time written with an offset whose text sorts
    // after the others although it is the earliest moment.
    const auto attempt = [&](const QString &id, Instant at) {
        db->insert(Attempts::insert(id, u"s-"_s + id, u"q1"_s, u"training"_s, u"correct"_s, at, u"2026-05-01"_s,
                                    u"2026.1"_s, u"r1"_s, u"h1"_s));
    };
    attempt(u"late"_s, answeredAt.addSecs(120));
    // This is the same moment as answeredAt written with +14:00, so its text reads as the next day
    // and would sort last, though it is the earliest of the three; the read orders by moment.
    attempt(u"offset"_s, answeredAt.withOffset(14 * 3600));
    attempt(u"middle"_s, answeredAt.addSecs(60));
    std::vector<QString> ids;
    for (const auto &row : ProgressRepository::attempts(*db))
        ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<QString>{u"offset"_s, u"middle"_s, u"late"_s}));
}

// Opens the full application database with its worker, and checks that the watches emit a first
// value and then follow writes made on that worker.
TEST(ProgressWatchesTest, NoteAndMapFollowWritesOnTheWorker) {
    test::TempDir dir;
    test::FakeClock clock;
    auto database = AppDatabase::open({dir.path(), dir.path()});
    ProgressWatches watches(*database);
    auto note = watches.watchNote(u"q1"_s);
    auto map = watches.watchAll();
    auto xp = watches.watchTotalXp();
    QSignalSpy noteSpy(note.get(), &WatchBase::changed);
    QSignalSpy mapSpy(map.get(), &WatchBase::changed);
    QSignalSpy xpSpy(xp.get(), &WatchBase::changed);
    // The first emission may already have arrived while an earlier spy waited, so a count above
    // zero is accepted in place of a new wait.
    ASSERT_TRUE(noteSpy.count() > 0 || noteSpy.wait(test::kEventWait));
    ASSERT_TRUE(mapSpy.count() > 0 || mapSpy.wait(test::kEventWait));
    ASSERT_TRUE(xpSpy.count() > 0 || xpSpy.wait(test::kEventWait));
    EXPECT_EQ(note->value(), std::nullopt);
    EXPECT_TRUE(map->value().isEmpty());
    EXPECT_EQ(xp->value(), 0);

    database->run([&clock](Db &db) {
                ProgressRepository repository(db, clock);
                repository.saveNote(u"q1"_s, u"Frist beachten"_s);
                repository.setFavorite(u"q1"_s, true);
            })
        .waitForFinished();
    ASSERT_TRUE(noteSpy.wait(test::kEventWait));
    EXPECT_EQ(note->value(), u"Frist beachten"_s);
    // The two writes can reach the map watch as separate emissions, so the loop waits until q1
    // appears.
    while (!map->value().contains(u"q1"_s))
        ASSERT_TRUE(mapSpy.wait(test::kEventWait));
    EXPECT_TRUE(map->value().find(u"q1"_s)->favorite);

    noteSpy.clear();
    // A blank note deletes the row, and the watch then reports no note.
    database->run([&clock](Db &db) { ProgressRepository(db, clock).saveNote(u"q1"_s, u"   "_s); }).waitForFinished();
    ASSERT_TRUE(noteSpy.wait(test::kEventWait));
    EXPECT_EQ(note->value(), std::nullopt);
}
