/*
 * Exercises the typed database layer against a freshly migrated SQLite file. Companion objects
 * build inserts, upserts and partial updates, and rows come back through typed select, count and
 * sum calls. The fixture gives each test its own file and records the set of tables the commit
 * listener reports for each commit, so tests can check when writes are announced. Inserts are
 * validated before any SQL runs, nested transactions roll back only their own work, and repeated
 * statement shapes reuse one prepared statement.
 */
#include "data/db/schema.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// Fixture shared by every test; gtest builds a new instance per test, and with it a new temp
// directory and database.
class TypedLayer : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener is installed only after migration, so commits made while migrating are
        // never recorded and each test starts with an empty commits list.
        db = schema::openAndMigrate(dir.file(u"lumora.sqlite"_s));
        // Each entry is the set of table names that one committed transaction touched; the
        // nested-transaction test expects a single entry holding settings.
        db->setCommitListener([this](const std::set<std::string> &tables) { commits.push_back(tables); });
    }

    // Builds an attempt with every required column filled and only id, session and question
    // varying, so two calls with the same session and question collide on the round-and-question
    // unique key checked in InsertOrIgnoreAndUniqueKeys.
    AttemptsCompanion attempt(const QString &id, const QString &session, const QString &question) {
        return Attempts::insert(id, session, question, u"training"_s, u"correct"_s, now, u"2026-05-04"_s,
                                u"2026.1"_s, u"r1"_s, u"h1"_s);
    }

    test::TempDir dir;
    std::unique_ptr<Db> db;
    std::vector<std::set<std::string>> commits;
    // Fixed instant with a millisecond part, so round trips and printed forms such as
    // 08:00:00.123Z compare exactly.
    const Instant now = Instant::fromUtc(2026, 5, 4, 8, 0, 0, 123);
};

} // namespace

// Only id and mode are set, and the check must report each of the eight absent required columns in
// schema order. Optional columns such as responseJson and defaulted ones such as revealed are not
// listed.
TEST_F(TypedLayer, InsertCheckNamesEveryMissingFieldInColumnOrder) {
    AttemptsCompanion partial;
    partial.set(&AttemptRow::id, u"a1"_s).set(&AttemptRow::mode, u"exam"_s);
    try {
        db->insert(partial);
        FAIL() << "inserted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::InvalidData);
        const QString expected =
            u"Sorry, AttemptsCompanion(id: Value(a1), sessionId: Value.absent(), questionId: Value.absent(), "
            "mode: Value(exam), outcome: Value.absent(), responseJson: Value.absent(), revealed: Value.absent(), "
            "hintUsed: Value.absent(), selfAssessed: Value.absent(), unsure: Value.absent(), "
            "durationMs: Value.absent(), answeredAt: Value.absent(), dayKey: Value.absent(), "
            "catalogVersion: Value.absent(), revision: Value.absent(), solutionHash: Value.absent(), "
            "wasDue: Value.absent(), firstAttempt: Value.absent(), rowid: Value.absent()) cannot be used for that "
            "because: \n"
            "• sessionId: This value was required, but isn't present\n"
            "• questionId: This value was required, but isn't present\n"
            "• outcome: This value was required, but isn't present\n"
            "• answeredAt: This value was required, but isn't present\n"
            "• dayKey: This value was required, but isn't present\n"
            "• catalogVersion: This value was required, but isn't present\n"
            "• revision: This value was required, but isn't present\n"
            "• solutionHash: This value was required, but isn't present\n"_s;
        // The message prints the whole companion, with absent fields as Value.absent(), then one
        // bullet per missing required column.
        EXPECT_EQ(e.message(), expected);
    }
    // The empty table and the empty commit list together show the check threw before any statement
    // reached SQLite.
    EXPECT_EQ(db->count<AttemptRow>(), 0);
    EXPECT_TRUE(commits.empty()) << "no SQL may run before the check";
}

