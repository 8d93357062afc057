#pragma once

#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/question.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace lumora::test {

/// A playable question of `type` whose options carry the given ids (the
/// option text is the id in upper case).
inline Question question(const QString &id, QuestionType type, const QStringList &answerIds = {}) {
    Question q;
    q.id = id;
    q.areaId = QStringLiteral("A1");
    q.topicId = QStringLiteral("t1");
    q.type = type;
    q.playable = true;
    for (const QString &a : answerIds)
        q.answers.push_back(Answer{a, a.toUpper()});
    return q;
}

/// A catalog of exactly these questions, in this order.
inline std::shared_ptr<const Catalog> catalogOf(std::initializer_list<Question> questions) {
    CatalogContent content;
    content.catalogVersion = QStringLiteral("test");
    content.questions = QList<Question>(questions);
    return Catalog::create(std::move(content));
}

inline std::shared_ptr<const Catalog> catalogOf(QList<Question> questions) {
    CatalogContent content;
    content.catalogVersion = QStringLiteral("test");
    content.questions = std::move(questions);
    return Catalog::create(std::move(content));
}

} // namespace lumora::test
