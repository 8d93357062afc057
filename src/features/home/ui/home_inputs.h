#pragma once

#include "features/akten/domain/akte_overview.h"
#include "features/progress/domain/exam_plan_view.h"
#include "features/progress/domain/home_stats.h"
#include "features/progress/domain/instanzenzug.h"
#include "features/progress/domain/streak_calendar.h"
#include "features/quiz/data/stored_session.h"
#include "features/quiz/domain/quiz_config.h"

#include <QObject>

#include <functional>
#include <memory>

namespace lumora {

class AppSession;
class Catalog;

/// The dashboard values the home screen and the play tab read: one set per
/// session, recomputed once after a burst of changes of the session's live
/// values (the minute tick included) and announced with one signal.
class HomeInputs : public QObject {
    Q_OBJECT
public:
    /// The inputs of `session`, made on first use as its child; null without a session.
    static HomeInputs *of(AppSession *session);

    explicit HomeInputs(AppSession &session);

    AppSession &session() const { return _session; }
    bool hasSubject() const;
    QString subjectLabel() const;
    const Catalog &examCatalog() const { return *_examCatalog; }
    const HomeStats &stats() const { return _stats; }
    const ExamPlanView &examPlan() const { return _examPlan; }
    int freezes() const { return _streak.freezes; }
    /// The goal streak over the daily statistics of every subject, up to today.
    const StreakCalendar &streakCalendar() const { return _streak; }
    const Instanzenzug &instanzenzug() const { return _instanzenzug; }
    const QList<AkteOverview> &akten() const { return _akten; }
    qint64 dailyRoundReward() const;
    /// The newest active round, if any.
    const std::optional<StoredSession> &activeRound() const;
    /// The daily round over the preferred sections.
    QuizConfig dailyRoundConfig() const;

signals:
    void changed();

private:
    void recompute();
    void scheduleRecompute();
    /// Only the exam plan, after a change of the exam date or the study days.
    void scheduleExamPlan();
    void computeExamPlan();

    AppSession &_session;
    std::shared_ptr<const Catalog> _examCatalog;
    HomeStats _stats;
    ExamPlanView _examPlan;
    StreakCalendar _streak;
    Instanzenzug _instanzenzug;
    QList<AkteOverview> _akten;
    bool _recomputePending = false;
    bool _examPlanPending = false;
};

} // namespace lumora
