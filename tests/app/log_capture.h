/*
 * Installs a Qt message handler for the lifetime of one object and gathers each message text into
 * a process-wide list guarded by a mutex; messages() returns a copy of that list.
 */
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace lumora::test {

/// Collects every log message while it lives, from any thread.
class LogCapture {
public:
    LogCapture() {
        {
            QMutexLocker lock(&mutex());
            // Cleared before the handler goes in, so each capture starts empty.
            store().clear();
        }
        // Kept so the destructor can put back the handler that was active before.
        _previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(_previous); }

    static QStringList messages() {
        QMutexLocker lock(&mutex());
        return store();
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message) {
        QMutexLocker lock(&mutex());
        store().append(message);
    }
    static QMutex &mutex() {
        static QMutex m;
        return m;
    }
    static QStringList &store() {
        static QStringList s;
        return s;
    }

    QtMessageHandler _previous = nullptr;
};

} // namespace lumora::test
