#pragma once

#include "data/db/app_database.h"
#include "support/event_wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <optional>

namespace lumora::test {

/// Returns once the database worker has nothing left to do and the watches on
/// this thread hold what it last read: every queued job and re-read has run,
/// the results have been handed out, and handing them out started no new job.
/// False if the work did not come to rest within the event limit.
inline bool settle(db::AppDatabase &database) {
    const QDeadlineTimer deadline(kEventWait);
    std::optional<quint64> ranBefore;
    while (!deadline.hasExpired()) {
        QFuture<quint64> idle = database.whenIdle();
        if (!QTest::qWaitFor([&] { return idle.isFinished(); }, int(deadline.remainingTime())))
            return false;
        // The results the re-reads posted; a screen may write again on one.
        QCoreApplication::sendPostedEvents();
        const quint64 ran = idle.result();
        if (ranBefore == ran)
            return true;
        ranBefore = ran;
    }
    return false;
}

} // namespace lumora::test
