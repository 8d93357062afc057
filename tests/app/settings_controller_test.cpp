/*
 * Tests the settings controller over a real database in a temporary folder. All settings are
 * stored as one encoded record under the key app. Setters update the value in memory and emit
 * their signals at once, then queue the write on the database worker and return its future.
 * holdWorker blocks that worker, so a test can look at the state between a change and its write.
 * An empty run queued last serves as a barrier: once it finishes, every task queued before it has
 * run.
 */
#include "app/providers/settings_controller.h"

#include "data/db/tables/profile_tables.h"

#include "log_capture.h"
#include "support/temp_dir.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <functional>
#include <future>
#include <map>
#include <mutex>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

class SettingsControllerTest : public ::testing::Test {
protected:
    // The raw encoded value of the app row, or nullopt while no row exists.
    std::optional<QString> stored() {
        return database->run([](Db &db) -> std::optional<QString> {
                           auto row = db.selectOneOrNone<SettingRow>(col(&SettingRow::key) == u"app"_s);
                           return row ? std::optional(row->value) : std::nullopt;
                       })
            .result();
    }
    // The number of settings rows; the cases expect none before the first change and one after it.
    qint64 rowCount() {
        return database->run([](Db &db) { return db.count<SettingRow>(); }).result();
    }
    /// Holds the worker until the returned promise is fulfilled, so that
    /// writes queue up behind it.
    std::promise<void> holdWorker() {
        // The shared future is captured by value in the task, so it outlives this call. The task
        // waits on the worker until set_value is called, which holds back every task queued after
        // it.
        std::promise<void> gate;
        database->run([released = gate.get_future().share()](Db &) { released.wait(); });
        return gate;
    }

    test::TempDir dir;
    std::unique_ptr<AppDatabase> database = AppDatabase::open({dir.path(), dir.path()});
    // Starts from the defaults without writing anything; the first test checks that the table
    // stays empty until a change.
    SettingsController controller{*database, AppSettings()};
};

TEST_F(SettingsControllerTest, WritesNothingUntilASettingChangesThenTheExactRecord) {
    EXPECT_EQ(rowCount(), 0);
    // With no row, load yields the defaults.
    EXPECT_EQ(database->run(&SettingsController::load).result(), AppSettings()) << "no row reads as the defaults";

    controller.setDailyGoal(20).waitForFinished();

    EXPECT_EQ(rowCount(), 1);
    // The stored value is exactly the encoding of the defaults with the one change applied.
    EXPECT_EQ(stored(), AppSettings().withDailyGoal(20).encode());
    EXPECT_EQ(database->run(&SettingsController::load).result(), controller.settings());
}

TEST_F(SettingsControllerTest, TheStateChangesBeforeTheWriteLands) {
    QSignalSpy goal(&controller, &SettingsController::dailyGoalChanged);
    QSignalSpy any(&controller, &SettingsController::settingsChanged);
    // The worker is blocked, so the write cannot land before the checks below.
    auto gate = holdWorker();

    QFuture<void> written = controller.setDailyGoal(20);

    EXPECT_EQ(controller.dailyGoal(), 20);
    EXPECT_EQ(goal.count(), 1);
    EXPECT_EQ(any.count(), 1);
    // Still pending, because the worker is held.
    EXPECT_FALSE(written.isFinished());
    gate.set_value();
    written.waitForFinished();
    EXPECT_EQ(stored(), controller.settings().encode());
}

TEST_F(SettingsControllerTest, QuickChangesAreWrittenInTheOrderMade) {
    auto gate = holdWorker();
    std::mutex mutex;
    std::vector<int> seen;
    QFuture<void> last;
    // Each write is followed by a read task, so the worker sees write 11, read, write 12, read,
    // write 13, read, in that order.
    for (int goal : {11, 12, 13}) {
        last = controller.setDailyGoal(goal);
        // Queued right behind the write: what it reads is what that write left.
        database->run([&](Db &db) {
            const auto row = db.selectOne<SettingRow>(col(&SettingRow::key) == u"app"_s);
            std::lock_guard lock(mutex);
            // Decodes the goal each write left. The mutex guards seen, because this runs on the
            // worker thread and the test thread reads seen later.
            seen.push_back(AppSettings::decode(row.value).dailyGoal());
        });
    }
    // Memory already holds the last value while all three writes are still waiting.
    EXPECT_EQ(controller.dailyGoal(), 13);
    gate.set_value();
    last.waitForFinished();
    // last finishing does not cover the read queued after it, so an empty task is waited on as
    // well.
    database->run([](Db &) {}).waitForFinished();

    EXPECT_EQ(seen, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(stored(), AppSettings().withDailyGoal(13).encode());
}

TEST_F(SettingsControllerTest, AChangeMadeByAListenerIsStoredAfterTheOneItHeard) {
    // The slot runs inside setDailyGoal's signal emission. The check below requires the write that
    // lands last to hold both changes, not a record with only the goal.
    QObject::connect(&controller, &SettingsController::dailyGoalChanged, &controller,
                     [this] { controller.setMusicEnabled(true); });

    controller.setDailyGoal(20);
    // Barrier: every write queued by both setters has run.
    database->run([](Db &) {}).waitForFinished();

    EXPECT_TRUE(controller.musicEnabled());
    EXPECT_EQ(stored(), controller.settings().encode()) << "the stored record fell behind the value in memory";
}

TEST_F(SettingsControllerTest, AFailedWriteKeepsTheNewValueAndReportsTheError) {
    test::LogCapture log;
    database->close();

    // The database is closed, so this write fails, yet the new value stays in memory.
    QFuture<void> written = controller.setSfxEnabled(false);

    EXPECT_FALSE(controller.sfxEnabled());
    try {
        written.waitForFinished();
        FAIL() << "the failure did not reach the future";
    } catch (const DbError &e) {
        // The kind shows the failure came from the closed database.
        EXPECT_EQ(e.kind(), DbError::Kind::Closed);
    }
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages().front().startsWith(u"Einstellungen konnten nicht gespeichert werden: "_s))
        << log.messages().front().toStdString();
}

