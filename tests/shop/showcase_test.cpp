/*
 * Checks how the weekly shop shelf is chosen. weekIndex numbers weeks from Monday to Sunday, and
 * buildShelf rotates the featured coin avatar and a six-item shelf by week through the unowned,
 * priced candidates. shopShelfAt fixes the week by the Vienna calendar, whatever the device zone.
 * The helpers take coin avatars in catalogue order and price them, so the tests can refer to
 * candidates by index.
 */
#include "features/shop/application/showcase.h"

#include "core/time/learning_calendar.h"
#include "features/shop/domain/cosmetics.h"

#include "support/scoped_device_zone.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

/// The first `count` coin avatars in catalogue order.
QList<Cosmetic> coinAvatars(int count) {
    QList<Cosmetic> out;
    for (const Cosmetic &c : cosmeticsFor(Slot::avatar)) {
        if (c.availability == Availability::coins && out.size() < count)
            out.append(c);
    }
    return out;
}

// Prices item i with amounts[i]; later items repeat the last amount, and an empty list prices all
// at 100, so {500, 400, 300, 200, 100} gives items 5 to 9 a price of 100.
QList<ItemPrice> pricesOf(const QList<Cosmetic> &items, const QList<int> &amounts) {
    QList<ItemPrice> prices;
    for (qsizetype i = 0; i < items.size(); ++i)
        prices.append({items[i].id, amounts.value(i, amounts.isEmpty() ? 100 : amounts.last())});
    return prices;
}

QStringList idsOf(const QList<Cosmetic> &items) {
    QStringList ids;
    for (const Cosmetic &c : items)
        ids.append(c.id);
    return ids;
}

