#pragma once

#include "data/db/db.h"
#include "data/db/tables/coin_tables.h"
#include "data/db/tables/inventory_tables.h"
#include "data/db/tables/learning_state_tables.h"
#include "data/db/tables/profile_tables.h"
#include "data/db/tables/progress_tables.h"
#include "data/db/tables/round_result_tables.h"
#include "data/db/tables/round_tables.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace lumora::db {

/// The schema of the app's database file: seventeen tables, four indexes, version 1.
namespace schema {

inline constexpr int kVersion = 1;
inline constexpr const char *kFileName = "lumora.sqlite";

/// The tables in creation order.
const std::vector<const TableInfo *> &tables();
/// Every CREATE TABLE statement, in creation order, then the four CREATE INDEX statements.
std::vector<std::string> createStatements();
/// The names of all tables, for declaring reads of a whole-database query.
std::vector<std::string> tableNames();

/// Opens the database file at `path` and brings it to the current schema:
/// creates every missing table and index when the file has no version yet,
/// refuses a file of a newer version (leaving it untouched), and sets the
/// foreign-key and write-ahead-log pragmas on every opening.
std::unique_ptr<Db> openAndMigrate(const QString &path, const OpenOptions &options = {});

/// Points SQLite's temporary files to `directory`; only the first call in the
/// process has an effect, whatever its outcome. Returns whether this call set it.
bool setTemporaryDirectoryOnce(const QString &directory);

} // namespace schema
} // namespace lumora::db
