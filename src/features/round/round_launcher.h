#pragma once

#include "features/quiz/domain/quiz_config.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqml.h>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumora {

class AppSession;

/// The one way into a round, for every screen that starts one. Makes sure
/// the round belongs to a subject (asking the page for one when none is
/// chosen), narrows its sections to that subject, lets the session service
/// pick and store the round on the database worker, tells the learner when
/// nothing or fewer questions than asked could be picked, and opens the
/// round's page. A page creates one and binds its `session`.
class RoundLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit RoundLauncher(QObject *parent = nullptr);

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    bool busy() const { return _busy; }

    /// Starts the round of a `QuizConfig` in its JSON form. Without a chosen
    /// subject (and without explicit question ids) it only emits
    /// `subjectNeeded`; the page shows the subject picker and calls
    /// `continueWithSubject`, or does nothing when the picker is dismissed.
    /// A call while a start runs is ignored.
    Q_INVOKABLE void start(const QString &configJson);
    Q_INVOKABLE void continueWithSubject(const QString &areaId, const QString &configJson);

    /// The new round's id, or none when nothing was started. `areaId` empty:
    /// the session's chosen subject.
    QCoro::Task<std::optional<QString>> startAsync(QString configJson, QString areaId = {});

signals:
    void sessionChanged();
    void busyChanged();
    void subjectNeeded(const QString &configJson);
    /// A snack bar; a duration of 0 means the snack bar's default.
    void message(const QString &text, int durationMs);
    /// The round's page was pushed.
    void started(const QString &sessionId);

private:
    void setBusy(bool busy);

    QPointer<AppSession> _session;
    bool _busy = false;
};

} // namespace lumora
