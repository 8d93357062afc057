#pragma once

#include "app/session/app_session.h"
#include "data/db/tables/profile_tables.h"
#include "data/db/watch.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqml.h>

#include <memory>
#include <vector>

namespace lumora {

/// "Meine Meldungen": every stored report, newest first, following the table
/// as the sync sends them.
class ReportsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString sendLabel READ sendLabel CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyMessage READ emptyMessage CONSTANT)
    /// Per report: id, title, note (empty: no note line), status, sent.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY rowsChanged)

public:
    explicit ReportsViewModel(QObject *parent = nullptr);
    ~ReportsViewModel() override;

    AppSession *session() const { return _session; }
    void setSession(AppSession *session);

    static QString title();
    static QString sendLabel();
    static QString emptyTitle();
    static QString emptyMessage();
    QVariantList rows() const;
    bool empty() const { return _rows.empty(); }

    /// Starts a sync with the reason "reports" without waiting for it.
    Q_INVOKABLE void sendOpen();

signals:
    void sessionChanged();
    void rowsChanged();

private:
    QPointer<AppSession> _session;
    std::unique_ptr<db::Watch<std::vector<db::ContentReportRow>>> _watch;
    std::vector<db::ContentReportRow> _rows;
};

} // namespace lumora
