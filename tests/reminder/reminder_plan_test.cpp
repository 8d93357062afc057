#include "core/reminder/reminder_plan.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

struct PlanCase {
    const char *name;
    const char *zone;
    Instant now;
    int minutes;
    Instant expected;
};

class NextReminderTimeTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(NextReminderTimeTest, PlansTheNextWallClockTime) {
    const PlanCase &c = GetParam();
    const Instant planned = reminder::nextReminderTime(c.now, c.minutes, QTimeZone(QByteArray(c.zone)));
    EXPECT_EQ(planned.toIsoText(), c.expected.toIsoText());
}

constexpr int k1900 = 19 * 60;

INSTANTIATE_TEST_SUITE_P(
    Cases, NextReminderTimeTest,
    ::testing::Values(
        // Vienna in summer is UTC+2: 19:00 local is 17:00 UTC.
        PlanCase{"OneMinuteBefore", "Europe/Vienna", Instant::fromUtc(2026, 5, 4, 16, 59), k1900,
                 Instant::fromUtc(2026, 5, 4, 17, 0)},
        PlanCase{"ExactlyNow", "Europe/Vienna", Instant::fromUtc(2026, 5, 4, 17, 0), k1900,
                 Instant::fromUtc(2026, 5, 5, 17, 0)},
        PlanCase{"AMillisecondAfter", "Europe/Vienna", Instant::fromUtc(2026, 5, 4, 17, 0, 0, 1), k1900,
                 Instant::fromUtc(2026, 5, 5, 17, 0)},
        // Local date differs from the UTC date shortly after midnight.
        PlanCase{"AfterLocalMidnight", "Europe/Vienna", Instant::fromUtc(2026, 5, 4, 22, 30), 7 * 60,
                 Instant::fromUtc(2026, 5, 5, 5, 0)},
        // The clocks spring forward in the night to 29 March: 19:00 stays 19:00, 23 hours later.
        PlanCase{"SpringForwardNextDay", "Europe/Vienna", Instant::fromUtc(2026, 3, 28, 18, 30), k1900,
                 Instant::fromUtc(2026, 3, 29, 17, 0)},
        // … and fall back in the night to 25 October: 25 hours later.
        PlanCase{"FallBackNextDay", "Europe/Vienna", Instant::fromUtc(2026, 10, 24, 17, 30), k1900,
                 Instant::fromUtc(2026, 10, 25, 18, 0)},
        // 02:30 does not exist on 29 March: the end of the gap, 03:30 summer time.
        PlanCase{"InsideTheSpringGap", "Europe/Vienna", Instant::fromUtc(2026, 3, 28, 23, 0), 150,
                 Instant::fromUtc(2026, 3, 29, 1, 30)},
        // 02:30 happens twice on 25 October: the first one, still summer time.
        PlanCase{"TwiceInTheAutumnNight", "Europe/Vienna", Instant::fromUtc(2026, 10, 24, 23, 0), 150,
                 Instant::fromUtc(2026, 10, 25, 0, 30)},
        PlanCase{"DeviceZoneNotVienna", "America/New_York", Instant::fromUtc(2026, 5, 4, 22, 0), k1900,
                 Instant::fromUtc(2026, 5, 4, 23, 0)},
        PlanCase{"Midnight", "Europe/Vienna", Instant::fromUtc(2026, 5, 4, 8, 0), 0,
                 Instant::fromUtc(2026, 5, 4, 22, 0)}),
    [](const ::testing::TestParamInfo<PlanCase> &param) { return std::string(param.param.name); });

TEST(ReminderPlanTest, MinutesAreClampedToOneDay) {
    const std::pair<int, int> cases[] = {{-30, 0}, {0, 0}, {1439, 1439}, {1440, 1439}, {100000, 1439}};
    for (const auto &[given, expected] : cases)
        EXPECT_EQ(reminder::clampMinutes(given), expected) << given;
}

TEST(ReminderPlanTest, UnknownOrMissingZoneFallsBackToVienna) {
    EXPECT_EQ(reminder::zoneFor("Mars/Olympus").id(), "Europe/Vienna");
    EXPECT_EQ(reminder::zoneFor({}).id(), "Europe/Vienna");
    EXPECT_EQ(reminder::zoneFor("Asia/Tokyo").id(), "Asia/Tokyo");
}

TEST(ReminderPlanTest, NotificationTexts) {
    EXPECT_EQ(reminder::title(), u"Zeit für eine kurze Runde"_s);
    EXPECT_EQ(reminder::body(), u"Deine Tagesrunde und fällige Wiederholungen warten. Ein paar Minuten genügen."_s);
}

} // namespace
} // namespace lumora
