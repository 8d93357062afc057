/*
 * Keeps one statistics report for the chosen subject up to date, computed on the thread pool.
 * Watched inputs, the ticker and subject switches all call schedule, which folds a burst into one
 * queued step. That step starts a run, or sets _queued if one is already running. finished then
 * either discards the result and restarts with fresh inputs, or publishes it and emits changed.
 */
#include "stats_source.h"

#include "app/session/app_session.h"
#include "core/time/learning_calendar.h"
#include "features/catalog/domain/catalog.h"

#include <QtConcurrent/QtConcurrentRun>

namespace lumora {

StatsSource::StatsSource(AppSession &session, QObject *parent)
    : QObject(parent), _session(session), _watcher(new QFutureWatcher<Result>(this)) {
    connect(_watcher, &QFutureWatcherBase::finished, this, &StatsSource::finished);
    _answers = watchAnswerFacts(session.database());
    const auto again = [this] { schedule(); };
    connect(_answers.get(), &db::WatchBase::changed, this, again);
    connect(&session.progressMap(), &db::WatchBase::changed, this, again);
    connect(&session.dailyStats(), &db::WatchBase::changed, this, again);
    connect(session.nowTicker(), &NowTicker::ticked, this, again);
    connect(&session, &AppSession::examAreaChanged, this, [this] {
        // The old subject's figures must not stay on screen while the new
        // ones are computed.
        emit changed();
        schedule();
    });
    schedule();
}

StatsSource::~StatsSource() {
    // The computation holds its own copies of the inputs; waiting keeps the
    // pool from running our work after the page is gone.
    _watcher->waitForFinished();
}

// Example: published for area "A", then the session switches to "B"; this stays false until a
// result for "B" is published.
bool StatsSource::current() const { return _published.valid && _published.area == _session.examAreaId(); }

void StatsSource::schedule() {
    if (_scheduled)
        return;
    _scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            _scheduled = false;
            if (_running)
                _queued = true;
            else
                startNext();
        },
        Qt::QueuedConnection);
}

void StatsSource::startNext() {
    _queued = false;
    _running = true;
    // Watches that have not delivered yet still go in as their current values; complete records
    // whether all three had delivered.
    const AnswerFacts answers = _answers->value();
    const bool complete =
        _answers->hasValue() && _session.progressMap().hasValue() && _session.dailyStats().hasValue();
    _watcher->setFuture(QtConcurrent::run(
        [area = _session.examAreaId(), catalog = _session.examCatalog(), progress = _session.progressMap().value(),
         answers, complete, daily = _session.dailyStats().value(), now = _session.nowTicker()->now()]() {
            const ProgressLookup lookup = [&progress](const QString &id) { return progress.find(id); };
            // A function-local static, built once and safe to initialise from pool threads, stands
            // in when no answer facts exist yet.
            static const std::vector<AnswerFact> none;
            return Result{true, complete, area,
                          StatsReport::compute(*catalog, lookup, answers ? *answers : none, daily, now,
                                               LearningCalendar::instance())};
        }));
}

void StatsSource::finished() {
    _running = false;
    // Inputs changed while this run was in progress, so its result is dropped unpublished and a
    // new run starts from the newest inputs.
    if (_queued) {
        startNext();
        return;
    }
    _published = _watcher->result();
    emit changed();
}

} // namespace lumora
