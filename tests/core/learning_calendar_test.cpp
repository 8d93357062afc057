/*
 * These tests check that LearningCalendar places every instant on a Europe/Vienna date. The date
 * must not depend on the offset the instant carries, the device's own zone or the thread that
 * asks. dayKeyCases supplies instants near Vienna midnight and is reused by the key, device-zone
 * and thread tests. startOfDay and endOfDay must bound a half-open day whose length follows
 * daylight saving: 23, 24 or 25 hours. shiftDayKey and formatDayKey are static and work on
 * "YYYY-MM-DD" text alone, with their own error types for bad input.
 */
#include "core/time/learning_calendar.h"

#include "support/scoped_device_zone.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// Every test reaches the calendar through this one accessor, so all of them use the same shared
// instance that InstanceIsShared compares by address.
const LearningCalendar &calendar() { return LearningCalendar::instance(); }

// One expected mapping from a moment to the text key of its Vienna date.
struct DayKeyCase {
    Instant instant;
    QString key;
};

// Instants on both sides of Vienna midnight in winter and summer time, and
// on the days the clocks change.
std::vector<DayKeyCase> dayKeyCases() {
    // Worked example: 2026-03-28 23:30 UTC plus the winter offset of one hour is 00:30 local on 29
    // March, so the key is 2026-03-29. One millisecond before 23:00 UTC is still 23:59:59.999 on
    // the 28th. The year 987 case shows that the key pads the year to four digits.
    return {
        {Instant::fromUtc(2026, 3, 28, 23, 30), u"2026-03-29"_s}, // winter: UTC+1
        {Instant::fromUtc(2026, 3, 28, 22, 59, 59, 999), u"2026-03-28"_s},
        {Instant::fromUtc(2026, 10, 24, 22, 30), u"2026-10-25"_s}, // summer: UTC+2
        {Instant::fromUtc(2026, 10, 24, 21, 59), u"2026-10-24"_s},
        {Instant::fromUtc(2026, 3, 29, 0, 30), u"2026-03-29"_s},
        {Instant::fromUtc(2026, 10, 25, 22, 59), u"2026-10-25"_s}, // 23:59, back on winter time
        {Instant::fromUtc(2026, 10, 25, 23, 0), u"2026-10-26"_s},
        {Instant::fromUtc(2026, 12, 31, 23, 0), u"2027-01-01"_s},
        {Instant::fromUtc(2024, 2, 28, 23, 0), u"2024-02-29"_s},
        {Instant::fromUtc(987, 6, 1, 12, 0), u"0987-06-01"_s},
    };
}

TEST(LearningCalendarTest, DayKeyIsTheViennaDate) {
    // Each case streams the instant's ISO text, so a failure names the instant that broke.
    for (const auto &c : dayKeyCases())
        EXPECT_EQ(calendar().dayKey(c.instant), c.key) << c.instant.toIsoText().toStdString();
}

// The QDateTime overload converts the moment itself. An invalid, default-constructed QDateTime
// throws std::invalid_argument instead of yielding a key.
TEST(LearningCalendarTest, DayKeyOfDateTimeUsesItsMomentNotItsZone) {
    // 00:30 in Tokyo on 29 March is still 28 March 16:30 in Vienna.
    const QDateTime tokyo(QDate(2026, 3, 29), QTime(0, 30), QTimeZone(QByteArrayLiteral("Asia/Tokyo")));
    EXPECT_EQ(calendar().dayKey(tokyo), u"2026-03-28"_s);
    const QDateTime utc(QDate(2026, 3, 28), QTime(23, 30), QTimeZone::utc());
    EXPECT_EQ(calendar().dayKey(utc), u"2026-03-29"_s);
    EXPECT_THROW(calendar().dayKey(QDateTime()), std::invalid_argument);
}

// withOffset changes only how the instant is written; the moment stays 23:30 UTC, which is already
// 29 March in Vienna.
TEST(LearningCalendarTest, DayKeyIgnoresOffsetOfTheLocalForm) {
    const Instant utc = Instant::fromUtc(2026, 3, 28, 23, 30);
    EXPECT_EQ(calendar().dayKey(utc.withOffset(-5 * 3600)), u"2026-03-29"_s);
}

// The hours field is the expected length of the learning day. It is checked against the gap
// between start and end in milliseconds.
struct DayBoundsCase {
    const char *name;
    Instant inside;
    Instant start;
    Instant end;
    qint64 hours;
};

