#include "features/progress/domain/study_plan.h"

#include <array>

namespace lumora {

std::optional<StudyPlan> StudyPlan::compute(QDate exam, qint64 open, QDate today, const QList<int> &weekdays) {
    const qint64 daysLeft = today.daysTo(exam);
    if (daysLeft < 1)
        return std::nullopt;

    std::array<bool, 8> isStudyDay{};
    int perWeek = 0;
    for (int weekday : weekdays) {
        if (weekday >= 1 && weekday <= 7 && !isStudyDay[std::size_t(weekday)]) {
            isStudyDay[std::size_t(weekday)] = true;
            ++perWeek;
        }
    }
    // Whole weeks hold every weekday once, so only the remainder is walked;
    // an exam years away costs no more than one next week.
    qint64 studyDays = daysLeft / 7 * perWeek;
    const int startWeekday = today.dayOfWeek();
    for (qint64 i = 0; i < daysLeft % 7; ++i) {
        if (isStudyDay[std::size_t((startWeekday - 1 + i) % 7 + 1)])
            ++studyDays;
    }

    std::optional<qint64> perDay;
    if (studyDays > 0)
        perDay = open <= 0 ? 0 : (open + studyDays - 1) / studyDays;
    return StudyPlan{daysLeft, studyDays, perDay};
}

} // namespace lumora
