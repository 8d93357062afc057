/*
 * Keeps one set of dashboard figures per session and recomputes it when the session's watched
 * values, its settings or the clock tick change. Each signal goes through a queued call guarded by
 * a pending flag, so a burst of changes yields one recompute and one changed signal. Exam date and
 * study day changes rebuild only the exam plan, unless a full recompute is already queued, since
 * that builds the plan too.
 */
#include "home_inputs.h"

#include "app/session/app_session.h"
#include "core/time/learning_calendar.h"
#include "features/catalog/domain/catalog.h"
#include "features/home/domain/home_rules.h"

#include <QSet>

namespace lumora {

HomeInputs *HomeInputs::of(AppSession *session) {
    if (!session)
        return nullptr;
    // The object lives as the session's direct child, so later calls reuse it and each session has
    // one set.
    if (auto *existing = session->findChild<HomeInputs *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    // Parenting to the session ties this object's lifetime to the session.
    return new HomeInputs(*session);
}

HomeInputs::HomeInputs(AppSession &session) : QObject(&session), _session(session) {
    const auto again = [this] { scheduleRecompute(); };
    connect(&session.progressMap(), &db::WatchBase::changed, this, again);
    connect(&session.dailyStats(), &db::WatchBase::changed, this, again);
    connect(&session.latestActiveSession(), &db::WatchBase::changed, this, again);
    connect(&session.akteProgress(), &db::WatchBase::changed, this, again);
    connect(&session.duelRecords(), &db::WatchBase::changed, this, again);
    connect(&session, &AppSession::examAreaChanged, this, again);
    // Of the settings only the daily goal feeds the figures, and the exam
    // date and study days the exam plan; every other setting changes nothing here.
    SettingsController *settings = session.settings();
    connect(settings, &SettingsController::dailyGoalChanged, this, again);
    connect(settings, &SettingsController::examDatesChanged, this, &HomeInputs::scheduleExamPlan);
    connect(settings, &SettingsController::studyWeekdaysChanged, this, &HomeInputs::scheduleExamPlan);
    connect(session.nowTicker(), &NowTicker::ticked, this, again);
    // One synchronous run fills every value before the first read.
    recompute();
}

bool HomeInputs::hasSubject() const { return !_session.examAreaId().isEmpty(); }

QString HomeInputs::subjectLabel() const {
    const QString id = _session.examAreaId();
    // Without a matching area, for example with no subject chosen, the label is empty.
    for (const Area &area : _session.boot().catalog->areas())
        if (area.id == id)
            return area.label;
    return {};
}

qint64 HomeInputs::dailyRoundReward() const { return _session.boot().economy.rewards.dailyRound; }

const std::optional<StoredSession> &HomeInputs::activeRound() const { return _session.latestActiveSession().value(); }

QuizConfig HomeInputs::dailyRoundConfig() const {
    const QStringList keys = _session.settings()->settings().preferredSections();
    // An empty set means all sections, as homeDailyConfig's contract states.
    return homeDailyConfig(QSet<QString>(keys.begin(), keys.end()));
}

void HomeInputs::scheduleRecompute() {
    // A setting change, a commit and the tick often arrive together; one
    // recomputation after them is enough.
    if (_recomputePending)
        return;
    // recompute clears the flag first, so a change during the run schedules another.
    _recomputePending = true;
    QMetaObject::invokeMethod(this, &HomeInputs::recompute, Qt::QueuedConnection);
}

void HomeInputs::scheduleExamPlan() {
    // A queued full recompute already rebuilds the plan.
    if (_recomputePending || _examPlanPending)
        return;
    _examPlanPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A full recomputation scheduled meanwhile builds the plan as well.
            if (!_examPlanPending)
                return;
            _examPlanPending = false;
            computeExamPlan();
            emit changed();
        },
        Qt::QueuedConnection);
}

void HomeInputs::computeExamPlan() {
    const AppSettings &settings = _session.settings()->settings();
    const ProgressMap &progress = _session.progressMap().value();
    const ProgressLookup lookup = [&progress](const QString &id) { return progress.find(id); };
    _examPlan = ExamPlanView::compute(*_examCatalog, lookup, _session.nowTicker()->now(), LearningCalendar::instance(),
                                      settings.activeExamDate(), settings.studyWeekdays());
}

void HomeInputs::recompute() {
    _recomputePending = false;
    // Clearing both flags makes a queued plan-only call return early, since the plan is built
    // below.
    _examPlanPending = false;
    const Instant now = _session.nowTicker()->now();
    const LearningCalendar &calendar = LearningCalendar::instance();
    // The catalog must be set before computeExamPlan, which reads _examCatalog.
    _examCatalog = _session.examCatalog();
    const ProgressMap &progress = _session.progressMap().value();
    const ProgressLookup lookup = [&progress](const QString &id) { return progress.find(id); };
    const auto &rowsVector = _session.dailyStats().value();
    const QList<db::DailyStatRow> rows(rowsVector.begin(), rowsVector.end());

    const int dailyGoal = _session.settings()->settings().dailyGoal();
    _stats = HomeStats::compute(*_examCatalog, lookup, rows, dailyGoal, now, calendar);
    computeExamPlan();
    // The streak runs up to today's day key in the learning calendar.
    _streak = StreakCalendar::fromDailyStats(rows, calendar.dayKey(now));
    _instanzenzug = computeInstanzenzug(*_examCatalog, progress, now);
    _akten = buildAktenOverview(_session.akten(), *_examCatalog, _session.akteProgress().value());
    emit changed();
}

} // namespace lumora
