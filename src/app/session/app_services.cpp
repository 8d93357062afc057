/*
 * Turns the application's state changes into the lifecycle's active flag, which is true only for
 * the active state.
 */
#include "app/session/app_services.h"

#include <QGuiApplication>

namespace lumora {

ApplicationLifecycle::ApplicationLifecycle(QObject *parent) : Lifecycle(parent) {
    // Without a QGuiApplication instance no connection is made, and activeChanged never fires.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { emit activeChanged(state == Qt::ApplicationActive); });
    }
}

} // namespace lumora