TEST(Showcase, WeekIndexOfTheWorkedDates) {
    // Week 0 runs from the Monday before the epoch day, a Thursday, through the following Sunday,
    // so that Monday is week 0 and the Sunday before it falls to -1.
    const struct {
        QDate day;
        qint64 week;
    } cases[] = {
        {{1970, 1, 1}, 0},    {{1970, 1, 4}, 0},    {{1970, 1, 5}, 1},    {{2025, 1, 5}, 2870},
        {{2025, 1, 6}, 2871}, {{2025, 1, 12}, 2871}, {{2025, 1, 13}, 2872},
        // Before 1970 the weeks go on downwards, still from Monday to Sunday.
        {{1969, 12, 29}, 0},  {{1969, 12, 28}, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(weekIndex(c.day), c.week) << c.day.toString(Qt::ISODate).toStdString();
}

TEST(Showcase, TenCandidatesRotateTheFeaturedAvatarAndTheShelfWindow) {
    const QList<Cosmetic> c = coinAvatars(10);
    ASSERT_EQ(c.size(), 10);
    // Equal prices, so the shelf shows the rotation order itself.
    const QList<ItemPrice> prices = pricesOf(c, {100});
    // Each case gives the featured index and the shelf in rotation order; in these cases the
    // featured avatar stays out of the window, week 4's window wraps from c9 round to c0, and week
    // -1 lands on c9.
    const struct {
        qint64 week;
        int featured;
        QList<int> shelf;
    } cases[] = {
        {3, 3, {0, 1, 2, 4, 5, 6}},
        {4, 4, {7, 8, 9, 0, 1, 2}},
        // A negative week still picks a valid place.
        {-1, 9, {3, 4, 5, 6, 7, 8}},
    };
    for (const auto &w : cases) {
        SCOPED_TRACE(w.week);
        const ShopShelf shelf = buildShelf({}, prices, w.week);
        ASSERT_TRUE(shelf.featured);
        EXPECT_EQ(shelf.featured->id, c[w.featured].id);
        QStringList expected;
        for (int i : w.shelf)
            expected.append(c[i].id);
        EXPECT_EQ(idsOf(shelf.items), expected);
        EXPECT_EQ(shelf.candidateCount, 10);
    }
}

TEST(Showcase, TheShelfIsSortedByPriceAndKeepsTheRotationOrderOnEqualPrices) {
    const QList<Cosmetic> c = coinAvatars(10);
    // Week 4 shows c7, c8, c9, c0, c1, c2 before sorting.
    const QList<ItemPrice> prices = pricesOf(c, {300, 200, 100, 999, 999, 999, 999, 300, 100, 200});
    const ShopShelf shelf = buildShelf({}, prices, 4);
    // Sorted by price, keeping rotation order on ties: c8 and c2 at 100, c9 and c1 at 200, c7 and
    // c0 at 300.
    EXPECT_EQ(idsOf(shelf.items), (QStringList{c[8].id, c[2].id, c[9].id, c[1].id, c[7].id, c[0].id}));
}

TEST(Showcase, SmallAndEmptyCandidateSets) {
    const QList<Cosmetic> c = coinAvatars(10);
    const QList<ItemPrice> prices = pricesOf(c, {500, 400, 300, 200, 100});
    QSet<QString> allButOne;
    for (int i = 1; i < 10; ++i)
        allButOne.insert(c[i].id);

    // Only c0 is unowned, so it is featured whatever the week and the shelf stays empty.
    const ShopShelf one = buildShelf(allButOne, prices, 7);
    ASSERT_TRUE(one.featured);
    EXPECT_EQ(one.featured->id, c[0].id);
    EXPECT_TRUE(one.items.isEmpty());
    EXPECT_EQ(one.candidateCount, 1);

    // Everything owned, or nothing priced: the shared empty shelf.
    EXPECT_EQ(buildShelf(allButOne + QSet<QString>{c[0].id}, prices, 7), ShopShelf::empty());
    // Without prices no avatar counts as a candidate.
    EXPECT_EQ(buildShelf({}, {}, 7), ShopShelf::empty());
    EXPECT_FALSE(ShopShelf::empty().featured);
    EXPECT_EQ(ShopShelf::empty().candidateCount, 0);

    // Four candidates: the shelf holds the three others, cheapest first.
    QSet<QString> owned;
    for (int i = 4; i < 10; ++i)
        owned.insert(c[i].id);
    // Candidates are c0 to c3; week 1 features c1, and the other three follow by price at 200, 300
    // and 500.
    const ShopShelf four = buildShelf(owned, prices, 1);
    ASSERT_TRUE(four.featured);
    EXPECT_EQ(four.featured->id, c[1].id);
    EXPECT_EQ(idsOf(four.items), (QStringList{c[3].id, c[2].id, c[0].id}));
    EXPECT_EQ(four.candidateCount, 4);
}

TEST(Showcase, FreeAvatarsAndGarmentsNeverBecomeCandidates) {
    QList<ItemPrice> prices;
    // Every cosmetic, garments and free avatars included, gets a price, so only slot and
    // availability keep them out of the candidates.
    for (const Cosmetic &c : cosmetics())
        prices.append({c.id, 100});
    qsizetype coinAvatarCount = 0;
    for (const Cosmetic &c : cosmeticsFor(Slot::avatar))
        coinAvatarCount += c.availability == Availability::coins ? 1 : 0;
    for (qint64 week = 0; week < 12; ++week) {
        const ShopShelf shelf = buildShelf({}, prices, week);
        EXPECT_EQ(shelf.candidateCount, coinAvatarCount);
        ASSERT_TRUE(shelf.featured);
        QStringList seen{shelf.featured->id};
        for (const Cosmetic &item : shelf.items) {
            EXPECT_EQ(item.slot, Slot::avatar);
            EXPECT_EQ(item.availability, Availability::coins);
            EXPECT_FALSE(seen.contains(item.id)) << item.id.toStdString();
            seen.append(item.id);
        }
        // Each of the twelve weeks gives six distinct items besides the featured one, which needs
        // at least seven coin avatars.
        EXPECT_EQ(shelf.items.size(), 6);
    }
}

TEST(Showcase, TheWeekChangesAtMondayMidnightViennaInANewYorkDeviceZone) {
    const test::ScopedDeviceZone device("America/New_York");
    const QList<Cosmetic> c = coinAvatars(10);
    const QList<ItemPrice> prices = pricesOf(c, {100});
    // 2025-01-12 is a Sunday; Vienna is UTC+1 in January.
    const Instant sundayLate = Instant::fromUtc(2025, 1, 12, 22, 59);
    const Instant mondayStart = Instant::fromUtc(2025, 1, 12, 23, 0);
    // In New York both instants are still Sunday afternoon.
    ASSERT_EQ(sundayLate.toDateTime().toLocalTime().date(), QDate(2025, 1, 12));
    ASSERT_EQ(mondayStart.toDateTime().toLocalTime().date(), QDate(2025, 1, 12));

    // 22:59 UTC is 23:59 Sunday in Vienna, week 2871, and 23:00 UTC is Monday midnight there, week
    // 2872, while the device reads Sunday for both; so the rotation moves from c1 to c2.
    const ShopShelf before = shopShelfAt({}, prices, sundayLate);
    const ShopShelf after = shopShelfAt({}, prices, mondayStart);
    ASSERT_TRUE(before.featured && after.featured);
    EXPECT_EQ(before.featured->id, c[2871 % 10].id);
    EXPECT_EQ(after.featured->id, c[2872 % 10].id);
    EXPECT_EQ(before, buildShelf({}, prices, 2871));
    EXPECT_EQ(after, buildShelf({}, prices, 2872));
}

} // namespace
} // namespace lumora
