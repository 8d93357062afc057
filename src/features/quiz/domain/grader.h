#pragma once

#include "features/catalog/domain/question.h"
#include "features/quiz/domain/grade.h"
#include "features/quiz/domain/question_response.h"

#include <QString>

#include <optional>

namespace lumora {

/// Grades one answer against its catalog question: choice questions by the
/// sets of chosen and correct options, typed answers against the accepted
/// wordings after normalisation, ordering questions position by position.
/// Pure and stateless.
class Grader {
public:
    /// No response, or an empty one, is skipped. Throws std::invalid_argument
    /// when the response's kind does not belong to the question's type.
    static Grade grade(const Question &question, const std::optional<QuestionResponse> &response);

    /// The comparison form of a short or gap text: lower case, umlauts and ß
    /// spelled out, punctuation, quotation marks and dashes as blanks, single blanks.
    static QString normalizeText(const QString &text);
    /// The comparison form of a paragraph reference: lower case without "§",
    /// white space, full stops and commas, and without the question's suffix
    /// (such as the statute's abbreviation) when the input ends with it.
    static QString normalizeParagraph(const QString &text, const std::optional<QString> &suffix);
};

} // namespace lumora
