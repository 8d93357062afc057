#pragma once

#include "features/progress/data/answer_facts.h"
#include "features/progress/domain/stats_report.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>

namespace lumora {

class AppSession;
class Catalog;

/// The statistics of the session's chosen subject, computed on the thread
/// pool from one snapshot of the inputs, so a rebuild over every stored
/// answer never blocks the window. A burst of changes starts one
/// computation; a change while one runs discards its result and starts over
/// with the newest inputs. Inputs that have not delivered yet count as empty.
class StatsSource : public QObject {
    Q_OBJECT

public:
    explicit StatsSource(AppSession &session, QObject *parent = nullptr);
    ~StatsSource() override;

    /// Whether the published report belongs to the subject chosen now; after
    /// a switch it does not until the new subject's report is done.
    bool current() const;
    /// Whether it is also built from every input's first value.
    bool complete() const { return current() && _published.complete; }
    /// The newest published report; check `current` before showing it.
    const StatsReport &report() const { return _published.report; }
    /// The subject the published report is for; empty for the whole catalog.
    const QString &reportArea() const { return _published.area; }

signals:
    /// A report was published, or the subject changed and the old one no
    /// longer applies.
    void changed();

private:
    struct Result {
        bool valid = false;
        bool complete = false;
        QString area;
        StatsReport report;
    };

    void schedule();
    void startNext();
    void finished();

    AppSession &_session;
    std::unique_ptr<db::Watch<AnswerFacts>> _answers;
    QFutureWatcher<Result> *_watcher = nullptr;
    Result _published;
    bool _scheduled = false;
    bool _running = false;
    bool _queued = false;
};

} // namespace lumora
