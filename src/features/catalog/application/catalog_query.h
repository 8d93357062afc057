#pragma once

#include "core/time/instant.h"
#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/enum_set.h"
#include "features/quiz/domain/question_progress.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace lumora {

/// The search text and filters of the catalog browser. Immutable: every
/// change makes a new value with `copyWith`.
class CatalogQuery {
public:
    /// The fields to replace; omitted fields keep their value. A selection
    /// can be set here but not cleared (that is what `reset` is for).
    struct Changes {
        std::optional<QString> text = std::nullopt;
        std::optional<QSet<QString>> sectionKeys = std::nullopt;
        std::optional<QSet<QString>> topicIds = std::nullopt;
        std::optional<EnumSet<QuestionType>> types = std::nullopt;
        std::optional<EnumSet<Difficulty>> difficulties = std::nullopt;
        std::optional<EnumSet<LearningStatus>> statuses = std::nullopt;
        std::optional<bool> favoritesOnly = std::nullopt;
        std::optional<QString> selectedId = std::nullopt;
    };

    CatalogQuery() = default;

    const QString &text() const { return _text; }
    const QSet<QString> &sectionKeys() const { return _sectionKeys; }
    const QSet<QString> &topicIds() const { return _topicIds; }
    EnumSet<QuestionType> types() const { return _types; }
    EnumSet<Difficulty> difficulties() const { return _difficulties; }
    EnumSet<LearningStatus> statuses() const { return _statuses; }
    bool favoritesOnly() const { return _favoritesOnly; }
    const std::optional<QString> &selectedId() const { return _selectedId; }

    /// Any filter set is not empty, or only favourites are shown.
    bool hasFilters() const;
    /// No search text (ignoring blanks) and no filter; the selection plays no part.
    bool isEmpty() const;

    CatalogQuery copyWith(const Changes &changes) const;
    /// The same search text with every filter and the selection cleared.
    CatalogQuery withFiltersCleared() const;

    friend bool operator==(const CatalogQuery &, const CatalogQuery &) = default;

private:
    QString _text;
    QSet<QString> _sectionKeys;
    QSet<QString> _topicIds;
    EnumSet<QuestionType> _types;
    EnumSet<Difficulty> _difficulties;
    EnumSet<LearningStatus> _statuses;
    bool _favoritesOnly = false;
    std::optional<QString> _selectedId;
};

/// One question the browser lists, with its status at the time of the
/// computation. `question` points into the catalog the hits were computed
/// from, which must outlive the hit.
struct CatalogHit {
    const Question *question = nullptr;
    LearningStatus status = LearningStatus::unanswered;
    bool favorite = false;

    friend bool operator==(const CatalogHit &, const CatalogHit &) = default;
};

using ProgressMap = QHash<QString, QuestionProgress>;

/// The browser's hits: filters, then the token test, ranked exact id first,
/// then id-or-prompt matches, then the rest; within a rank by id. A question
/// shadowed by a later one with the same id is not listed.
QList<CatalogHit> computeCatalogHits(const Catalog &catalog, const CatalogQuery &query, const ProgressMap &progress,
                                     Instant now);

} // namespace lumora
