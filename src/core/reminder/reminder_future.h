#pragma once

#include "core/reminder/notification_scheduler.h"

#include <QCoroTask>
#include <QFuture>
#include <QPromise>

#include <exception>
#include <memory>

namespace lumora::reminder {

/// A future that has already failed with `message`.
inline QFuture<void> failedFuture(const QString &message) {
    QPromise<void> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(NotificationError(message)));
    promise.finish();
    return promise.future();
}

/// The end of a running coroutine as a future: finished, or failed with
/// the exception it ended with.
inline QFuture<void> futureOf(QCoro::Task<> task) {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    [](QCoro::Task<> running, std::shared_ptr<QPromise<void>> done) -> QCoro::Task<> {
        try {
            co_await std::move(running);
        } catch (...) {
            done->setException(std::current_exception());
        }
        done->finish();
    }(std::move(task), std::move(promise));
    return future;
}

} // namespace lumora::reminder
