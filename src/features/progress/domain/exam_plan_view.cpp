/*
 * Counts the exam catalog's playable questions and how many of them are mastered now, resolves
 * today and the optional exam date to calendar dates, and builds a study plan for the questions
 * not yet mastered only when there is an exam date.
 */
#include "features/progress/domain/exam_plan_view.h"

#include "core/time/learning_calendar.h"
#include "features/catalog/domain/catalog.h"
#include "features/progress/domain/day_keys.h"

namespace lumora {

ExamPlanView ExamPlanView::compute(const Catalog &examCatalog, const ProgressLookup &progress, Instant now,
                                   const LearningCalendar &calendar, const std::optional<QString> &examDateKey,
                                   const QList<int> &studyWeekdays) {
    ExamPlanView view;
    view.playable = examCatalog.playable().size();
    for (const Question *question : examCatalog.playable()) {
        const QuestionProgress *entry = progress(question->id);
        // A question without a progress entry counts as not mastered.
        if (entry && entry->status(now) == LearningStatus::mastered)
            ++view.mastered;
    }
    view.today = parseDayKey(calendar.dayKey(now));
    if (examDateKey)
        view.examDate = tryParseDayKey(*examDateKey);
    if (view.examDate)
        view.plan = StudyPlan::compute(*view.examDate, view.playable - view.mastered, view.today, studyWeekdays);
    return view;
}

} // namespace lumora
