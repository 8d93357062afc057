/*
 * Drives RoundLauncher against a booted session from RoundFixture and checks each way a start can
 * end through three observable results: the value startAsync resolves to, the message and
 * subjectNeeded signals caught by spies, and the router location together with the round stored in
 * the database. The fixture's seeded random source makes question picks repeatable, and its
 * RecordingEffects logs each sound or haptic call, so effect checks compare exact call lists.
 * Configurations are built as QuizConfig values and encoded to the string form the launcher takes.
 * A refused or failed start leaves the location at /start.
 */
#include "round_launcher.h"

#include "round_fixture.h"
#include "support/event_wait.h"

#include <QSignalSpy>
#include <QTest>

#include <qcoro/qcorotask.h>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Blocks on the coroutine with QCoro::waitFor, which spins an event loop until the task finishes,
// so signals and routing triggered by the launcher have run before the test reads the result.
template <class T>
T await(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

// Members are built in declaration order: the fixture first so the session exists, then the
// launcher, then the spies, which are connected before any test starts a round and so catch every
// emission.
struct LauncherTest : ::testing::Test {
    RoundFixture fx;
    RoundLauncher launcher;
    QSignalSpy messages{&launcher, &RoundLauncher::message};
    QSignalSpy subjectNeeded{&launcher, &RoundLauncher::subjectNeeded};

    // The launcher gets the raw session pointer; the fixture keeps ownership and resets the
    // session in its destructor.
    LauncherTest() { launcher.setSessionObject(fx.session.get()); }

    QString location() const { return fx.session->router()->location(); }
};

// Builds a training configuration with no area id, so the launcher has to take the subject from
// the session's active exam or from the second argument of startAsync.
QString training(QSet<QString> sections = {}, int count = 5, QSet<QString> topics = {}) {
    return QuizConfig({.mode = QuizMode::training, .sectionKeys = sections, .topicIds = topics, .questionCount = count})
        .encode();
}

} // namespace

// With neither an active exam nor a subject argument, the launcher returns the unchanged config
// through subjectNeeded so a picker can supply one; nothing is stored, routed, reported or played.
TEST_F(LauncherTest, WithoutSubjectAsksForOneAndStartsNothing) {
    const QString config = training();
    EXPECT_EQ(await(launcher.startAsync(config)), std::nullopt);
    ASSERT_EQ(subjectNeeded.count(), 1);
    EXPECT_EQ(subjectNeeded.at(0).at(0).toString(), config);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(location(), u"/start"_s);
    EXPECT_TRUE(fx.effects.calls.isEmpty());
}

TEST_F(LauncherTest, TheChosenSubjectFromThePickerStartsTheRoundNarrowedToIt) {
    // One key of the subject and one of another subject: only the subject's key stays.
    const QString config = training({u"EO"_s, u"ABGB"_s}, 3);
    // The second argument supplies the subject; the round is stored under the returned id and the
    // router moves to /runde/<id> with exactly the three requested items.
    const auto id = await(launcher.startAsync(config, u"CivilProcedure"_s));
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(location(), u"/runde/"_s + *id);
    const auto round = fx.stored(*id);
    ASSERT_TRUE(round.has_value());
    EXPECT_EQ(round->config.areaId(), u"CivilProcedure"_s);
    EXPECT_EQ(round->config.sectionKeys(), QSet<QString>{u"EO"_s});
    EXPECT_EQ(round->items.size(), 3);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(fx.effects.calls, QStringList{u"click"_s}) << "the opening click goes to the platform directly";
}

// When the active exam is set, a section key belonging to another subject is dropped instead of
// failing the start, so the round begins with an empty section set and no picker is requested.
TEST_F(LauncherTest, SectionsOfAnotherSubjectOnlyLeaveAnEmptySet) {
    fx.chooseSubject(u"CivilLaw"_s);
    const auto id = await(launcher.startAsync(training({u"EO"_s}, 2)));
    ASSERT_TRUE(id.has_value());
    const auto round = fx.stored(*id);
    EXPECT_EQ(round->config.areaId(), u"CivilLaw"_s);
    EXPECT_TRUE(round->config.sectionKeys().isEmpty());
    EXPECT_EQ(subjectNeeded.count(), 0);
}

