/*
 * Feeds the "Meine Meldungen" page from a database watch on the content reports table. Setting a
 * session drops the previous watch and rows, then watches newestFirst and copies each new value
 * into _rows. rows() turns these into maps for QML. sendOpen asks for a sync, and its results
 * reach the page through the same watch.
 */
#include "reports_view_model.h"

#include "features/reports/data/report_store.h"
#include "features/reports/domain/report_texts.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

ReportsViewModel::ReportsViewModel(QObject *parent) : QObject(parent) {}

ReportsViewModel::~ReportsViewModel() = default;

void ReportsViewModel::setSession(AppSession *session) {
    if (_session == session)
        return;
    _session = session;
    // Destroying the old watch first cuts its connections, so no late result from the previous
    // session can refill the rows.
    _watch.reset();
    _rows.clear();
    if (session) {
        _watch = session->database().watch<std::vector<db::ContentReportRow>>(
            {std::string(db::ContentReports::name)}, [](db::Db &db) { return report_store::newestFirst(db); });
        connect(_watch.get(), &db::WatchBase::changed, this, [this] {
            _rows = _watch->value();
            emit rowsChanged();
        });
        // A failed read shows the empty page rather than rows of an older state.
        connect(_watch.get(), &db::WatchBase::failed, this, [this] {
            _rows.clear();
            emit rowsChanged();
        });
    }
    emit sessionChanged();
    // Emitted even when the new session is null or its watch has not yet reported, so the page
    // falls back to its empty state.
    emit rowsChanged();
}

QString ReportsViewModel::title() { return u"Meine Meldungen"_s; }
QString ReportsViewModel::sendLabel() { return u"Offene Meldungen senden"_s; }
QString ReportsViewModel::emptyTitle() { return u"Keine Meldungen"_s; }
QString ReportsViewModel::emptyMessage() {
    return u"Fällt dir bei einer Frage etwas auf, kannst du sie über „Inhalt melden“ an die Redaktion schicken."_s;
}

QVariantList ReportsViewModel::rows() const {
    QVariantList list;
    for (const db::ContentReportRow &row : _rows) {
        // sent is the raw flag for styling, while status is the display text built by rowStatus.
        list.append(QVariantMap{{u"id"_s, row.id},
                                {u"title"_s, report_texts::rowTitle(row)},
                                {u"note"_s, row.note},
                                {u"status"_s, report_texts::rowStatus(row)},
                                {u"sent"_s, row.status == u"sent"_s}});
    }
    return list;
}

void ReportsViewModel::sendOpen() {
    if (_session)
        _session->syncTrigger().syncNow(u"reports"_s);
}

} // namespace lumora
