#pragma once

#include "features/catalog/domain/catalog.h"
#include "features/progress/data/progress_map.h"

#include <QString>

#include <memory>
#include <optional>

namespace lumora::test {

/// A small subject for the training form: sections and topics with their
/// playable questions, built up in order.
class TrainingCatalog {
public:
    explicit TrainingCatalog(QString areaId = QStringLiteral("zr")) { _area.id = _area.label = areaId; }

    /// Adds a section labelled `label` with id `id` (none: keyed by the area).
    TrainingCatalog &section(const std::optional<QString> &id, const QString &label) {
        _area.sections.append(Section{id, _area.id, label, {}});
        return *this;
    }

    /// Adds `n` playable questions (ids prefix1, prefix2, …) of a new topic to the last section.
    TrainingCatalog &topic(const QString &topicId, int n, std::optional<Difficulty> difficulty = std::nullopt,
                           bool playable = true) {
        Section &s = _area.sections.last();
        s.topics.append(Topic{topicId, topicId.toUpper(), n, playable ? n : 0});
        for (int i = 1; i <= n; ++i) {
            Question q;
            q.id = topicId + QString::number(i);
            q.areaId = _area.id;
            q.sectionId = s.id;
            q.topicId = topicId;
            q.topic = topicId.toUpper();
            q.difficulty = difficulty;
            q.playable = playable;
            _questions.append(q);
        }
        return *this;
    }

    std::shared_ptr<const Catalog> build() const {
        CatalogContent content;
        content.catalogVersion = QStringLiteral("test");
        content.areas = {_area};
        content.questions = _questions;
        return Catalog::create(std::move(content));
    }

private:
    Area _area;
    QList<Question> _questions;
};

} // namespace lumora::test