// An unknown topic id leaves zero questions to pick: one message with a 4000 ms duration, no route
// change and no effect calls.
TEST_F(LauncherTest, NothingPickedShowsTheSnackBarAndStays) {
    fx.chooseSubject(u"CivilLaw"_s);
    EXPECT_EQ(await(launcher.startAsync(training({}, 5, {u"kein-thema"_s}))), std::nullopt);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), u"Für diese Auswahl sind derzeit keine Fragen verfügbar."_s);
    EXPECT_EQ(messages.at(0).at(1).toInt(), 4000);
    EXPECT_EQ(location(), u"/start"_s);
    EXPECT_TRUE(fx.effects.calls.isEmpty());
}

// Two hundred questions from one section exceed what is available, so the round starts with the
// smaller count, somewhere between 1 and 199, and a single message names that exact count.
TEST_F(LauncherTest, FewerPickedSaysSoAndStartsTheShorterRound) {
    fx.chooseSubject(u"CivilProcedure"_s);
    const auto id = await(launcher.startAsync(training({u"EO"_s}, 200)));
    ASSERT_TRUE(id.has_value());
    const auto round = fx.stored(*id);
    const int picked = int(round->items.size());
    ASSERT_GT(picked, 0);
    ASSERT_LT(picked, 200);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(),
              u"Nur "_s + QString::number(picked) + u" passende Fragen verfügbar – die Runde ist entsprechend kürzer."_s);
    EXPECT_EQ(messages.at(0).at(1).toInt(), 0) << "the snack bar's default duration";
    EXPECT_EQ(location(), u"/runde/"_s + *id);
}

// An explicit id list skips both the subject requirement and narrowing even though an exam is
// active: the unknown id is dropped, leaving one item, the ZPO key stays as given and no area id
// is written.
TEST_F(LauncherTest, ExplicitIdsNeedNoSubjectAndAreNeitherNarrowedNorReportedShort) {
    fx.chooseSubject(u"CivilLaw"_s);
    const QStringList ids{u"ZPR-001"_s, u"gibt-es-nicht"_s};
    QuizConfig config({.mode = QuizMode::training, .sectionKeys = {u"ZPO"_s}, .questionCount = 10,
                       .questionIds = ids});
    const auto id = await(launcher.startAsync(config.encode()));
    EXPECT_EQ(subjectNeeded.count(), 0);
    ASSERT_TRUE(id.has_value());
    const auto round = fx.stored(*id);
    EXPECT_EQ(round->items.size(), 1) << "one of the two ids is unknown";
    EXPECT_EQ(round->config.sectionKeys(), QSet<QString>{u"ZPO"_s});
    EXPECT_FALSE(round->config.areaId().has_value());
    EXPECT_EQ(location(), u"/runde/"_s + *id);
    EXPECT_EQ(messages.count(), 0) << "a shorter list of explicit ids is no news";
}

// A body that does not decode to a configuration produces exactly one message and no navigation.
TEST_F(LauncherTest, BrokenConfigurationIsReportedNotStarted) {
    EXPECT_EQ(await(launcher.startAsync(u"{\"mode\": 3}"_s)), std::nullopt);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(location(), u"/start"_s);
}

// start is the fire-and-forget form; busy confirms the work is in flight before the launcher is
// deleted, and the stored round must still be opened.
TEST_F(LauncherTest, ARoundWhoseStartingPageClosesDuringTheStartIsOpenedAllTheSame) {
    fx.chooseSubject(u"CivilProcedure"_s);
    // The page's own launcher goes with the page while the round is stored;
    // a shorter round's snack bar has no page left to show on.
    auto *ofClosingPage = new RoundLauncher;
    ofClosingPage->setSessionObject(fx.session.get());
    ofClosingPage->start(training({u"EO"_s}, 200));
    ASSERT_TRUE(ofClosingPage->busy());
    delete ofClosingPage;

    // Routing happens asynchronously after the delete, so the test polls the location up to
    // kEventWait and prints it if the wait times out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return location().startsWith(u"/runde/"_s); }, test::kEventWait)) << location().toStdString();
    // The round id is read back by stripping the /runde/ prefix from the current location.
    const auto round = fx.stored(location().mid(QStringLiteral("/runde/").size()));
    ASSERT_TRUE(round.has_value()) << "the page opened is the stored round's";
    EXPECT_EQ(round->status, SessionStatus::active);
    EXPECT_EQ(fx.effects.calls, QStringList{u"click"_s});
}