TEST_F(SettingsControllerTest, EachChangeNotifiesOnlyTheFieldsItChanged) {
    struct Case {
        const char *property; // null: no field changes
        std::function<void(SettingsController &)> change;
    };
    // One case per notifying property, plus a last case that sets activeExam to the value the
    // earlier case already gave it, so nothing may fire.
    const std::vector<Case> cases = {
        {"sfxEnabled", [](auto &c) { c.setSfxEnabled(false); }},
        {"musicEnabled", [](auto &c) { c.setMusicEnabled(true); }},
        {"sfxVolume", [](auto &c) { c.setSfxVolume(0.5); }},
        {"musicVolume", [](auto &c) { c.setMusicVolume(0.9); }},
        {"hapticsEnabled", [](auto &c) { c.setHapticsEnabled(false); }},
        {"reducedMotion", [](auto &c) { c.setReducedMotion(true); }},
        {"dailyGoal", [](auto &c) { c.setDailyGoal(30); }},
        {"preferredSections", [](auto &c) { c.togglePreferredSection(u"zivilrecht"_s); }},
        {"learningHints", [](auto &c) { c.setLearningHints(false); }},
        {"remindersEnabled", [](auto &c) { c.setRemindersEnabled(true); }},
        {"reminderMinutes", [](auto &c) { c.setReminderMinutes(480); }},
        {"themeMode", [](auto &c) { c.setThemeMode(ThemeMode::Dark); }},
        {"examTargetPercent", [](auto &c) { c.setExamTargetPercent(75); }},
        {"activeExam", [](auto &c) { c.setActiveExam(u"strafrecht"_s); }},
        {"examDates",
         [](auto &c) { c.update([](const AppSettings &s) { return s.withExamDates({{u"a"_s, u"2026-06-01"_s}}); }); }},
        {"studyWeekdays",
         [](auto &c) { c.update([](const AppSettings &s) { return s.withStudyWeekdays({1, 3}); }); }},
        {nullptr, [](auto &c) { c.setActiveExam(u"strafrecht"_s); }},
    };
    const QMetaObject *meta = controller.metaObject();
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
    // Starting at propertyOffset skips the properties QObject itself declares, so only the
    // controller's own properties get a spy.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        ASSERT_TRUE(property.hasNotifySignal()) << property.name();
        spies[property.name()] = std::make_unique<QSignalSpy>(&controller, property.notifySignal());
    }
    // The sixteen spies match the sixteen property cases above; a property added without a case
    // fails this count.
    ASSERT_EQ(spies.size(), 16u) << "one property per field";
    QSignalSpy any(&controller, &SettingsController::settingsChanged);

    for (const Case &c : cases) {
        for (auto &[name, spy] : spies)
            spy->clear();
        any.clear();
        // Taken to show that each change really moves the value, so a case that sets a field to
        // its current value cannot pass without being noticed.
        const QVariant before = c.property ? controller.property(c.property) : QVariant();
        c.change(controller);
        for (const auto &[name, spy] : spies) {
            // Only the named property's spy fires, exactly once; in the null case no spy may fire.
            EXPECT_EQ(spy->count(), c.property && name == c.property ? 1 : 0)
                << "changing " << (c.property ? c.property : "nothing") << ", signal of " << name;
        }
        EXPECT_EQ(any.count(), c.property ? 1 : 0);
        if (c.property) {
            EXPECT_NE(controller.property(c.property), before) << c.property;
        }
    }
    database->run([](Db &) {}).waitForFinished();
    // After all the cases the stored record still matches memory, so the last write carried every
    // change.
    EXPECT_EQ(stored(), controller.settings().encode());
}

TEST_F(SettingsControllerTest, TogglingASectionAddsItThenRemovesIt) {
    // The sections are kept sorted: b and then a toggled on read back as a, b, and toggling b
    // again removes it.
    controller.togglePreferredSection(u"b"_s);
    controller.togglePreferredSection(u"a"_s);
    EXPECT_EQ(controller.preferredSections(), (QStringList{u"a"_s, u"b"_s}));
    controller.togglePreferredSection(u"b"_s);
    EXPECT_EQ(controller.preferredSections(), QStringList{u"a"_s});
}

} // namespace
