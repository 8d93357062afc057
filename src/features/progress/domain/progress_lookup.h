#pragma once

#include "features/quiz/domain/question_progress.h"

#include <QString>

#include <functional>

namespace lumora {

/// Finds the stored progress of a question by id; null for a question that
/// has none. Lets the rules read any progress store without depending on it.
using ProgressLookup = std::function<const QuestionProgress *(const QString &questionId)>;

} // namespace lumora
