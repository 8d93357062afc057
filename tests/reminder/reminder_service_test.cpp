#include "core/reminder/reminder_service.h"
#include "sound/async_helpers.h"
#include "support/fake_clock.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

/// Records what the service asks of the notification service; its
/// initialisation can be held open or made to fail.
class FakeScheduler final : public NotificationScheduler {
public:
    QFuture<void> initialise() override {
        ++initialisations;
        _init = std::make_shared<QPromise<void>>();
        _init->start();
        auto future = _init->future();
        if (!holdInit)
            finishInit();
        return future;
    }
    void finishInit() {
        if (!_init)
            return;
        if (!failInit.isEmpty())
            _init->setException(std::make_exception_ptr(NotificationError(std::exchange(failInit, {}))));
        _init->finish();
        _init.reset();
    }
    void cancel(int id) override {
        calls << u"cancel "_s + QString::number(id);
        pending.reset();
    }
    void schedule(int id, Instant at, const QString &title, const QString &body) override {
        if (!failSchedule.isEmpty())
            throw NotificationError(failSchedule);
        calls << u"schedule "_s + QString::number(id) + u' ' + at.toIsoText();
        lastTitle = title;
        lastBody = body;
        pending = at;
    }
    void setDeliveredHandler(DeliveredHandler handler) override { delivered = std::move(handler); }

    QStringList calls;
    std::optional<Instant> pending;
    QString lastTitle;
    QString lastBody;
    QString failInit;
    QString failSchedule;
    bool holdInit = false;
    int initialisations = 0;
    DeliveredHandler delivered;

private:
    std::shared_ptr<QPromise<void>> _init;
};

class ReminderServiceTest : public ::testing::Test {
protected:
    // 18:59 in Vienna (summer time).
    ReminderServiceTest() : clock(Instant::fromUtc(2026, 5, 4, 16, 59)) { build("Europe/Vienna"); }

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

TEST_F(ReminderServiceTest, OnPlansTodaysReminderWithItsTexts) {
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(19 * 60))));
    EXPECT_EQ(scheduler->calls, (QStringList{u"cancel 1"_s, u"schedule 1 2026-05-04T17:00:00.000Z"_s}));
    EXPECT_EQ(scheduler->lastTitle, u"Zeit für eine kurze Runde"_s);
    EXPECT_EQ(scheduler->lastBody, u"Deine Tagesrunde und fällige Wiederholungen warten. Ein paar Minuten genügen."_s);
}

TEST_F(ReminderServiceTest, OffOnlyCancels) {
    ASSERT_TRUE(test::waitFor(service->reschedule(AppSettings().withRemindersEnabled(false))));
    EXPECT_EQ(scheduler->calls, QStringList{u"cancel 1"_s});
}

TEST_F(ReminderServiceTest, UnknownDeviceZonePlansInVienna) {
    build("Nowhere/Atlantis");
    clock.set(Instant::fromUtc(2026, 1, 10, 12, 0));
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(19 * 60))));
    EXPECT_EQ(service->zone().id(), "Europe/Vienna");
    EXPECT_EQ(scheduler->pending->toIsoText(), u"2026-01-10T18:00:00.000Z"_s);
}

TEST_F(ReminderServiceTest, StoredMinutesOutsideADayAreClamped) {
    clock.set(Instant::fromUtc(2026, 5, 4, 8, 0));
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(5000))));
    EXPECT_EQ(scheduler->pending->toIsoText(), u"2026-05-04T21:59:00.000Z"_s);
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(-30))));
    EXPECT_EQ(scheduler->pending->toIsoText(), u"2026-05-04T22:00:00.000Z"_s);
}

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

TEST_F(ReminderServiceTest, TwoQuickTimeChangesPlanOnlyTheLast) {
    scheduler->holdInit = true;
    QFuture<void> first = service->reschedule(reminderAt(18 * 60));
    QFuture<void> second = service->reschedule(reminderAt(20 * 60));
    scheduler->finishInit();
    ASSERT_TRUE(test::waitFor(first));
    ASSERT_TRUE(test::waitFor(second));
    EXPECT_EQ(scheduler->calls, (QStringList{u"cancel 1"_s, u"schedule 1 2026-05-04T18:00:00.000Z"_s}));
}

TEST_F(ReminderServiceTest, FailuresAreLoggedAndInitialisationIsTriedAgain) {
    test::LogCapture capture("lumora.reminder");
    scheduler->failInit = u"kein Benachrichtigungsdienst"_s;
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(19 * 60))));
    EXPECT_FALSE(service->isInitialised());
    EXPECT_TRUE(scheduler->calls.isEmpty());

    scheduler->failSchedule = u"abgelehnt"_s;
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(19 * 60))));
    EXPECT_TRUE(service->isInitialised());
    EXPECT_EQ(scheduler->initialisations, 2);
    EXPECT_EQ(capture.lines(), (QStringList{u"Erinnerung konnte nicht geplant werden: kein Benachrichtigungsdienst"_s,
                                            u"Erinnerung konnte nicht geplant werden: abgelehnt"_s}));
}

TEST_F(ReminderServiceTest, PermissionIsGrantedOnTheDesktop) {
    QFuture<bool> granted = service->requestPermission();
    ASSERT_TRUE(test::waitFor(granted));
    EXPECT_TRUE(granted.result());
    EXPECT_TRUE(service->isInitialised());
}

TEST_F(ReminderServiceTest, AShownReminderIsFollowedByTomorrows) {
    ASSERT_TRUE(test::waitFor(service->reschedule(reminderAt(19 * 60))));
    scheduler->calls.clear();
    clock.set(Instant::fromUtc(2026, 5, 4, 17, 0));
    scheduler->delivered(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(scheduler->calls, (QStringList{u"cancel 1"_s, u"schedule 1 2026-05-05T17:00:00.000Z"_s}));
}

} // namespace
} // namespace lumora
