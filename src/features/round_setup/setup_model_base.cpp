/*
 * Implements the shared base of the setup pages: it owns a launcher, relays the launcher's busy
 * state, records completion and swaps the session before calling the subclass hooks.
 */
#include "setup_model_base.h"

#include "app/session/app_session.h"

namespace lumora {

SetupModelBase::SetupModelBase(QObject *parent) : QObject(parent), _launcher(new RoundLauncher(this)) {
    // The start button's state depends on both the count and the launcher.
    connect(_launcher, &RoundLauncher::busyChanged, this, [this] {
        emit busyChanged();
        emit changed();
    });
}

// The flag is set before the hook, so completed() already sees the page as complete.
void SetupModelBase::componentComplete() {
    _complete = true;
    completed();
}

QObject *SetupModelBase::sessionObject() const { return _session.data(); }

void SetupModelBase::setSessionObject(QObject *object) {
    auto *session = qobject_cast<AppSession *>(object);
    if (session == _session)
        return;
    // Every connection from the old session to this object is cut before attachSession runs, as
    // that hook expects.
    if (_session)
        disconnect(_session, nullptr, this, nullptr);
    _session = session;
    _launcher->setSessionObject(session);
    emit sessionChanged();
    attachSession();
}

} // namespace lumora
