/*
 * Tests TimedNotificationScheduler, which keeps one planned notification per id and shows it
 * through a NotificationDelivery once the FakeClock reaches its instant, then reports the id to
 * the delivered handler. The tests call deliverDue directly and read timerIntervalMs and
 * pendingCount instead of waiting on a real timer; RecordingDelivery appends each shown
 * notification as "title | body".
 */
#include "core/reminder/timed_notification_scheduler.h"
#include "sound/async_helpers.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

class RecordingDelivery final : public NotificationDelivery {
public:
    // Holds a reference to the fixture's list, which is declared before the scheduler and so is
    // built first.
    explicit RecordingDelivery(QStringList &shown) : _shown(shown) {}
    QFuture<void> initialise() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> show(const QString &title, const QString &body) override {
        _shown << title + u" | "_s + body;
        return QtFuture::makeReadyFuture();
    }

private:
    QStringList &_shown;
};

class TimedNotificationSchedulerTest : public ::testing::Test {
protected:
    TimedNotificationSchedulerTest()
        : clock(Instant::fromUtc(2026, 5, 4, 16, 0)),
          scheduler(clock, std::make_unique<RecordingDelivery>(shown)) {
        // Collects the ids passed back after each shown notification.
        scheduler.setDeliveredHandler([this](int id) { delivered << id; });
    }

    test::FakeClock clock;
    QStringList shown;
    QList<int> delivered;
    TimedNotificationScheduler scheduler;
};

// One second early nothing is shown; at the due time it is shown once, a second deliverDue shows
// nothing more, and with nothing pending the interval is -1.
TEST_F(TimedNotificationSchedulerTest, ShowsOnlyWhenDueAndOnce) {
    scheduler.schedule(1, {Instant::fromUtc(2026, 5, 4, 17, 0), {}, u"T"_s, u"B"_s});
    clock.set(Instant::fromUtc(2026, 5, 4, 16, 59, 59));
    scheduler.deliverDue();
    EXPECT_TRUE(shown.isEmpty());

    clock.set(Instant::fromUtc(2026, 5, 4, 17, 0));
    scheduler.deliverDue();
    scheduler.deliverDue();
    EXPECT_EQ(shown, QStringList{u"T | B"_s});
    EXPECT_EQ(delivered, QList<int>{1});
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_EQ(scheduler.timerIntervalMs(), -1);
}

// Due an hour away, the wait is capped at kMaxWaitMs; with 10 seconds left it is 10,000 ms.
TEST_F(TimedNotificationSchedulerTest, WaitsAtMostAMinuteSoWakeUpsAreNoticed) {
    scheduler.schedule(1, {Instant::fromUtc(2026, 5, 4, 17, 0), {}, u"T"_s, u"B"_s});
    EXPECT_EQ(scheduler.timerIntervalMs(), TimedNotificationScheduler::kMaxWaitMs);
    clock.set(Instant::fromUtc(2026, 5, 4, 16, 59, 50));
    scheduler.deliverDue();
    EXPECT_EQ(scheduler.timerIntervalMs(), 10'000);
}

// Four hours late, the reminder is still shown on the next check.
TEST_F(TimedNotificationSchedulerTest, ALateWakeUpStillShowsTheMissedReminder) {
    scheduler.schedule(1, {Instant::fromUtc(2026, 5, 4, 17, 0), {}, u"T"_s, u"B"_s});
    clock.set(Instant::fromUtc(2026, 5, 4, 21, 0));
    scheduler.deliverDue();
    EXPECT_EQ(shown.size(), 1);
}

// Scheduling the same id again replaces the earlier plan, so only "second" is shown; cancel leaves
// nothing pending and no timer.
TEST_F(TimedNotificationSchedulerTest, CancelAndReplaceKeepOnePerId) {
    scheduler.schedule(1, {Instant::fromUtc(2026, 5, 4, 17, 0), {}, u"T"_s, u"first"_s});
    scheduler.schedule(1, {Instant::fromUtc(2026, 5, 4, 18, 0), {}, u"T"_s, u"second"_s});
    EXPECT_EQ(scheduler.pendingCount(), 1);
    clock.set(Instant::fromUtc(2026, 5, 4, 18, 0));
    scheduler.deliverDue();
    EXPECT_EQ(shown, QStringList{u"T | second"_s});

    scheduler.schedule(1, {Instant::fromUtc(2026, 5, 5, 17, 0), {}, u"T"_s, u"B"_s});
    scheduler.cancel(1);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_EQ(scheduler.timerIntervalMs(), -1);
}

} // namespace
} // namespace lumora
