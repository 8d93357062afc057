/*
 * Tests ReminderService, which turns app settings into cancel and schedule calls on a
 * NotificationScheduler. FakeScheduler records each call as text, and can hold its initialisation
 * or a schedule open or make them fail, so tests can overlap calls to reschedule and check that
 * only the last setting takes effect. The fixture starts a FakeClock at 18:59 Vienna summer time
 * and hands the service a callback that reports the device zone. The parameterised cases feed a
 * delivered reminder back through the stored handler and check that the next plan keeps the same
 * wall-clock time across clock changes.
 */
#include "core/reminder/reminder_service.h"
#include "sound/async_helpers.h"
#include "support/fake_clock.h"
#include "support/event_wait.h"

#include <QPromise>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

/// Records what the service asks of the notification service; its
/// initialisation can be held open or made to fail.
class FakeScheduler final : public NotificationScheduler {
public:
    // Each call is counted and opens a fresh promise; unless holdInit is set it is finished at
    // once, so the returned future is already done.
    QFuture<void> initialise() override {
        ++initialisations;
        _init = std::make_shared<QPromise<void>>();
        _init->start();
        auto future = _init->future();
        if (!holdInit)
            finishInit();
        return future;
    }
    // Does nothing when no initialisation is open. A failure message is consumed through
    // std::exchange, so only the first initialisation fails and a retry succeeds;
    // FailuresAreLoggedAndInitialisationIsTriedAgain relies on that.
    void finishInit() {
        if (!_init)
            return;
        if (!failInit.isEmpty())
            _init->setException(std::make_exception_ptr(NotificationError(std::exchange(failInit, {}))));
        // Resetting the promise makes a second finishInit a no-op.
        _init->finish();
        _init.reset();
    }
    // Clearing pending lets tests see whether anything is still planned after the service's last
    // call.
    QFuture<void> cancel(int id) override {
        calls << u"cancel "_s + QString::number(id);
        pending.reset();
        return QtFuture::makeReadyFuture();
    }
    // Unlike failInit, failSchedule is not cleared, and it is thrown directly instead of being
    // returned as a failed future.
    QFuture<void> schedule(int id, const PlannedNotification &plan) override {
        if (!failSchedule.isEmpty())
            throw NotificationError(failSchedule);
        // The recorded text holds the UTC instant and the local time of day, e.g. "schedule 1
        // 2026-05-04T17:00:00.000Z 19:00".
        calls << u"schedule "_s + QString::number(id) + u' ' + plan.at.toIsoText() + u' '
                     + plan.timeOfDay.toString(u"HH:mm"_s);
        lastTitle = plan.title;
        lastBody = plan.body;
        pending = plan.at;
        if (!holdSchedule)
            return QtFuture::makeReadyFuture();
        heldSchedule = std::make_shared<QPromise<void>>();
        heldSchedule->start();
        return heldSchedule->future();
    }
    // Stored so a test can call delivered(1) as if the notification with id 1 had been shown.
    void setDeliveredHandler(DeliveredHandler handler) override { delivered = std::move(handler); }

    QStringList calls;
    std::optional<Instant> pending;
    QString lastTitle;
    QString lastBody;
    QString failInit;
    QString failSchedule;
    bool holdInit = false;
    /// Keeps each plan running until the test finishes `heldSchedule`.
    bool holdSchedule = false;
    // Promise of the most recent held schedule; the test finishes it to let the service continue.
    std::shared_ptr<QPromise<void>> heldSchedule;
    int initialisations = 0;
    DeliveredHandler delivered;

private:
    // Null whenever no initialisation is open.
    std::shared_ptr<QPromise<void>> _init;
};

class ReminderServiceTest : public ::testing::Test {
protected:
    // 18:59 in Vienna (summer time).
    ReminderServiceTest() : clock(Instant::fromUtc(2026, 5, 4, 16, 59)) { build("Europe/Vienna"); }

    // Can be called again to replace the service; assigning the new service destroys the old one
    // together with its fake, so scheduler is updated first to the new fake, which the service
    // then owns.
    void build(QByteArray zoneId) {
        auto fake = std::make_unique<FakeScheduler>();
        scheduler = fake.get();
        service = std::make_unique<ReminderService>(std::move(fake), clock, [zoneId] { return zoneId; });
    }

    static AppSettings reminderAt(int minutes) {
        return AppSettings().withRemindersEnabled(true).withReminderMinutes(minutes);
    }