TEST_F(TypedLayer, ProfileCompanionTextAndTheFilledIntegerKey) {
    auto profile = UserProfiles::insert(u"uuid"_s, now);
    // Setting the key only changes the printed form here; this companion is never inserted.
    profile.set(&ProfileRow::id, 1);
    EXPECT_EQ(profile.toString(), u"UserProfilesCompanion(id: Value(1), localProfileId: Value(uuid), "
                                  "createdAt: Value(2026-05-04T08:00:00.123Z), onboardingDone: Value.absent())"_s);
    // The single integer key is not required: SQLite fills it.
    EXPECT_TRUE(db->insert(UserProfiles::insert(u"other"_s, now)));
    // On an empty table SQLite assigns rowid 1 to the first row, and the key column reads it back.
    EXPECT_EQ(db->selectOne<ProfileRow>(std::nullopt).id, 1);
}

TEST_F(TypedLayer, InsertWritesDefaultsAndReadsBackNullsAndEmptyTexts) {
    ASSERT_TRUE(db->insert(attempt(u"a1"_s, u"s1"_s, u"q1"_s)));
    // Only required columns were given, so revealed and wasDue come from column defaults, and the
    // nullable responseJson and durationMs read back as nullopt.
    const AttemptRow row = db->selectOne<AttemptRow>(col(&AttemptRow::id) == u"a1"_s);
    EXPECT_FALSE(row.revealed);
    EXPECT_FALSE(row.wasDue);
    EXPECT_FALSE(row.responseJson.has_value());
    EXPECT_FALSE(row.durationMs.has_value());
    EXPECT_EQ(row.answeredAt, now);

    // An empty note text is stored as an empty text, never as NULL.
    db->insert(ContentReports::insert(u"r1"_s, u"q1"_s, u"r1"_s, u"v1"_s, u"other"_s, QString(), now, u"open"_s));
    // typeof reports the storage class SQLite actually holds, so this checks the written value
    // rather than how the typed read interprets it.
    EXPECT_EQ(db->rawSelect("SELECT typeof(note) AS t FROM content_reports").front().text("t"), u"text"_s);
    EXPECT_EQ(db->selectOne<ContentReportRow>(std::nullopt).note, QString());

    // A round with only its required columns reads back its defaults.
    db->insert(QuizSessions::insert(u"s1"_s, u"training"_s, u"{}"_s, u"v1"_s, u"[]"_s, u"active"_s, now, now));
    const SessionRow session = db->selectOne<SessionRow>(std::nullopt);
    EXPECT_EQ(session.currentIndex, 0);
    EXPECT_EQ(session.elapsedMs, 0);
    EXPECT_EQ(session.markedJson, u"[]"_s);
    // The four optional timestamps and the result must all stay unset; any one of them present
    // fails this single check.
    EXPECT_FALSE(session.finishedAt || session.deadlineAt || session.runningSince || session.resultJson);
}

TEST_F(TypedLayer, MicrosecondInstantsAndHandWrittenValuesRoundTrip) {
    // Adds a microsecond part (793) to the milliseconds, so the round trip shows that
    // sub-millisecond digits survive storage.
    const Instant precise = Instant::fromUtc(2025, 3, 14, 9, 26, 53, 589, 793);
    db->insert(QuestionStates::insert(u"q1"_s, precise));
    EXPECT_EQ(db->selectOne<QuestionStateRow>(std::nullopt).updatedAt, precise);

    // A file edited outside the app: the check is switched off for the hand edit.
    db->rawStatement("PRAGMA ignore_check_constraints = ON");
    // The text puts a space before a +01:00 offset, and 2 is outside the boolean range; the typed
    // writer produces neither. The last argument names the table the statement touches.
    db->rawUpdate("UPDATE question_states SET updated_at = ?, favorite = 2", {u"2025-03-14T10:26:53.589 +01:00"_s},
                  {"question_states"});
    // Checks are turned back on before the next write, so the final expectation sees them
    // enforced.
    db->rawStatement("PRAGMA ignore_check_constraints = OFF");
    const QuestionStateRow row = db->selectOne<QuestionStateRow>(std::nullopt);
    // 10:26:53.589 at +01:00 is 09:26:53.589 UTC; the instant equals that moment and still keeps
    // the 3600-second offset.
    EXPECT_EQ(row.updatedAt, Instant::fromUtc(2025, 3, 14, 9, 26, 53, 589));
    EXPECT_EQ(row.updatedAt.offsetSeconds(), 3600);
    EXPECT_TRUE(row.favorite) << "2 written by hand reads as true";
    // The check keeps the program itself from writing it.
    EXPECT_THROW(db->rawUpdate("UPDATE question_states SET unsure = 2", {}, {"question_states"}), DbError);
}

