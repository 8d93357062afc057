#pragma once

#include "data/db/app_database.h"
#include "data/db/db.h"

#include <QSet>
#include <QString>

#include <memory>

namespace lumora {

/// The cosmetic ids the learner owns: every free cosmetic plus the item of
/// every inventory row the server has not revoked. Shared by the boot's
/// outfit load and the running app's watched owned set.
QSet<QString> queryOwnedItems(db::Db &db);

/// The owned set, delivered at once and again after every commit that wrote
/// `inventory_items`.
std::unique_ptr<db::Watch<QSet<QString>>> watchOwnedItems(db::AppDatabase &database);

} // namespace lumora
