#pragma once

#include "features/catalog/application/catalog_query.h"
#include "features/quiz/domain/quiz_config.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumora {

/// The most questions a round started from the catalog asks for; a longer
/// hit list gives a random choice of this many (the picker shuffles).
inline constexpr int kCatalogRoundMaxQuestions = 20;

/// How many of the hits may enter a round.
int playableHitCount(const QList<CatalogHit> &hits);

/// The training round over the playable hits, in list order; none when no
/// hit is playable.
std::optional<QuizConfig> catalogRoundConfig(const QList<CatalogHit> &hits, bool favoritesOnly);

/// The training round of exactly one question ("Einzelfrage <id>").
QuizConfig singleQuestionConfig(const QString &questionId);

} // namespace lumora
