#pragma once

#include "core/time/instant.h"
#include "features/economy/domain/economy_config.h"
#include "features/shop/domain/cosmetic.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace lumora {

/// This week's offer: the avatar of the shop window and the shelf beside it,
/// drawn from the avatars the learner can still buy with coins.
struct ShopShelf {
    /// Absent when nothing can be bought.
    std::optional<Cosmetic> featured;
    /// At most six, never the featured one, cheapest first.
    QList<Cosmetic> items;
    /// How many avatars can be bought at all, the featured one included.
    int candidateCount = 0;

    /// Nothing to buy: no featured avatar, no shelf, no candidates.
    static const ShopShelf &empty();

    friend bool operator==(const ShopShelf &, const ShopShelf &) = default;
};

/// The index of the Monday-to-Sunday week that holds the date; consecutive
/// weeks have consecutive indexes (week 0 holds 1970-01-01).
qint64 weekIndex(QDate day);

/// The offer of one week. Candidates are the priced coin avatars not in
/// `owned`, in catalogue order; the featured one rotates by one place a week
/// and the shelf's window of the others by six.
ShopShelf buildShelf(const QSet<QString> &owned, const QList<ItemPrice> &prices, qint64 week);

/// The offer at an instant: its week is that of the instant's learning day,
/// so the offer changes at Monday 00:00 Vienna time in any device zone.
ShopShelf shopShelfAt(const QSet<QString> &owned, const QList<ItemPrice> &prices, Instant now);

} // namespace lumora
