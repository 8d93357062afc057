#pragma once

#include "features/catalog/domain/catalog.h"
#include "features/quiz/domain/quiz_config.h"

#include <QString>

namespace lumora {

/// The configuration of a round for the chosen subject: its area set to the
/// subject and its sections reduced to those of the subject (an empty set
/// stays empty). A configuration with explicit question ids is returned
/// unchanged: it names its questions itself.
QuizConfig forSubject(const QuizConfig &config, const Catalog &catalog, const QString &areaId);

/// Whether a round of this configuration needs a subject before it can start.
bool needsSubject(const QuizConfig &config);

} // namespace lumora
