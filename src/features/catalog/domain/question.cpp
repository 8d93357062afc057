/*
 * Answers questions about a question's solution and options, and builds its search normal form
 * from its text fields, with options reduced to their plain text.
 */
#include "features/catalog/domain/question.h"

#include "features/catalog/domain/inline_markup.h"

namespace lumora {

QString Answer::plainText() const {
    return InlineMarkup::plain(text);
}

bool Question::noneCorrect() const {
    // True only when the list is present and empty; a missing list does not count.
    return type == QuestionType::multipleChoice && correctAnswerIds && correctAnswerIds->isEmpty();
}

const Answer *Question::answerById(const QString &answerId) const {
    // Linear scan; with duplicate ids the first option is returned.
    for (const Answer &a : answers) {
        if (a.id == answerId)
            return &a;
    }
    return nullptr;
}

NormalizedFields Question::computeSearchFields() const {
    // The plain texts are kept in this list because the views appended below point into them and
    // must stay valid until normalisation.
    QList<QString> plains;
    plains.reserve(answers.size());
    for (const Answer &a : answers)
        plains.append(a.plainText());

    QList<QStringView> fields;
    fields.reserve(8 + answers.size() + (acceptedTextAnswers ? acceptedTextAnswers->size() : 0));
    // Id and prompt go first, since the head parts behind idPromptSpelled and idPromptPlain come
    // from them.
    fields.append(id);
    fields.append(prompt);
    for (const QString &p : plains)
        fields.append(p);
    if (explanation)
        fields.append(*explanation);
    if (citation)
        fields.append(*citation);
    fields.append(topic);
    if (caseStudy) {
        fields.append(caseStudy->title);
        fields.append(caseStudy->text);
    }
    if (acceptedTextAnswers) {
        for (const QString &t : *acceptedTextAnswers)
            fields.append(t);
    }
    NormalizedFields normalized = SearchText::normalizeFields(fields, 2);
    // Drops spare capacity, as the result may be kept as long as the question.
    normalized.text.squeeze();
    return normalized;
}

} // namespace lumora
