#pragma once

#include "core/time/instant.h"
#include "data/db/db.h"
#include "data/db/tables/profile_tables.h"

#include <QString>

#include <optional>
#include <vector>

namespace lumora::report_store {

/// What the learner reports about one question, as the sheet stores it.
struct NewReport {
    QString id;
    QString questionId;
    QString revision;
    QString catalogVersion;
    QString category;
    /// Stored with its surrounding white space removed.
    QString note;
    Instant createdAt;
};

/// Stores the report as open, not yet sent.
void insert(db::Db &db, const NewReport &report);
std::optional<db::ContentReportRow> byId(db::Db &db, const QString &id);
/// Every report, newest first.
std::vector<db::ContentReportRow> newestFirst(db::Db &db);

} // namespace lumora::report_store
