/*
 * These tests check how Instant is written to and read from ISO text, and how SqlTraits<bool>
 * converts values. toIsoText writes UTC with a trailing Z. It always writes milliseconds, adds
 * microseconds only when they are nonzero, and writes years beyond four digits with a sign and six
 * digits. parseIsoText accepts several offset and separator forms and returns an empty result for
 * rubbish. An instant read with an offset keeps that offset when written again.
 */
#include "core/time/instant.h"
#include "data/db/sql_value.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

// Each case must also read back to the same instant in UTC form. The year 12345 becomes "+012345"
// and the year 987 becomes "0987".
TEST(InstantCodec, WritesUtcWithMillisecondsAndMicrosecondsOnlyWhenSet) {
    struct Case {
        Instant instant;
        QString text;
    } cases[] = {
        {Instant::fromUtc(2025, 3, 14, 9, 26, 53, 589), u"2025-03-14T09:26:53.589Z"_s},
        {Instant::fromUtc(2025, 3, 14, 9, 26, 53, 589, 793), u"2025-03-14T09:26:53.589793Z"_s},
        {Instant::fromUtc(2026, 1, 1), u"2026-01-01T00:00:00.000Z"_s},
        {Instant::fromUtc(987, 6, 5, 4, 3, 2, 1), u"0987-06-05T04:03:02.001Z"_s},
        {Instant::fromUtc(12345, 1, 1), u"+012345-01-01T00:00:00.000Z"_s},
        {Instant::fromUtc(1969, 12, 31, 23, 59, 59, 999), u"1969-12-31T23:59:59.999Z"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.instant.toIsoText(), c.text);
        auto back = Instant::parseIsoText(c.text);
        ASSERT_TRUE(back) << c.text.toStdString();
        EXPECT_EQ(*back, c.instant) << c.text.toStdString();
        EXPECT_TRUE(back->isUtc());
    }
}

// 5 ms and 50 ms are written as .005 and .050. Because the width is fixed, plain text order
// matches time order.
TEST(InstantCodec, TextOrderIsTimeOrder) {
    const Instant a = Instant::fromUtc(2026, 5, 4, 8, 0, 0, 5);
    const Instant b = Instant::fromUtc(2026, 5, 4, 8, 0, 0, 50);
    EXPECT_LT(a, b);
    EXPECT_LT(a.toIsoText(), b.toIsoText());
}

// 09:26 at +01:00 is 08:26 UTC, and 04:26 at -03:00 is 07:26 UTC. Text without a suffix counts as
// UTC. Digits past microseconds are dropped, so .589123456 keeps 123 µs.
TEST(InstantCodec, ReadsOffsetsAndOtherForms) {
    const Instant moment = Instant::fromUtc(2025, 3, 14, 8, 26, 53, 589);
    struct Case {
        QString text;
        Instant expected;
        bool utc;
    } cases[] = {
        {u"2025-03-14T09:26:53.589 +01:00"_s, moment, false},
        {u"2025-03-14T09:26:53.589+01:00"_s, moment, false},
        {u"2025-03-14T09:26:53.589+0100"_s, moment, false},
        {u"2025-03-14T09:26:53.589+01"_s, moment, false},
        {u"2025-03-14T04:26:53.589 -03:00"_s, Instant::fromUtc(2025, 3, 14, 7, 26, 53, 589), false},
        {u"2025-03-14T08:26:53.589"_s, moment, true},
        {u"2025-03-14 08:26:53.589Z"_s, moment, true},
        {u"2025-03-14T08:26:53.589123456Z"_s, moment.addMicros(123), true},
        {u"2025-03-14T08:26Z"_s, Instant::fromUtc(2025, 3, 14, 8, 26), true},
        // A date alone ends in "-07": that is the day, not an offset.
        {u"2025-03-07"_s, Instant::fromUtc(2025, 3, 7), true},
    };
    for (const auto &c : cases) {
        auto parsed = Instant::parseIsoText(c.text);
        ASSERT_TRUE(parsed) << c.text.toStdString();
        EXPECT_EQ(*parsed, c.expected) << c.text.toStdString();
        EXPECT_EQ(parsed->isUtc(), c.utc) << c.text.toStdString();
    }
}

// The local form writes its offset with a space before it, exactly as it was read. toUtc switches
// the output to the Z form.
TEST(InstantCodec, LocalFormKeepsItsOffsetWhenWrittenAgain) {
    auto local = Instant::parseIsoText(u"2025-03-14T09:26:53.589 +01:00");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->offsetSeconds(), 3600);
    EXPECT_EQ(local->toIsoText(), u"2025-03-14T09:26:53.589 +01:00"_s);
    EXPECT_EQ(local->toUtc().toIsoText(), u"2025-03-14T08:26:53.589Z"_s);
}

TEST(InstantCodec, RefusesAnOffsetWithSecondsAndRubbish) {
    // An offset of 3601 seconds cannot be written as hours and minutes, so toIsoText throws.
    EXPECT_THROW(Instant::fromUtc(2025, 1, 1).withOffset(3601).toIsoText(), std::invalid_argument);
    for (QString bad : {u""_s, u"gestern"_s, u"2025-13-01"_s, u"2025-03-14T25:00:00Z"_s, u"2025-03-14Tabc"_s}) {
        EXPECT_FALSE(Instant::parseIsoText(bad)) << bad.toStdString();
    }
}

// Any nonzero integer reads as true, and true is written as 1.
TEST(SqlValues, BooleansReadZeroAsFalseAndEverythingElseAsTrue) {
    using lumora::db::SqlTraits;
    EXPECT_FALSE(SqlTraits<bool>::fromSql(qint64(0)));
    EXPECT_TRUE(SqlTraits<bool>::fromSql(qint64(1)));
    EXPECT_TRUE(SqlTraits<bool>::fromSql(qint64(2)));
    EXPECT_EQ(std::get<qint64>(SqlTraits<bool>::toSql(true)), 1);
}