// On 29 March Vienna starts at UTC+1 (23:00 UTC the evening before) and ends at UTC+2 (22:00 UTC),
// which gives 23 hours. On 25 October it runs from 22:00 UTC to 23:00 UTC the next day, which
// gives 25 hours. The "last instant" case adds a microsecond field to sit just before the end.
TEST(LearningCalendarTest, DayBoundsFollowDaylightSaving) {
    const DayBoundsCase cases[] = {
        {"spring change", Instant::fromUtc(2026, 3, 29, 12, 0), Instant::fromUtc(2026, 3, 28, 23, 0),
         Instant::fromUtc(2026, 3, 29, 22, 0), 23},
        {"spring change, first instant", Instant::fromUtc(2026, 3, 28, 23, 0), Instant::fromUtc(2026, 3, 28, 23, 0),
         Instant::fromUtc(2026, 3, 29, 22, 0), 23},
        {"spring change, last instant", Instant::fromUtc(2026, 3, 29, 21, 59, 59, 999, 999),
         Instant::fromUtc(2026, 3, 28, 23, 0), Instant::fromUtc(2026, 3, 29, 22, 0), 23},
        {"autumn change", Instant::fromUtc(2026, 10, 25, 1, 30), Instant::fromUtc(2026, 10, 24, 22, 0),
         Instant::fromUtc(2026, 10, 25, 23, 0), 25},
        {"autumn change, late evening", Instant::fromUtc(2026, 10, 25, 22, 30), Instant::fromUtc(2026, 10, 24, 22, 0),
         Instant::fromUtc(2026, 10, 25, 23, 0), 25},
        {"winter day", Instant::fromUtc(2026, 1, 15, 8, 0), Instant::fromUtc(2026, 1, 14, 23, 0),
         Instant::fromUtc(2026, 1, 15, 23, 0), 24},
        {"summer day", Instant::fromUtc(2026, 7, 1, 21, 59), Instant::fromUtc(2026, 6, 30, 22, 0),
         Instant::fromUtc(2026, 7, 1, 22, 0), 24},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Instant start = calendar().startOfDay(c.inside);
        const Instant end = calendar().endOfDay(c.inside);
        EXPECT_EQ(start, c.start) << start.toIsoText().toStdString();
        EXPECT_EQ(end, c.end) << end.toIsoText().toStdString();
        EXPECT_TRUE(start.isUtc());
        EXPECT_TRUE(end.isUtc());
        // For the spring case this is 23 * 3600 * 1000 = 82,800,000 ms.
        EXPECT_EQ(start.msecsTo(end), c.hours * 3600 * 1000);
        // Half-open: the end already belongs to the next learning day.
        EXPECT_EQ(calendar().dayKey(start), calendar().dayKey(c.inside));
        EXPECT_NE(calendar().dayKey(end), calendar().dayKey(c.inside));
        // The end is exactly the next day's start, so consecutive days share a boundary without a
        // gap or an overlap.
        EXPECT_EQ(calendar().startOfDay(end), end);
    }
}

// startOfDayPlus counts whole Vienna dates, not 24-hour steps. From 27 March, three days on is the
// start of 30 March, which is already summer time and so 22:00 UTC on the 29th. Going back 27 days
// gives the start of 28 February, which is 23:00 UTC on the 27th. One day on from 31 December is
// the start of 1 January 2027.
TEST(LearningCalendarTest, StartOfDayPlusCrossesChangesAndMonths) {
    const Instant beforeSpring = Instant::fromUtc(2026, 3, 27, 10, 0);
    EXPECT_EQ(calendar().startOfDayPlus(beforeSpring, 3), Instant::fromUtc(2026, 3, 29, 22, 0));
    EXPECT_EQ(calendar().startOfDayPlus(beforeSpring, -27), Instant::fromUtc(2026, 2, 27, 23, 0));
    EXPECT_EQ(calendar().startOfDayPlus(Instant::fromUtc(2026, 12, 31, 12, 0), 1), Instant::fromUtc(2026, 12, 31, 23, 0));
}