TEST_F(TypedLayer, InsertOrIgnoreAndUniqueKeys) {
    ASSERT_TRUE(db->insert(attempt(u"a1"_s, u"s1"_s, u"q1"_s)));
    // OrIgnore turns the unique-key clash into a false return instead of an exception, and no row
    // is added.
    EXPECT_FALSE(db->insert(attempt(u"a2"_s, u"s1"_s, u"q1"_s), InsertMode::OrIgnore));
    try {
        db->insert(attempt(u"a3"_s, u"s1"_s, u"q1"_s));
        FAIL() << "second attempt of a round and question";
    } catch (const DbError &e) {
        // Without OrIgnore the same clash surfaces as a DbError flagged as a constraint violation.
        EXPECT_TRUE(e.isConstraint());
    }
    EXPECT_TRUE(db->insert(attempt(u"a4"_s, u"s2"_s, u"q1"_s)));
    // Only a1 and a4 exist: a2 was ignored and a3 was rejected.
    EXPECT_EQ(db->count<AttemptRow>(), 2);

    // Several rows may leave a UNIQUE column NULL.
    db->insert(CoinLedger::insert(u"e1"_s, u"spend"_s, -5, u"confirmed"_s, u"Kauf: A"_s, now));
    db->insert(CoinLedger::insert(u"e2"_s, u"spend"_s, -5, u"confirmed"_s, u"Kauf: B"_s, now));
    EXPECT_EQ(db->count<LedgerRow>(), 2);
}

TEST_F(TypedLayer, UpsertWithAPartialUpdateChangesOnlyItsColumns) {
    auto state = QuestionStates::insert(u"q1"_s, now);
    state.set(&QuestionStateRow::box, 3).set(&QuestionStateRow::solutionHash, u"h"_s);
    db->insert(state);

    const Instant later = now.addSecs(60);
    auto favorite = QuestionStates::insert(u"q1"_s, later);
    favorite.set(&QuestionStateRow::favorite, true);
    QuestionStatesCompanion onConflict;
    onConflict.set(&QuestionStateRow::favorite, true).set(&QuestionStateRow::updatedAt, later);
    // The insert companion carries a later updatedAt and no box, while onConflict names only
    // favorite and updatedAt. So box 3 and hash h from the first insert survive the conflict.
    db->upsert(favorite, onConflict);

    const QuestionStateRow row = db->selectOne<QuestionStateRow>(std::nullopt);
    EXPECT_TRUE(row.favorite);
    EXPECT_EQ(row.box, 3);
    EXPECT_EQ(row.solutionHash, u"h"_s);
    EXPECT_EQ(row.updatedAt, later);

    // Without an update companion the inserted values overwrite, and a new key inserts.
    db->upsert(Settings::insert(u"app"_s, u"{\"a\":1}"_s));
    // Same key app, so the second upsert replaces the value and the table still holds one row.
    db->upsert(Settings::insert(u"app"_s, u"{\"a\":2}"_s));
    EXPECT_EQ(db->selectOne<SettingRow>(col(&SettingRow::key) == u"app"_s).value, u"{\"a\":2}"_s);
    EXPECT_EQ(db->count<SettingRow>(), 1);
}

TEST_F(TypedLayer, UpdateAndDeleteReturnTheirCounts) {
    for (int i = 0; i < 3; ++i)
        db->insert(QuestionStates::insert(u"q"_s + QString::number(i), now));
    QuestionStatesCompanion change;
    change.set(&QuestionStateRow::box, 2).set(&QuestionStateRow::dueAt, std::nullopt);
    // qx matches no row, so only q0 and q2 change and the count is 2. dueAt is given nullopt as an
    // explicit value.
    EXPECT_EQ(db->update<QuestionStateRow>(isIn(col(&QuestionStateRow::questionId), QStringList{u"q0"_s, u"q2"_s, u"qx"_s}), change), 2);
    EXPECT_EQ(db->update<QuestionStateRow>(col(&QuestionStateRow::questionId) == u"none"_s, change), 0);
    EXPECT_EQ(db->count<QuestionStateRow>(col(&QuestionStateRow::box) == 2), 2);
    // Two rows hold box 2, and q1 kept box 0, so the sum is 4.
    EXPECT_EQ(db->sum(&QuestionStateRow::box), 4);
    // No row has box > 10; SQL SUM over no rows is NULL, which surfaces as nullopt rather than 0.
    EXPECT_EQ(db->sum(&QuestionStateRow::box, col(&QuestionStateRow::box) > 10), std::nullopt);
    // Only q1 still has box 0.
    EXPECT_EQ(db->remove<QuestionStateRow>(col(&QuestionStateRow::box) == 0), 1);
    EXPECT_EQ(db->removeAll<QuestionStateRow>(), 2);
    EXPECT_EQ(db->count<QuestionStateRow>(), 0);
}

