#pragma once

#include "core/time/instant.h"
#include "features/progress/domain/progress_lookup.h"
#include "features/progress/domain/study_plan.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace lumora {

class Catalog;
class LearningCalendar;

/// The chosen subject's exam plan as the study plan screen, the home screen's
/// exam strip and the profile show it.
struct ExamPlanView {
    qint64 playable = 0;
    qint64 mastered = 0;
    QDate today;
    std::optional<QDate> examDate;
    std::optional<StudyPlan> plan; ///< none without an exam date or when it is not after today

    bool examToday() const { return examDate && *examDate == today; }
    bool examPassed() const { return examDate && *examDate < today; }

    /// The view for the current instant: today is the learning day of `now`,
    /// the open questions are the playable ones not mastered at `now`.
    /// An exam date key that names no date counts as no exam date.
    static ExamPlanView compute(const Catalog &examCatalog, const ProgressLookup &progress, Instant now,
                                const LearningCalendar &calendar, const std::optional<QString> &examDateKey,
                                const QList<int> &studyWeekdays);

    friend bool operator==(const ExamPlanView &, const ExamPlanView &) = default;
};

} // namespace lumora