// The cases show that out-of-range parts roll over like date arithmetic. 2026-02-30 becomes 2
// March, month 13 becomes the next January, and day 00 becomes the last day of the month before.
// Unpadded parts are accepted. Text after a third separator is ignored. Adding 365 days to 1
// January 2026 lands on 1 January 2027 because 2026 is not a leap year.
TEST(LearningCalendarTest, ShiftDayKey) {
    struct Case {
        QString key;
        int days;
        QString expected;
    };
    const Case cases[] = {
        {u"2024-02-28"_s, 1, u"2024-02-29"_s},   {u"2024-02-29"_s, 1, u"2024-03-01"_s},
        {u"2025-02-28"_s, 1, u"2025-03-01"_s},   {u"2026-12-31"_s, 1, u"2027-01-01"_s},
        {u"2027-01-01"_s, -1, u"2026-12-31"_s},  {u"2026-03-01"_s, -1, u"2026-02-28"_s},
        {u"2024-03-01"_s, -1, u"2024-02-29"_s},  {u"2026-03-28"_s, 2, u"2026-03-30"_s},
        {u"2026-03-09"_s, 0, u"2026-03-09"_s},   {u"2026-01-01"_s, 365, u"2027-01-01"_s},
        {u"0987-12-31"_s, 1, u"0988-01-01"_s},   {u"1000-01-01"_s, -1, u"0999-12-31"_s},
        {u"2026-02-30"_s, 0, u"2026-03-02"_s},   {u"2026-13-01"_s, 0, u"2027-01-01"_s},
        {u"2026-03-00"_s, 0, u"2026-02-28"_s},   {u"2026-3-9"_s, 0, u"2026-03-09"_s},
        {u"2026-03-09-extra"_s, 1, u"2026-03-10"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LearningCalendar::shiftDayKey(c.key, c.days), c.expected)
            << c.key.toStdString() << " by " << c.days;
}

// The two exception types split the failures. DayKeyRangeError covers empty text, missing parts
// and a number too large. DayKeyFormatError covers non-digit characters, an empty part, a sign,
// leading whitespace, a time suffix and digits from another script.
TEST(LearningCalendarTest, ShiftDayKeyRejectsMalformedKeys) {
    for (const QString &key : {u""_s, u"2026"_s, u"2026-03"_s, u"20260309"_s, u"2026-99999999999-01"_s})
        EXPECT_THROW(LearningCalendar::shiftDayKey(key, 1), DayKeyRangeError) << key.toStdString();
    for (const QString &key : {u"2026-03-x9"_s, u"2026--09"_s, u"2026-03-"_s, u"+2026-03-09"_s, u" 2026-03-09"_s,
                              u"2026-03-09T10:00"_s, u"2026-٠٣-09"_s})
        EXPECT_THROW(LearningCalendar::shiftDayKey(key, 1), DayKeyFormatError) << key.toStdString();
}

TEST(LearningCalendarTest, FormatDayKeyPadsEachPart) {
    // The year is padded to at least four digits and the month and day to two. A five-digit year
    // is written in full.
    EXPECT_EQ(LearningCalendar::formatDayKey(987, 1, 5), u"0987-01-05"_s);
    EXPECT_EQ(LearningCalendar::formatDayKey(5, 12, 31), u"0005-12-31"_s);
    EXPECT_EQ(LearningCalendar::formatDayKey(2026, 3, 9), u"2026-03-09"_s);
    EXPECT_EQ(LearningCalendar::formatDayKey(12345, 10, 10), u"12345-10-10"_s);
}

TEST(LearningCalendarTest, InstanceIsShared) {
    EXPECT_EQ(&LearningCalendar::instance(), &LearningCalendar::instance());
    // The shared calendar's zone is Europe/Vienna by id.
    EXPECT_EQ(calendar().timeZone().id(), QByteArrayLiteral("Europe/Vienna"));
}

// Reads the offset that the process's local time gives this instant, in whole hours, to prove the
// device zone really changed.
int deviceOffsetHours(Instant instant) {
    return QDateTime::fromMSecsSinceEpoch(instant.millis(), Qt::LocalTime).offsetFromUtc() / 3600;
}

// New York at -5 and Tokyo at +9 in January are far enough from Vienna to move the date if the
// local zone leaked in. The ASSERT ends that zone's checks if the switch did not take effect,
// since a pass would then prove nothing.
TEST(LearningCalendarTest, DeviceZoneNeverChangesTheKeys) {
    const Instant january = Instant::fromUtc(2026, 1, 15, 12, 0);
    const struct {
        const char *zone;
        int januaryOffsetHours;
    } zones[] = {{"America/New_York", -5}, {"Asia/Tokyo", 9}};
    for (const auto &z : zones) {
        SCOPED_TRACE(z.zone);
        const test::ScopedDeviceZone device(z.zone);
        ASSERT_EQ(deviceOffsetHours(january), z.januaryOffsetHours) << "device zone not in effect";
        for (const auto &c : dayKeyCases())
            EXPECT_EQ(calendar().dayKey(c.instant), c.key) << c.instant.toIsoText().toStdString();
        EXPECT_EQ(calendar().startOfDay(Instant::fromUtc(2026, 3, 29, 12, 0)), Instant::fromUtc(2026, 3, 28, 23, 0));
        EXPECT_EQ(calendar().endOfDay(Instant::fromUtc(2026, 10, 25, 1, 30)), Instant::fromUtc(2026, 10, 25, 23, 0));
    }
}

// Four threads run 500 rounds each. Every thread counts only into its own slot of mismatches, and
// all threads are joined before the counts are read.
TEST(LearningCalendarTest, SharedAcrossThreads) {
    // The database worker reads the same calendar as the UI thread.
    std::vector<std::thread> threads;
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &mismatches] {
            for (int i = 0; i < 500; ++i) {
                for (const auto &c : dayKeyCases()) {
                    if (calendar().dayKey(c.instant) != c.key)
                        ++mismatches[std::size_t(t)];
                }
                if (calendar().startOfDay(Instant::fromUtc(2026, 3, 29, 12, 0)) != Instant::fromUtc(2026, 3, 28, 23, 0))
                    ++mismatches[std::size_t(t)];
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    for (int m : mismatches)
        EXPECT_EQ(m, 0);
}

} // namespace
} // namespace lumora
