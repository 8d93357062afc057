/*
 * Picks each week's shop offer from the catalogue's avatars. weekIndex numbers Monday-based weeks,
 * buildShelf filters the candidates and rotates them by that index, and shopShelfAt ties the week
 * to the learning calendar's day. The same owned set, prices and week always yield the same shelf.
 */
#include "features/shop/application/showcase.h"

#include "core/time/civil_date.h"
#include "core/time/learning_calendar.h"
#include "features/progress/domain/day_keys.h"
#include "features/shop/domain/cosmetics.h"

#include <QHash>

#include <algorithm>

namespace lumora {

namespace {

constexpr qint64 kShelfSize = 6;

qint64 positiveMod(qint64 value, qint64 n) {
    // The result stays in 0…n−1 for negative values because C++ % keeps the dividend's sign. For
    // example, −1 mod 5 gives −1 + 5 = 4.
    const qint64 r = value % n;
    return r < 0 ? r + n : r;
}

} // namespace

const ShopShelf &ShopShelf::empty() {
    static const ShopShelf shelf;
    return shelf;
}

qint64 weekIndex(QDate day) {
    const qint64 days = civil::daysFromCivil(day.year(), day.month(), day.day());
    // 1970-01-01 was a Thursday: three days on, every index begins on a Monday.
    return civil::floorDiv(days + 3, 7);
}

ShopShelf buildShelf(const QSet<QString> &owned, const QList<ItemPrice> &prices, qint64 week) {
    QHash<QString, int> priceOf;
    for (const ItemPrice &p : prices)
        priceOf.insert(p.id, p.price);

    QList<Cosmetic> candidates;
    for (const Cosmetic &c : cosmeticsFor(Slot::avatar)) {
        if (c.slot == Slot::garment || c.availability != Availability::coins || owned.contains(c.id)
            || !priceOf.contains(c.id))
            continue;
        candidates.append(c);
    }
    const qint64 n = candidates.size();
    if (n == 0)
        return ShopShelf::empty();

    // With 10 candidates in week 4, index 4 is featured. The other 9 give start 24 mod 9 = 6, so
    // the window is rest 6, 7, 8, 0, 1, 2 before sorting.
    const qint64 featuredAt = positiveMod(week, n);
    ShopShelf shelf;
    shelf.featured = candidates.at(featuredAt);
    shelf.candidateCount = int(n);

    QList<Cosmetic> rest = candidates;
    rest.removeAt(featuredAt);
    const qint64 r = rest.size();
    const qint64 start = r == 0 ? 0 : positiveMod(week * kShelfSize, r);
    for (qint64 j = 0; j < r && j < kShelfSize; ++j)
        shelf.items.append(rest.at((start + j) % r));
    // stable_sort keeps the rotation order among equal prices.
    std::stable_sort(shelf.items.begin(), shelf.items.end(), [&](const Cosmetic &a, const Cosmetic &b) {
        return priceOf.value(a.id) < priceOf.value(b.id);
    });
    return shelf;
}

ShopShelf shopShelfAt(const QSet<QString> &owned, const QList<ItemPrice> &prices, Instant now) {
    const QDate today = parseDayKey(LearningCalendar::instance().dayKey(now));
    return buildShelf(owned, prices, weekIndex(today));
}

} // namespace lumora
