/*
 * Backs the QML sheet for reporting one question. QML sets session and questionId, picks a
 * category, then calls submit. submit checks that the question is in the session's catalog, marks
 * the sheet busy and hands a record to a detached coroutine. The coroutine inserts the record on
 * the database worker, triggers a sync and reads the row back. Then, queued on the event loop, it
 * sets either the thank-you message or the error. Once a message is set, later submits are
 * ignored.
 */
#include "report_sheet_model.h"

#include "app/session/backend_sync.h"
#include "core/util/uuid_source.h"
#include "features/reports/data/report_store.h"
#include "features/reports/domain/report_texts.h"
#include "features/sync/application/sync_service.h"

#include <QLoggingCategory>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

namespace lumora {

Q_LOGGING_CATEGORY(lcReports, "lumora.reports")

using namespace Qt::Literals::StringLiterals;

ReportSheetModel::ReportSheetModel(QObject *parent)
    : QObject(parent), _category(report_texts::defaultCategory()) {}

void ReportSheetModel::setSession(AppSession *session) {
    if (_session == session)
        return;
    _session = session;
    emit sessionChanged();
}

void ReportSheetModel::setQuestionId(const QString &id) {
    if (_questionId == id)
        return;
    _questionId = id;
    emit questionChanged();
}

QString ReportSheetModel::title() { return u"Inhalt melden"_s; }
QString ReportSheetModel::subtitle() const { return u"Frage "_s + _questionId; }

QVariantList ReportSheetModel::categories() {
    QVariantList list;
    for (const ReportCategory &c : report_texts::categories())
        list.append(QVariantMap{{u"name"_s, c.name}, {u"label"_s, c.label}});
    return list;
}

QString ReportSheetModel::noteLabel() { return u"Kurzer Hinweis"_s; }
QString ReportSheetModel::noteHint() { return u"Was ist dir aufgefallen? Gerne mit Fundstelle."_s; }
int ReportSheetModel::noteMaxLength() { return report_texts::kNoteMaxLength; }
QString ReportSheetModel::submitLabel() { return u"Meldung senden"_s; }
QString ReportSheetModel::closeLabel() { return u"Schließen"_s; }

void ReportSheetModel::chooseCategory(const QString &name) {
    if (name.isEmpty() || name == _category)
        return;
    _category = name;
    emit categoryChanged();
}

void ReportSheetModel::submit(const QString &note) {
    // Blocks a second submit while one runs, after a thank-you has been set, or without a session;
    // an earlier error does not block a retry.
    if (_busy || !_message.isEmpty() || !_session)
        return;
    const std::shared_ptr<const Catalog> catalog = _session->boot().catalog;
    const Question *question = catalog ? catalog->questionById(_questionId) : nullptr;
    // With no catalog loaded, or an id not found in it, submit does nothing and busy stays false.
    if (!question)
        return;
    _busy = true;
    _error.clear();
    emit stateChanged();

    // The note is cut to kNoteMaxLength before trimming: a 510-character note keeps its first 500
    // characters, minus any whitespace at their ends.
    report_store::NewReport report{RandomUuidSource().next(), question->id, question->revision,
                                   catalog->catalogVersion(), _category,
                                   note.left(report_texts::kNoteMaxLength).trimmed(), _session->clock().now()};

    // Runs on when the sheet is closed meanwhile: the report is stored and
    // sent all the same, only nobody is thanked.
    [](QPointer<ReportSheetModel> self, QPointer<AppSession> session,
       report_store::NewReport report) -> QCoro::Task<> {
        // self and session are guarded pointers, checked after each suspension because either
        // object may be destroyed while a future is pending.
        db::AppDatabase &database = session->database();
        std::optional<db::ContentReportRow> stored;
        QString failure;
        bool sessionGone = false;
        // Every ending is caught, so the sheet never stays busy for good.
        try {
            // Futures are awaited by name: a temporary one does not survive the suspension here.
            QFuture<void> inserted = database.run([report](db::Db &db) { report_store::insert(db, report); });
            co_await inserted;
            // OwnerGone skips the sync and the read-back; the insert has already completed by
            // then.
            if (!session)
                throw OwnerGone();
            // With a backend the sync is awaited, so the read-back sees its outcome; without one
            // the trigger only starts a sync, and the row is read while still "open".
            if (BackendSync *backend = session->backend()) {
                QFuture<void> synced = backend->service().syncNow(u"report"_s);
                co_await synced;
            } else {
                session->syncTrigger().syncNow(u"report"_s);
            }
            if (!session)
                throw OwnerGone();
            QFuture<std::optional<db::ContentReportRow>> readBack =
                session->database().run([id = report.id](db::Db &db) { return report_store::byId(db, id); });
            // The status of the re-read row picks the thank-you text: "sent" gives the sent text,
            // anything else the kept-on-this-device text.
            stored = co_await readBack;
            if (!stored)
                failure = u"Die Meldung wurde nicht gefunden."_s;
        } catch (const OwnerGone &) {
            // The app's session ended meanwhile; the stored report stays.
            sessionGone = true;
        } catch (const std::exception &e) {
            // Any exception from the insert, the sync or the read-back ends here, and its text is
            // appended to the error prefix.
            failure = QString::fromUtf8(e.what());
            qCDebug(lcReports) << "report not stored:" << failure;
        } catch (...) {
            failure = u"unbekannter Fehler"_s;
        }
        // When the session ended, the sheet only leaves busy, with neither message nor error, so
        // the form can be used again.
        if (sessionGone && self) {
            self->_busy = false;
            emit self->stateChanged();
            co_return;
        }
        // The sheet was destroyed: the report stays stored and nothing is shown.
        if (!self)
            co_return;
        // stored is always set when failure is empty, because a missing row sets failure.
        const QString message = failure.isEmpty() ? report_texts::thanks(stored->status == u"sent"_s) : QString();
        const QString error =
            failure.isEmpty() ? QString() : u"Die Meldung konnte nicht gespeichert werden: "_s + failure;
        // From the event loop, never inside submit(): jobs the worker finished
        // before they were awaited would otherwise end the whole report there.
        ReportSheetModel *sheet = self.data();
        // The queued functor has sheet as its context object, so Qt drops the call if the sheet is
        // deleted before the event loop runs it.
        QMetaObject::invokeMethod(
            sheet,
            [sheet, message, error] {
                sheet->_busy = false;
                sheet->_message = message;
                sheet->_error = error;
                emit sheet->stateChanged();
            },
            Qt::QueuedConnection);
    }(this, _session, std::move(report));
}

} // namespace lumora