    test::FakeClock clock;
    FakeScheduler *scheduler = nullptr;
    std::unique_ptr<ReminderService> service;
};

// At 18:59 local, 19:00 today is still ahead, so the plan is 17:00 UTC on the same day; every
// reschedule cancels id 1 before planning.
TEST_F(ReminderServiceTest, OnPlansTodaysReminderWithItsTexts) {
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(19 * 60))));
    EXPECT_EQ(scheduler->calls, (QStringList{u"cancel 1"_s, u"schedule 1 2026-05-04T17:00:00.000Z 19:00"_s}));
    EXPECT_EQ(scheduler->lastTitle, u"Zeit für eine kurze Runde"_s);
    EXPECT_EQ(scheduler->lastBody, u"Deine Tagesrunde und fällige Wiederholungen warten. Ein paar Minuten genügen."_s);
}

// Turned off, the service only cancels and plans nothing.
TEST_F(ReminderServiceTest, OffOnlyCancels) {
    ASSERT_TRUE(test::waitFor(service->reschedule(AppSettings().withRemindersEnabled(false))));
    EXPECT_EQ(scheduler->calls, QStringList{u"cancel 1"_s});
}

// In January Vienna is UTC+1: 12:00 UTC is 13:00 local, so today's 19:00 local gives 18:00 UTC.
TEST_F(ReminderServiceTest, UnknownDeviceZonePlansInVienna) {
    build("Nowhere/Atlantis");
    clock.set(Instant::fromUtc(2026, 1, 10, 12, 0));
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(19 * 60))));
    EXPECT_EQ(service->zone().id(), "Europe/Vienna");
    EXPECT_EQ(scheduler->pending->toIsoText(), u"2026-01-10T18:00:00.000Z"_s);
}

// 5000 clamps to 1439, i.e. 23:59 local, which is 21:59 UTC in summer. -30 clamps to 0: at 10:00
// local, the next midnight is 5 May 00:00 local, 22:00 UTC on 4 May.
TEST_F(ReminderServiceTest, StoredMinutesOutsideADayAreClamped) {
    clock.set(Instant::fromUtc(2026, 5, 4, 8, 0));
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(5000))));
    EXPECT_EQ(scheduler->pending->toIsoText(), u"2026-05-04T21:59:00.000Z"_s);
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(-30))));
    EXPECT_EQ(scheduler->pending->toIsoText(), u"2026-05-04T22:00:00.000Z"_s);
}

// With initialisation held, both calls queue behind it; after it finishes, the "on" plan is
// dropped, only one initialisation happens and only the cancel reaches the scheduler.
TEST_F(ReminderServiceTest, OnThenQuicklyOffLeavesNothingPending) {
    scheduler->holdInit = true;
    QFuture<void> on = service->reschedule(reminderAt(19 * 60));
    QFuture<void> off = service->reschedule(AppSettings().withRemindersEnabled(false));
    scheduler->finishInit();
    ASSERT_TRUE(test::waitFor(on));
    ASSERT_TRUE(test::waitFor(off));
    EXPECT_EQ(scheduler->initialisations, 1);
    EXPECT_EQ(scheduler->calls, QStringList{u"cancel 1"_s});
    EXPECT_FALSE(scheduler->pending.has_value());
}

// Of the two queued settings only the second is planned: 20:00 local is 18:00 UTC.
TEST_F(ReminderServiceTest, TwoQuickTimeChangesPlanOnlyTheLast) {
    scheduler->holdInit = true;
    QFuture<void> first = service->reschedule(reminderAt(18 * 60));
    QFuture<void> second = service->reschedule(reminderAt(20 * 60));
    scheduler->finishInit();
    ASSERT_TRUE(test::waitFor(first));
    ASSERT_TRUE(test::waitFor(second));
    EXPECT_EQ(scheduler->calls, (QStringList{u"cancel 1"_s, u"schedule 1 2026-05-04T18:00:00.000Z 20:00"_s}));
}

