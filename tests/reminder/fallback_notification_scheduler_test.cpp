/*
 * Tests FallbackNotificationScheduler, which wraps a preferred and a fallback
 * NotificationScheduler. Both are RecordingSchedulers that append to one shared call list, so the
 * interleaving of calls across them is checked exactly. The fallback is initialised first and
 * cancels go to both. Scheduling goes only to the preferred scheduler until one of its calls
 * fails; from then on the fallback plans, one log line is written under "lumora.reminder", and
 * usesPreferred turns false. The delivery handler is installed on the fallback.
 */
#include "core/reminder/fallback_notification_scheduler.h"
#include "sound/async_helpers.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

/// Records its calls under its name; each kind of call can be made to fail.
class RecordingScheduler final : public NotificationScheduler {
public:
    // calls is held by reference, so the fixture's list must outlive the scheduler.
    RecordingScheduler(QString name, QStringList &calls) : _name(std::move(name)), _calls(calls) {}

    QFuture<void> initialise() override { return answer(u"init"_s); }
    QFuture<void> cancel(int id) override { return answer(u"cancel "_s + QString::number(id)); }
    QFuture<void> schedule(int id, const PlannedNotification &plan) override {
        return answer(u"schedule "_s + QString::number(id) + u' ' + plan.timeOfDay.toString(u"HH:mm"_s));
    }
    void setDeliveredHandler(DeliveredHandler handler) override { delivered = std::move(handler); }

    QStringList failing;
    DeliveredHandler delivered;

private:
    // Logs the call, then returns an already finished future. The future carries a
    // NotificationError when the call's first word, such as "schedule", is listed in failing.
    QFuture<void> answer(const QString &call) {
        _calls << _name + u": "_s + call;
        QPromise<void> promise;
        promise.start();
        if (failing.contains(call.section(u' ', 0, 0)))
            promise.setException(std::make_exception_ptr(NotificationError(call + u" geht nicht"_s)));
        promise.finish();
        return promise.future();
    }

    QString _name;
    QStringList &_calls;
};

// waitForFinished rethrows an exception stored in the future, and this function turns that into
// false.
bool succeeds(QFuture<void> future) {
    try {
        future.waitForFinished();
    } catch (...) {
        return false;
    }
    return true;
}

const PlannedNotification kSeven{Instant::fromUtc(2026, 5, 4, 5, 0), QTime(7, 0), u"T"_s, u"B"_s};

class FallbackNotificationSchedulerTest : public ::testing::Test {
protected:
    // Raw pointers are taken before ownership moves into the FallbackNotificationScheduler, so
    // tests can set failing and reach the handler afterwards. They stay valid for as long as
    // scheduler lives.
    FallbackNotificationSchedulerTest() {
        auto p = std::make_unique<RecordingScheduler>(u"systemd"_s, calls);
        auto f = std::make_unique<RecordingScheduler>(u"app"_s, calls);
        preferred = p.get();
        fallback = f.get();
        scheduler = std::make_unique<FallbackNotificationScheduler>(std::move(p), std::move(f));
    }

    QStringList calls;
    RecordingScheduler *preferred = nullptr;
    RecordingScheduler *fallback = nullptr;
    std::unique_ptr<FallbackNotificationScheduler> scheduler;
    test::LogCapture log{"lumora.reminder"};
};

TEST_F(FallbackNotificationSchedulerTest, PlansWithTheDesktopTimerWhenItIsThere) {
    ASSERT_TRUE(succeeds(scheduler->initialise()));
    ASSERT_TRUE(succeeds(scheduler->cancel(1)));
    ASSERT_TRUE(succeeds(scheduler->schedule(1, kSeven)));
    // When nothing fails, the fallback only initialises and cancels, so a reminder is planned in
    // one place.
    EXPECT_TRUE(scheduler->usesPreferred());
    EXPECT_EQ(calls, (QStringList{u"app: init"_s, u"systemd: init"_s, u"app: cancel 1"_s, u"systemd: cancel 1"_s,
                                  u"systemd: schedule 1 07:00"_s}))
        << "the in-app timer plans nothing, so the reminder is not shown twice";
    EXPECT_TRUE(log.lines().isEmpty());
}

struct FailureCase {
    const char *name;
    const char *failingCall;
    QStringList expectedCalls;
    QString expectedLog;
};

class FallbackFailureTest : public FallbackNotificationSchedulerTest,
                            public ::testing::WithParamInterface<FailureCase> {};

// Scheduling twice shows that the switch persists: the second schedule goes straight to the
// fallback, and the log still holds one line.
TEST_P(FallbackFailureTest, TheInAppTimerTakesOverWithOneLogLine) {
    const FailureCase &c = GetParam();
    preferred->failing = QStringList{QString::fromLatin1(c.failingCall)};
    ASSERT_TRUE(succeeds(scheduler->initialise()));
    ASSERT_TRUE(succeeds(scheduler->cancel(1)));
    ASSERT_TRUE(succeeds(scheduler->schedule(1, kSeven)));
    ASSERT_TRUE(succeeds(scheduler->schedule(1, kSeven)));
    EXPECT_FALSE(scheduler->usesPreferred());
    EXPECT_EQ(calls, c.expectedCalls);
    EXPECT_EQ(log.lines(), QStringList{c.expectedLog});
}

// After a failing init, the preferred scheduler is no longer asked to cancel. A failing schedule
// is tried once on the preferred scheduler and handed to the fallback within the same call.
INSTANTIATE_TEST_SUITE_P(
    Cases, FallbackFailureTest,
    ::testing::Values(
        FailureCase{"NoUserSystemd", "init",
                    {u"app: init"_s, u"systemd: init"_s, u"app: cancel 1"_s, u"app: schedule 1 07:00"_s,
                     u"app: schedule 1 07:00"_s},
                    u"Erinnerung kommt nur, solange die App läuft: init geht nicht"_s},
        FailureCase{"CancelFails", "cancel",
                    {u"app: init"_s, u"systemd: init"_s, u"app: cancel 1"_s, u"systemd: cancel 1"_s,
                     u"app: schedule 1 07:00"_s, u"app: schedule 1 07:00"_s},
                    u"Erinnerung kommt nur, solange die App läuft: cancel 1 geht nicht"_s},
        FailureCase{"PlanFails", "schedule",
                    {u"app: init"_s, u"systemd: init"_s, u"app: cancel 1"_s, u"systemd: cancel 1"_s,
                     u"systemd: schedule 1 07:00"_s, u"app: schedule 1 07:00"_s, u"app: schedule 1 07:00"_s},
                    u"Erinnerung kommt nur, solange die App läuft: schedule 1 07:00 geht nicht"_s}),
    [](const ::testing::TestParamInfo<FailureCase> &param) { return std::string(param.param.name); });

// If the fallback's init fails, initialise fails and the preferred scheduler is never initialised.
TEST_F(FallbackNotificationSchedulerTest, WithoutTheNotificationServiceNothingIsPlanned) {
    fallback->failing = QStringList{u"init"_s};
    EXPECT_FALSE(succeeds(scheduler->initialise()));
    EXPECT_EQ(calls, QStringList{u"app: init"_s});
}

// The handler is installed on the fallback, so a delivery the fallback reports reaches the caller.
TEST_F(FallbackNotificationSchedulerTest, DeliveriesAreReportedByTheInAppTimer) {
    QList<int> delivered;
    scheduler->setDeliveredHandler([&](int id) { delivered << id; });
    ASSERT_TRUE(fallback->delivered);
    fallback->delivered(1);
    EXPECT_EQ(delivered, QList<int>{1});
}

} // namespace
} // namespace lumora