TEST_F(TypedLayer, SelectOrdersLimitsAndSingleRowReadsComplain) {
    for (int i = 0; i < 3; ++i)
        db->insert(XpEvents::insert(u"x"_s + QString::number(i), 10 * (i + 1), u"Antwort"_s, now.addSecs(i)));
    // No filter, newest createdAt first, limited to one row.
    auto newest = db->select<XpEventRow>({std::nullopt, {desc(col(&XpEventRow::createdAt))}, 1});
    ASSERT_EQ(newest.size(), 1u);
    // x2 was inserted at now plus 2 seconds, the latest time.
    EXPECT_EQ(newest.front().id, u"x2"_s);
    EXPECT_THROW(db->selectOne<XpEventRow>(col(&XpEventRow::id) == u"none"_s), DbError);
    // Without a filter all three rows match: selectOneOrNone throws on more than one row and
    // returns empty on none.
    EXPECT_THROW(db->selectOneOrNone<XpEventRow>(std::nullopt), DbError);
    EXPECT_FALSE(db->selectOneOrNone<XpEventRow>(col(&XpEventRow::id) == u"none"_s));
    // rowToString prints an absent optional as null and the instant in UTC with milliseconds.
    EXPECT_EQ(rowToString(newest.front()), u"XpEventRow(id: x2, amount: 30, reason: Antwort, refKey: null, "
                                           "createdAt: 2026-05-04T08:00:02.123Z)"_s);
}

TEST_F(TypedLayer, NestedTransactionRollsBackOnlyItsOwnWritesAndMarks) {
    db->transaction([&](Db &d) {
        d.insert(Settings::insert(u"outer"_s, u"1"_s));
        // The inner insert is undone when its lambda throws. The exception passes out to the outer
        // lambda, which absorbs it in EXPECT_THROW and goes on to commit.
        EXPECT_THROW(d.transaction([](Db &inner) {
            inner.insert(DailyStats::insert(u"2026-05-04"_s));
            throw std::runtime_error("inner fails");
        }),
                     std::runtime_error);
        EXPECT_TRUE(commits.empty()) << "nothing is announced before the outer commit";
    });
    EXPECT_EQ(db->count<SettingRow>(), 1);
    EXPECT_EQ(db->count<DailyStatRow>(), 0);
    // One announcement listing only settings: the rolled-back daily stats insert leaves no trace
    // in it.
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits.front(), std::set<std::string>{"settings"});

    // A throw in the outermost transaction discards its insert and rethrows.
    EXPECT_THROW(db->transaction([](Db &d) {
        d.insert(Settings::insert(u"gone"_s, u"1"_s));
        throw std::runtime_error("outer fails");
    }),
                 std::runtime_error);
    EXPECT_EQ(db->count<SettingRow>(), 1);
    EXPECT_EQ(commits.size(), 1u) << "a rollback announces nothing";
    // The failed transaction must leave the connection outside any transaction.
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(TypedLayer, StatementsArePreparedOnce) {
    db->insert(QuestionStates::insert(u"q0"_s, now));
    // Measured after the first insert, so the insert statement is already prepared.
    const int before = db->preparedCount();
    for (int i = 1; i < 50; ++i) {
        db->insert(QuestionStates::insert(u"q"_s + QString::number(i), now));
        db->selectOne<QuestionStateRow>(col(&QuestionStateRow::questionId) == u"q"_s + QString::number(i));
    }
    // The 49 further inserts share one shape and the 49 selects share one filter shape, so at most
    // the select adds a prepared statement.
    EXPECT_LE(db->preparedCount() - before, 1);
}
