#pragma once

#include "data/db/db.h"
#include "data/db/watch.h"

#include <QFuture>
#include <QMetaObject>
#include <QPromise>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace lumora::db {

/// The one local database of the app. Its connection lives on one worker
/// thread; jobs (`f(Db&)`) run there one at a time in the order issued and
/// their results come back as futures. The file is opened and migrated by the
/// first job, so a failure to open reaches the first caller.
class AppDatabase {
public:
    /// Where the file lives and how SQLite's temporary files are placed.
    struct Paths {
        QString directory;     ///< the application-support directory
        QString tempDirectory; ///< empty: SQLite's default
    };

    /// Starts the worker for `directory`/lumora.sqlite; nothing runs until the first job.
    static std::unique_ptr<AppDatabase> open(const Paths &paths, const OpenOptions &options = {});
    ~AppDatabase();

    AppDatabase(const AppDatabase &) = delete;
    AppDatabase &operator=(const AppDatabase &) = delete;

    QString filePath() const { return _filePath; }

    /// Runs `f(Db&)` on the worker; the future holds its result or its exception.
    template <class F>
    auto run(F f) -> QFuture<std::invoke_result_t<F, Db &>>;

    /// Runs `f(Db&)` on the worker inside one transaction.
    template <class F>
    auto transaction(F f) -> QFuture<std::invoke_result_t<F, Db &>> {
        return run([f = std::move(f)](Db &db) mutable { return db.transaction(f); });
    }

    /// A watched query over `tables`. The query runs on the worker; its results
    /// are delivered to the returned object on the calling thread.
    template <class T>
    std::unique_ptr<Watch<T>> watch(std::set<std::string> tables, std::function<T(Db &)> query);

    /// Resolves once every job queued before it has run, together with the
    /// watch re-reads their commits queued, so every result those re-reads
    /// posted is on its way to its watch. Holds how many jobs (this kind of
    /// call not counted) the worker has run by then: a caller that hands out
    /// the posted results and asks again can tell whether they caused more work.
    QFuture<quint64> whenIdle();

    /// Finishes queued jobs, writes the log into the file and closes it. Later
    /// jobs fail with a DbError of kind Closed. Safe to call twice.
    void close();
    bool isClosed() const;

private:
    struct WatchEntry {
        std::set<std::string> tables;
        std::function<void(Db &)> rerun; // runs the query and posts its result
        std::shared_ptr<detail::WatchLink> link;
        bool scheduled = false;
    };

    AppDatabase(QString filePath, QString tempDirectory, OpenOptions options);

    void post(std::function<void()> job);
    void loop();
    /// The open connection, opening it on first use; throws the open error.
    Db &connection();
    void onCommit(const std::set<std::string> &tables);
    void scheduleRerun(const std::shared_ptr<WatchEntry> &entry);
    void runIdleCheck(const std::function<void()> &check);

    QString _filePath;
    QString _tempDirectory;
    OpenOptions _options;

    std::thread _thread;
    mutable std::mutex _queueMutex;
    std::condition_variable _queueReady;
    std::deque<std::function<void()>> _queue;
    bool _stopping = false;
    bool _closed = false;
    std::size_t _queuedIdleChecks = 0;
    // Counted where the jobs run: on the worker, or on the caller once closing.
    std::atomic<quint64> _jobsRun = 0;
    std::atomic<quint64> _idleChecksRun = 0;

    // Worker-thread state.
    std::unique_ptr<Db> _db;
    std::exception_ptr _openError;
    std::vector<std::shared_ptr<WatchEntry>> _watches;
};

template <class F>
auto AppDatabase::run(F f) -> QFuture<std::invoke_result_t<F, Db &>> {
    using R = std::invoke_result_t<F, Db &>;
    auto promise = std::make_shared<QPromise<R>>();
    QFuture<R> future = promise->future();
    promise->start();
    post([this, promise, f = std::move(f)]() mutable {
        try {
            Db &db = connection();
            if constexpr (std::is_void_v<R>) {
                f(db);
            } else {
                promise->addResult(f(db));
            }
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

template <class T>
std::unique_ptr<Watch<T>> AppDatabase::watch(std::set<std::string> tables, std::function<T(Db &)> query) {
    auto link = std::make_shared<detail::WatchLink>();
    auto watch = std::make_unique<Watch<T>>(link);
    Watch<T> *target = watch.get();
    auto entry = std::make_shared<WatchEntry>();
    entry->tables = std::move(tables);
    entry->link = link;
    entry->rerun = [target, link, query = std::move(query)](Db &db) {
        std::optional<T> value;
        QString error;
        try {
            value = query(db);
        } catch (const DbError &e) {
            error = e.message();
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        std::lock_guard lock(link->mutex);
        if (!link->alive)
            return;
        if (value) {
            QMetaObject::invokeMethod(
                target, [target, v = std::move(*value)]() mutable { target->deliver(std::move(v)); },
                Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(
                target, [target, error] { target->deliverError(error); }, Qt::QueuedConnection);
        }
    };
    post([this, entry] {
        _watches.push_back(entry);
        scheduleRerun(entry);
    });
    return watch;
}

} // namespace lumora::db