// A failed initialisation is logged, not passed on: the reschedule future still finishes, no
// cancel or schedule is sent, and the next reschedule initialises again.
TEST_F(ReminderServiceTest, FailuresAreLoggedAndInitialisationIsTriedAgain) {
    test::LogCapture capture("lumora.reminder");
    scheduler->failInit = u"kein Benachrichtigungsdienst"_s;
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(19 * 60))));
    EXPECT_FALSE(service->isInitialised());
    EXPECT_TRUE(scheduler->calls.isEmpty());

    // The second initialisation succeeds because failInit was consumed; the throwing schedule
    // gives the second logged line.
    scheduler->failSchedule = u"abgelehnt"_s;
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(19 * 60))));
    EXPECT_TRUE(service->isInitialised());
    EXPECT_EQ(scheduler->initialisations, 2);
    EXPECT_EQ(capture.lines(), (QStringList{u"Erinnerung konnte nicht geplant werden: kein Benachrichtigungsdienst"_s,
                                            u"Erinnerung konnte nicht geplant werden: abgelehnt"_s}));
}

// Asking for permission also initialises the scheduler and reports true.
TEST_F(ReminderServiceTest, PermissionIsGrantedOnTheDesktop) {
    QFuture<bool> granted = service->requestPermission();
    ASSERT_TRUE(test::waitFor(granted));
    EXPECT_TRUE(granted.result());
    EXPECT_TRUE(service->isInitialised());
}

// With the first plan's schedule held, the "off" call must wait; processEvents lets any queued
// work run so the check shows that the cancel has not been sent.
TEST_F(ReminderServiceTest, APlanStillRunningEndsBeforeTheNextCallCancels) {
    scheduler->holdSchedule = true;
    QFuture<void> first = service->reschedule(reminderAt(19 * 60));
    QFuture<void> off = service->reschedule(AppSettings().withRemindersEnabled(false));
    QCoreApplication::processEvents();
    EXPECT_EQ(scheduler->calls, (QStringList{u"cancel 1"_s, u"schedule 1 2026-05-04T17:00:00.000Z 19:00"_s}))
        << "the second call waits for the plan in progress";
    EXPECT_FALSE(off.isFinished());

    // Finishing the held schedule lets the first call end, after which the second cancels, so
    // nothing stays pending.
    scheduler->heldSchedule->finish();
    ASSERT_TRUE(test::waitFor(first));
    ASSERT_TRUE(test::waitFor(off));
    EXPECT_EQ(scheduler->calls.last(), u"cancel 1"_s);
    EXPECT_FALSE(scheduler->pending.has_value());
}

// firstDue is the UTC instant of the first reminder, plannedNext the expected ISO text of the one
// after it.
struct ShownCase {
    const char *name;
    Instant firstDue;
    QString plannedNext;
};

class ShownReminderTest : public ReminderServiceTest, public ::testing::WithParamInterface<ShownCase> {};

// After a reminder was shown, the next one keeps the wall-clock time, also
// over the night in which Vienna's clocks change.
TEST_P(ShownReminderTest, IsFollowedByTomorrowsAtTheSameWallClockTime) {
    const ShownCase &c = GetParam();
    // One minute before the due time, so the first plan is for that same day.
    clock.set(c.firstDue.addMillis(-60'000));
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(19 * 60))));
    ASSERT_TRUE(scheduler->pending.has_value());
    ASSERT_EQ(scheduler->pending->toIsoText(), c.firstDue.toIsoText());
    // Clearing leaves only the calls that follow the delivery.
    scheduler->calls.clear();
    clock.set(c.firstDue);
    // The clock stands at the due time, as when the notification fires.
    scheduler->delivered(1);
    // Replanning after a delivery runs asynchronously, so the test waits until the cancel and the
    // schedule are recorded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheduler->calls.size() == 2; }, test::kEventWait));
    EXPECT_EQ(scheduler->calls, (QStringList{u"cancel 1"_s, u"schedule 1 "_s + c.plannedNext + u" 19:00"_s}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownReminderTest,
    ::testing::Values(ShownCase{"OrdinaryDay", Instant::fromUtc(2026, 5, 4, 17, 0), u"2026-05-05T17:00:00.000Z"_s},
                      // Last Sunday in March: 23 hours later.
                      ShownCase{"SpringForward", Instant::fromUtc(2026, 3, 28, 18, 0), u"2026-03-29T17:00:00.000Z"_s},
                      // Last Sunday in October: 25 hours later.
                      ShownCase{"FallBack", Instant::fromUtc(2026, 10, 24, 17, 0), u"2026-10-25T18:00:00.000Z"_s}),
    [](const ::testing::TestParamInfo<ShownCase> &param) { return std::string(param.param.name); });

} // namespace
} // namespace lumora
