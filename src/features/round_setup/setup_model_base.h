#pragma once

#include "round_launcher.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqml.h>

namespace lumora {

class AppSession;

/// What the pages that prepare and start a round share: the session they
/// read, the launcher that starts the round, its busy state, and the moment
/// the page's element is complete. A model reacts to a new session in
/// `attachSession` and to completion in `completed`.
class SetupModelBase : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(lumora::RoundLauncher *launcher READ launcher CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit SetupModelBase(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    RoundLauncher *launcher() const { return _launcher; }
    bool busy() const { return _launcher->busy(); }

signals:
    void sessionChanged();
    void changed();
    void busyChanged();

protected:
    /// The session has just been set (and may be null); connections to the
    /// previous one are gone.
    virtual void attachSession() = 0;
    virtual void completed() = 0;

    QPointer<AppSession> _session;
    RoundLauncher *_launcher;
    bool _complete = false;
};

} // namespace lumora
