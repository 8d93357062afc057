#pragma once

#include <QDate>
#include <QList>

#include <optional>

namespace lumora {

/// How many days remain until an exam, how many of them are study days and
/// how many questions must be learnt per study day.
struct StudyPlan {
    qint64 daysLeft = 1;            ///< calendar days from today to the exam, at least 1
    qint64 studyDays = 0;           ///< today up to the day before the exam, on study weekdays
    std::optional<qint64> perDay;   ///< none without a study day

    /// None when the exam is today or past. `weekdays` holds ISO weekday
    /// numbers (1 Monday to 7 Sunday); duplicates and other numbers are ignored.
    static std::optional<StudyPlan> compute(QDate exam, qint64 open, QDate today, const QList<int> &weekdays);

    friend bool operator==(const StudyPlan &, const StudyPlan &) = default;
};

} // namespace lumora
