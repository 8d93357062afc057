#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace lumora::db {

/// The part of a watched query that QML and signal connections see.
class WatchBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool hasValue() const { return _hasValue; }
    /// The message of the last failed run; empty after a successful one.
    QString error() const { return _error; }

signals:
    /// A new result arrived (the first one, or a re-read after a commit).
    void changed();
    /// A run failed; the last value is kept.
    void failed(const QString &message);

protected:
    bool _hasValue = false;
    QString _error;
};

namespace detail {
/// Shared between the watch (UI thread) and the worker: the worker posts only
/// while the watch is alive, under the lock its destructor takes.
struct WatchLink {
    std::mutex mutex;
    bool alive = true;
};
} // namespace detail

/// A query that delivers its current result at once and again after every
/// commit that wrote one of the tables it reads. Results arrive on the thread
/// that made the watch.
template <class T>
class Watch final : public WatchBase {
public:
    explicit Watch(std::shared_ptr<detail::WatchLink> link) : _link(std::move(link)) {}
    ~Watch() override {
        std::lock_guard lock(_link->mutex);
        _link->alive = false;
    }

    /// The last delivered result; an empty value before the first delivery,
    /// which screens treat as "nothing yet".
    const T &value() const {
        static const T empty{};
        return _value ? *_value : empty;
    }

    void deliver(T value) {
        _value = std::move(value);
        _hasValue = true;
        _error.clear();
        emit changed();
    }
    void deliverError(const QString &message) {
        _error = message;
        emit failed(message);
    }

private:
    std::shared_ptr<detail::WatchLink> _link;
    std::optional<T> _value;
};

} // namespace lumora::db
