#pragma once

#include "features/catalog/domain/question_type.h"
#include "features/catalog/domain/search_text.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

class Catalog;

/// One option of a question; its text may carry inline markup.
struct Answer {
    QString id;
    QString text;

    /// The text with every markup tag removed.
    QString plainText() const;

    friend bool operator==(const Answer &, const Answer &) = default;
};

/// A question's own copy of the case study it is a part of.
struct CaseStudyRef {
    QString id;
    QString title;
    QString text;
    int part = 0; ///< from 1, as written in the catalog (not checked against `total`)
    int total = 0;

    friend bool operator==(const CaseStudyRef &, const CaseStudyRef &) = default;
};

/// One question of the catalog. Values are built once by the loader and only
/// ever handed out as const. The search text is normalised on first use,
/// safely from any thread; the catalog's search keeps its own copy of all of
/// them instead (`Catalog::searchIndex`).
class Question {
public:
    QString id;
    QString areaId;
    std::optional<QString> sectionId;
    QString topicId;
    QString topic;
    std::optional<QString> examDate;
    std::optional<Difficulty> difficulty;
    QuestionType type = QuestionType::singleChoice;
    QString prompt;
    QList<Answer> answers;
    std::optional<QStringList> correctAnswerIds;
    std::optional<QStringList> correctOrder;
    std::optional<QStringList> acceptedTextAnswers;
    std::optional<QString> inputPrefix;
    std::optional<QString> inputSuffix;
    bool shuffle = false;
    std::optional<QString> explanation;
    std::optional<QString> citation;
    std::optional<QString> sourceUrl;
    std::optional<QString> verifiedOn;
    bool verifiedReliable = false;
    std::optional<QString> lastModifiedOn;
    std::optional<CaseStudyRef> caseStudy;
    bool playable = false;
    std::optional<QString> readOnlyReason;
    QStringList reviewNotes;
    QString solutionHash;
    QString revision;
    QString sourceFile;
    QString sourcePointer;

    /// A multiple-choice question whose solution is that no option is correct.
    bool noneCorrect() const;
    bool needsReview() const { return !reviewNotes.isEmpty(); }
    /// The first option with this id, or null.
    const Answer *answerById(const QString &answerId) const;

    /// The UTF-8 normal form of id, prompt, options, explanation, citation,
    /// topic, case study and accepted answers (see `SearchText`).
    const QByteArray &searchText() const { return searchFields().text; }
    /// The normal form with its pair filter, for fast token tests.
    const NormalizedFields &searchFields() const {
        return _search.get([this] { return computeSearchFields(); });
    }
    /// The parts of the normal form that come from the id and the prompt.
    QByteArrayView idPromptSpelled() const { return searchFields().headSpelled(); }
    QByteArrayView idPromptPlain() const { return searchFields().headPlain(); }
    /// The same normal form made afresh and not kept, for a store of its own
    /// (the catalog's search index).
    NormalizedFields computeSearchFields() const;

private:

    LazyNormalizedFields _search;
};

} // namespace lumora
