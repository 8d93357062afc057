/*
 * Gives outcomes and learning statuses their stored names and German labels, and parses outcome
 * names back through `enumByName`, matching exact names only. It also derives two views of a
 * question's progress: whether it is due, and the one status it shows.
 */
#include "features/quiz/domain/question_progress.h"

#include "core/util/enum_names.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

QString outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::correct: return u"correct"_s;
    case Outcome::partial: return u"partial"_s;
    case Outcome::wrong: return u"wrong"_s;
    case Outcome::revealed: return u"revealed"_s;
    case Outcome::skipped: return u"skipped"_s;
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return {};
}

QString outcomeLabel(Outcome outcome) {
    switch (outcome) {
    case Outcome::correct: return u"Richtig"_s;
    case Outcome::partial: return u"Teilweise richtig"_s;
    case Outcome::wrong: return u"Falsch"_s;
    case Outcome::revealed: return u"Lösung angesehen"_s;
    case Outcome::skipped: return u"Nicht beantwortet"_s;
    }
    return {};
}

std::optional<Outcome> parseOutcome(QStringView name) {
    return enumByName({Outcome::correct, Outcome::partial, Outcome::wrong, Outcome::revealed, Outcome::skipped},
                      outcomeName, name);
}

QString learningStatusName(LearningStatus status) {
    switch (status) {
    case LearningStatus::unanswered: return u"unanswered"_s;
    case LearningStatus::wrong: return u"wrong"_s;
    case LearningStatus::unsure: return u"unsure"_s;
    case LearningStatus::due: return u"due"_s;
    case LearningStatus::learning: return u"learning"_s;
    case LearningStatus::mastered: return u"mastered"_s;
    }
    return {};
}

QString learningStatusLabel(LearningStatus status) {
    switch (status) {
    case LearningStatus::unanswered: return u"Unbeantwortet"_s;
    case LearningStatus::wrong: return u"Falsch beantwortet"_s;
    case LearningStatus::unsure: return u"Unsicher"_s;
    case LearningStatus::due: return u"Wiederholung fällig"_s;
    case LearningStatus::learning: return u"In der Lernkartei"_s;
    case LearningStatus::mastered: return u"Gefestigt"_s;
    }
    return {};
}

bool QuestionProgress::isDue(Instant now) const {
    if (attempts <= 0)
        return false;
    if (solutionChanged)
        return true;
    // A due time equal to `now` already counts as due, since the test is only "not after now".
    if (dueAt)
        return !(*dueAt > now);
    return false;
}

// The checks run in order and the first match wins. A wrong last answer in box 5 shows as wrong,
// not mastered. A revealed answer shows as unsure even when it is due.
LearningStatus QuestionProgress::status(Instant now) const {
    // A changed solution keeps even a never-answered entry out of `unanswered`.
    if (attempts <= 0 && !solutionChanged)
        return LearningStatus::unanswered;
    if (lastOutcome == Outcome::wrong || lastOutcome == Outcome::partial || lastOutcome == Outcome::skipped)
        return LearningStatus::wrong;
    if (unsure || lastOutcome == Outcome::revealed)
        return LearningStatus::unsure;
    if (isDue(now))
        return LearningStatus::due;
    // Boxes 4 and 5, when the question is not due, show as mastered; boxes 0 to 3 show as still
    // learning.
    if (box < 4)
        return LearningStatus::learning;
    return LearningStatus::mastered;
}

} // namespace lumora
