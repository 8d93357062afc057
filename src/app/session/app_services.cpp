#include "app/session/app_services.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPromise>

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lcSync, "lumora.sync")

namespace lumora {

QString UnconfiguredSync::message() { return u"Kein Server konfiguriert."_s; }

void UnconfiguredSync::syncNow(const QString &reason) {
    _lastReason = reason;
    ++_calls;
}

ApplicationLifecycle::ApplicationLifecycle(QObject *parent) : Lifecycle(parent) {
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { emit activeChanged(state == Qt::ApplicationActive); });
    }
}

QFuture<void> SilentSound::init() {
    QPromise<void> ready;
    ready.start();
    ready.finish();
    return ready.future();
}

void SilentSound::setMusic(bool enabled, double volume) {
    _musicEnabled = enabled;
    _musicVolume = volume;
    ++_musicCalls;
}

} // namespace lumora
