/*
 * Ties a view model to its session's shared HomeInputs and rebuilds the screen's values on every
 * change. Setting a session drops the old connection, fetches or creates the new inputs and
 * refreshes at once. refresh runs the subclass's rebuild, or clear without inputs, then emits
 * changed.
 */
#include "dashboard_view_model.h"

#include "app/session/app_session.h"
#include "home_inputs.h"

namespace lumora {

void DashboardViewModel::setSession(AppSession *session) {
    // An unchanged session returns early, so the connection is never made twice.
    if (session == _session)
        return;
    // Drops only this object's connections to the old inputs.
    if (_inputs)
        disconnect(_inputs, nullptr, this, nullptr);
    _session = session;
    _inputs = HomeInputs::of(session);
    if (_inputs)
        connect(_inputs, &HomeInputs::changed, this, &DashboardViewModel::refresh);
    emit sessionChanged();
    refresh();
}

QObject *DashboardViewModel::sessionObject() const { return _session; }
// Anything that is not an AppSession casts to null and clears the screen.
void DashboardViewModel::setSessionObject(QObject *session) { setSession(qobject_cast<AppSession *>(session)); }

bool DashboardViewModel::hasSubject() const { return _inputs && _inputs->hasSubject(); }

void DashboardViewModel::refresh() {
    if (_inputs)
        rebuild();
    else
        clear();
    emit changed();
}

void DashboardViewModel::startDaily() {
    if (_inputs)
        emit startRound(_inputs->dailyRoundConfig().encode());
}

void DashboardViewModel::go(const QString &location) {
    if (_session)
        _session->router()->go(location);
}

void DashboardViewModel::push(const QString &location) {
    if (_session)
        _session->router()->push(location);
}

} // namespace lumora
