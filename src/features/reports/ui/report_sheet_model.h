#pragma once

#include "app/session/app_session.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace lumora {

/// The report sheet of one question: the chosen category, the busy flag and,
/// once the report is stored and the sync attempt is over, the thank-you
/// text that replaces the form.
class ReportSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QString questionId READ questionId WRITE setQuestionId NOTIFY questionChanged)

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY questionChanged)
    /// Per radio row: name, label.
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
    Q_PROPERTY(QString category READ category NOTIFY categoryChanged)
    Q_PROPERTY(QString noteLabel READ noteLabel CONSTANT)
    Q_PROPERTY(QString noteHint READ noteHint CONSTANT)
    Q_PROPERTY(int noteMaxLength READ noteMaxLength CONSTANT)
    Q_PROPERTY(QString submitLabel READ submitLabel CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    /// The thank-you text; empty while the form is shown.
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    /// Why the report could not be stored; the form stays usable.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)

public:
    explicit ReportSheetModel(QObject *parent = nullptr);

    AppSession *session() const { return _session; }
    void setSession(AppSession *session);
    QString questionId() const { return _questionId; }
    void setQuestionId(const QString &id);

    static QString title();
    QString subtitle() const;
    static QVariantList categories();
    QString category() const { return _category; }
    static QString noteLabel();
    static QString noteHint();
    static int noteMaxLength();
    static QString submitLabel();
    static QString closeLabel();
    bool busy() const { return _busy; }
    QString message() const { return _message; }
    QString error() const { return _error; }

    /// A choice without a name keeps the current category.
    Q_INVOKABLE void chooseCategory(const QString &name);
    /// Stores the report as open, syncs with the reason "report" (joining a
    /// running sync), reads it back and thanks by its status. One at a time.
    Q_INVOKABLE void submit(const QString &note);

signals:
    void sessionChanged();
    void questionChanged();
    void categoryChanged();
    void stateChanged();

private:
    QPointer<AppSession> _session;
    QString _questionId;
    QString _category;
    bool _busy = false;
    QString _message;
    QString _error;
};

} // namespace lumora
