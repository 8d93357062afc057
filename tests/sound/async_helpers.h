#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QTimer>
#include <QLoggingCategory>
#include <QStringList>

namespace lumora::test {

/// Runs the event loop until `future` is finished and the continuations it
/// posted have run. The limit only ends a hung test; a loaded machine stays
/// far below it.
template <typename T>
bool waitFor(const QFuture<T> &future) {
    if (!future.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<T> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        if (!future.isFinished())
            loop.exec();
    }
    QCoreApplication::processEvents();
    return future.isFinished();
}

/// Collects the lines of one logging category while it lives.
class LogCapture {
public:
    explicit LogCapture(const char *category) {
        _category = category;
        _lines = &_store;
        _previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(_previous);
        _lines = nullptr;
    }
    const QStringList &lines() const { return _store; }

private:
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message) {
        if (_lines && context.category && qstrcmp(context.category, _category) == 0)
            _lines->append(message);
    }
    QStringList _store;
    QtMessageHandler _previous = nullptr;
    static inline const char *_category = nullptr;
    static inline QStringList *_lines = nullptr;
};

} // namespace lumora::test
