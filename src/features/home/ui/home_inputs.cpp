#include "home_inputs.h"

#include "app/session/app_session.h"
#include "core/time/learning_calendar.h"
#include "features/catalog/domain/catalog.h"
#include "features/home/domain/home_rules.h"
#include "features/progress/domain/streak_calendar.h"

#include <QSet>

namespace lumora {

HomeInputs *HomeInputs::of(AppSession *session) {
    if (!session)
        return nullptr;
    if (auto *existing = session->findChild<HomeInputs *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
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
    connect(session.settings(), &SettingsController::settingsChanged, this, again);
    connect(session.nowTicker(), &NowTicker::ticked, this, again);
    recompute();
}

bool HomeInputs::hasSubject() const { return !_session.examAreaId().isEmpty(); }

QString HomeInputs::subjectLabel() const {
    const QString id = _session.examAreaId();
    for (const Area &area : _session.boot().catalog->areas())
        if (area.id == id)
            return area.label;
    return {};
}

qint64 HomeInputs::dailyRoundReward() const { return _session.boot().economy.rewards.dailyRound; }

const std::optional<StoredSession> &HomeInputs::activeRound() const { return _session.latestActiveSession().value(); }

QuizConfig HomeInputs::dailyRoundConfig() const {
    const QStringList keys = _session.settings()->settings().preferredSections();
    return homeDailyConfig(QSet<QString>(keys.begin(), keys.end()));
}

void HomeInputs::scheduleRecompute() {
    // A setting change, a commit and the tick often arrive together; one
    // recomputation after them is enough.
    if (_recomputePending)
        return;
    _recomputePending = true;
    QMetaObject::invokeMethod(this, &HomeInputs::recompute, Qt::QueuedConnection);
}

void HomeInputs::recompute() {
    _recomputePending = false;
    const Instant now = _session.nowTicker()->now();
    const LearningCalendar &calendar = LearningCalendar::instance();
    const AppSettings &settings = _session.settings()->settings();
    _examCatalog = _session.examCatalog();
    const ProgressMap &progress = _session.progressMap().value();
    const ProgressLookup lookup = [&progress](const QString &id) { return progress.find(id); };
    const auto &rowsVector = _session.dailyStats().value();
    const QList<db::DailyStatRow> rows(rowsVector.begin(), rowsVector.end());

    _stats = HomeStats::compute(*_examCatalog, lookup, rows, settings.dailyGoal(), now, calendar);
    _examPlan = ExamPlanView::compute(*_examCatalog, lookup, now, calendar, settings.activeExamDate(),
                                      settings.studyWeekdays());
    _freezes = StreakCalendar::fromDailyStats(rows, calendar.dayKey(now)).freezes;
    _instanzenzug = computeInstanzenzug(*_examCatalog, progress, now);
    _akten = buildAktenOverview(_session.akten(), *_examCatalog, _session.akteProgress().value());
    emit changed();
}

} // namespace lumora
