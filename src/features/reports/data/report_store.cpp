/*
 * Thin persistence for content reports: insert writes a new row with status "open", byId reads one
 * back by id, and newestFirst lists every row by createdAt, descending.
 */
#include "features/reports/data/report_store.h"

namespace lumora::report_store {

using namespace Qt::Literals::StringLiterals;
using Row = db::ContentReportRow;

void insert(db::Db &db, const NewReport &r) {
    // The note is trimmed here as well, so a caller passing untrimmed text still stores the
    // cleaned form.
    db.insert(db::ContentReports::insert(r.id, r.questionId, r.revision, r.catalogVersion, r.category,
                                         r.note.trimmed(), r.createdAt, u"open"_s));
}

std::optional<Row> byId(db::Db &db, const QString &id) {
    return db.selectOneOrNone<Row>(db::col(&Row::id) == id);
}

std::vector<Row> newestFirst(db::Db &db) {
    return db.select<Row>({std::nullopt, {db::desc(db::col(&Row::createdAt))}, std::nullopt});
}

} // namespace lumora::report_store
