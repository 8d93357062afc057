#include "data/db/app_database.h"

#include "data/db/schema.h"

#include "core/util/private_files.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lcDb, "lumora.db")

namespace lumora::db {

std::unique_ptr<AppDatabase> AppDatabase::open(const Paths &paths, const OpenOptions &options) {
    const QString file = paths.directory.isEmpty() ? QString() : QDir(paths.directory).filePath(QString::fromLatin1(schema::kFileName));
    return std::unique_ptr<AppDatabase>(new AppDatabase(file, paths.tempDirectory, options));
}

AppDatabase::AppDatabase(QString filePath, QString tempDirectory, OpenOptions options)
    : _filePath(std::move(filePath)), _tempDirectory(std::move(tempDirectory)), _options(options) {
    _thread = std::thread([this] { loop(); });
}

AppDatabase::~AppDatabase() { close(); }

void AppDatabase::post(std::function<void()> job) {
    {
        std::lock_guard lock(_queueMutex);
        if (!_stopping) {
            _queue.push_back(std::move(job));
            _queueReady.notify_one();
            return;
        }
    }
    // Closed: run the job here so its future fails with the closed error
    // instead of never finishing. connection() throws for a closed database.
    ++_jobsRun;
    job();
}

void AppDatabase::loop() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(_queueMutex);
            _queueReady.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty())
                break;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        ++_jobsRun;
        job();
    }
    if (_db) {
        _db->checkpoint();
        _db.reset();
    }
    _watches.clear();
}

Db &AppDatabase::connection() {
    {
        std::lock_guard lock(_queueMutex);
        if (_closed || std::this_thread::get_id() != _thread.get_id())
            throw DbError(DbError::Kind::Closed, u"Die Datenbank ist geschlossen."_s);
    }
    if (_db)
        return *_db;
    if (_openError)
        std::rethrow_exception(_openError);
    try {
        schema::setTemporaryDirectoryOnce(_tempDirectory);
        if (_filePath.isEmpty())
            throw DbError(DbError::Kind::Open, u"Kein Verzeichnis für die lokalen Daten gefunden."_s);
        const QString directory = QFileInfo(_filePath).absolutePath();
        // The folder holds the learner's notes and history, and backups of them.
        if (privatefiles::makePrivateDirectory(directory) != 0)
            throw DbError(DbError::Kind::Open, u"Das Verzeichnis für die lokalen Daten kann nicht angelegt werden: "_s + directory);
        _db = schema::openAndMigrate(_filePath, _options);
        _db->setCommitListener([this](const std::set<std::string> &tables) { onCommit(tables); });
    } catch (const DbError &e) {
        qCWarning(lcDb).noquote() << "Datenbank konnte nicht geöffnet werden:" << e.message();
        _openError = std::current_exception();
        throw;
    }
    return *_db;
}

void AppDatabase::onCommit(const std::set<std::string> &tables) {
    for (const auto &entry : _watches) {
        for (const auto &t : tables) {
            if (entry->tables.count(t)) {
                scheduleRerun(entry);
                break;
            }
        }
    }
}

void AppDatabase::scheduleRerun(const std::shared_ptr<WatchEntry> &entry) {
    if (entry->scheduled)
        return;
    entry->scheduled = true;
    // Queued behind the jobs already waiting, so a burst of commits re-reads once.
    std::lock_guard lock(_queueMutex);
    _queue.push_back([this, entry] {
        entry->scheduled = false;
        {
            std::lock_guard linkLock(entry->link->mutex);
            if (!entry->link->alive) {
                std::erase(_watches, entry);
                return;
            }
        }
        try {
            entry->rerun(connection());
        } catch (...) {
            // The open error already reached the caller of the first job.
        }
    });
    _queueReady.notify_one();
}

QFuture<quint64> AppDatabase::whenIdle() {
    auto promise = std::make_shared<QPromise<quint64>>();
    QFuture<quint64> future = promise->future();
    promise->start();
    // Goes to the back of the queue again while other work is still waiting,
    // such as re-reads that commits queued after this call was made. Other
    // such checks do not count as work, or two of them would wait on each other.
    auto check = std::make_shared<std::function<void()>>();
    *check = [this, promise, check]() mutable {
        ++_idleChecksRun;
        {
            std::lock_guard lock(_queueMutex);
            if (_queue.size() > _queuedIdleChecks) {
                ++_queuedIdleChecks;
                _queue.push_back([this, check] { runIdleCheck(*check); });
                _queueReady.notify_one();
                return;
            }
        }
        promise->addResult(_jobsRun - _idleChecksRun);
        promise->finish();
        check.reset(); // ends the self-reference
    };
    {
        std::lock_guard lock(_queueMutex);
        if (!_stopping) {
            ++_queuedIdleChecks;
            _queue.push_back([this, check] { runIdleCheck(*check); });
            _queueReady.notify_one();
            return future;
        }
    }
    ++_jobsRun;
    (*check)();
    return future;
}

void AppDatabase::runIdleCheck(const std::function<void()> &check) {
    {
        std::lock_guard lock(_queueMutex);
        --_queuedIdleChecks;
    }
    check();
}

void AppDatabase::close() {
    {
        std::lock_guard lock(_queueMutex);
        if (_stopping)
            return;
        _stopping = true;
        _queueReady.notify_one();
    }
    if (_thread.joinable())
        _thread.join();
    std::lock_guard lock(_queueMutex);
    _closed = true;
}

bool AppDatabase::isClosed() const {
    std::lock_guard lock(_queueMutex);
    return _closed;
}

} // namespace lumora::db
