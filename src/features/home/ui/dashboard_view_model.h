#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace lumora {

class AppSession;
class HomeInputs;

/// What the home and play view models share: the session, its dashboard
/// inputs, the values rebuilt once per change of them, and the ways out
/// (the router, and `startRound` for the round launcher).
class DashboardViewModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// The running app's session (an AppSession).
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(bool hasSubject READ hasSubject NOTIFY changed)
public:
    using QObject::QObject;

    AppSession *session() const { return _session; }
    void setSession(AppSession *session);
    QObject *sessionObject() const;
    void setSessionObject(QObject *session);

    bool hasSubject() const;

signals:
    void sessionChanged();
    void changed();
    /// A round to start, as stored QuizConfig JSON.
    void startRound(const QString &configJson);

protected:
    /// Rebuilds the values the screen binds to; `inputs()` is set.
    virtual void rebuild() = 0;
    /// Empties them when the session goes.
    virtual void clear() = 0;

    HomeInputs *inputs() const { return _inputs; }
    void startDaily();
    void go(const QString &location);
    void push(const QString &location);

private:
    void refresh();

    AppSession *_session = nullptr;
    HomeInputs *_inputs = nullptr;
};

} // namespace lumora
