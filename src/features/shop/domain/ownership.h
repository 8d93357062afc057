#pragma once

#include "features/shop/domain/cosmetic.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace lumora {

/// The ids the learner owns: every free cosmetic plus the ids of the
/// inventory rows that the server has not revoked.
QSet<QString> ownedItemIds(const QStringList &unrevokedInventoryIds);

/// A cosmetic is owned when it is free or listed in `owned`.
bool isOwned(const QSet<QString> &owned, const Cosmetic &cosmetic);

} // namespace lumora
