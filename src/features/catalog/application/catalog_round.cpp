/*
 * Builds the training round configurations that start from the browser, from its playable hits or
 * from one question id.
 */
#include "features/catalog/application/catalog_round.h"

#include <algorithm>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

int playableHitCount(const QList<CatalogHit> &hits) {
    return int(std::count_if(hits.begin(), hits.end(), [](const CatalogHit &h) { return h.question->playable; }));
}

std::optional<QuizConfig> catalogRoundConfig(const QList<CatalogHit> &hits, bool favoritesOnly) {
    QStringList ids;
    for (const CatalogHit &hit : hits) {
        if (hit.question->playable)
            ids << hit.question->id;
    }
    if (ids.isEmpty())
        return std::nullopt;
    // The lower bound never applies, since an empty list returned earlier; 35 playable ids give
    // count 20, 3 give 3, and all ids are passed on.
    const int count = std::clamp(int(ids.size()), 1, kCatalogRoundMaxQuestions);
    return QuizConfig({.mode = QuizMode::training,
                       .questionCount = count,
                       .questionIds = ids,
                       .onlyNew = false,
                       .title = favoritesOnly ? u"Favoriten"_s : u"Auswahl aus dem Katalog"_s});
}

// The id goes unchecked; it becomes both the only question and part of the title.
QuizConfig singleQuestionConfig(const QString &questionId) {
    return QuizConfig({.mode = QuizMode::training,
                       .questionCount = 1,
                       .questionIds = QStringList{questionId},
                       .onlyNew = false,
                       .title = u"Einzelfrage "_s + questionId});
}

} // namespace lumora
