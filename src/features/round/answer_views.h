#pragma once

#include "features/catalog/domain/question.h"
#include "features/quiz/domain/question_response.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

/// The feedback state of one answer card.
enum class AnswerMark { none, correctChosen, correctMissed, wrongChosen, neutral };

/// Without feedback `none`; with feedback the card's correctness and choice.
AnswerMark answerMark(bool feedback, bool correct, bool chosen);
/// "correctChosen", … for QML.
QString answerMarkName(AnswerMark mark);
/// "Richtig gewählt", "Richtige Antwort", "Deine Wahl – falsch"; empty otherwise.
QString answerMarkCaption(AnswerMark mark);

/// One card of a choice question as the answer list shows it.
struct AnswerCard {
    QString id;
    /// "A", "B", …; empty for yes/no and for the none option.
    QString letter;
    /// The answer text with its inline markup.
    QString text;
    bool selected = false;
    /// Square marker, not part of a mutually exclusive group.
    bool multiple = false;
    bool noneOption = false;
    AnswerMark mark = AnswerMark::none;
    QString caption;
    QString accessibleName;
};

/// "Keine Antwort ist richtig"
QString noneOptionText();

/// The cards of a choice question in the item's answer order, with the
/// none option last for multiple choice.
QList<AnswerCard> answerCards(const Question &question, const QStringList &order, const QSet<QString> &chosen,
                              bool noneChosen, bool feedback);

/// One item of an ordering answer.
struct OrderingRow {
    QString id;
    /// From 1.
    int position = 0;
    QString text;
    bool atCorrectPosition = false;
    bool canMoveUp = false;
    bool canMoveDown = false;
    QString accessibleName;
};

QList<OrderingRow> orderingRows(const Question &question, const QStringList &order, bool feedback, bool enabled);

/// The order with the id at `from` taken out and put in at `to` (counted
/// after taking it out); none when either position is out of range or
/// nothing moves.
std::optional<QStringList> movedOrder(const QStringList &order, int from, int to);

/// The decoration of the one-line text answer by question type.
struct TextDecoration {
    QString label;
    QString hint;
    QString prefix;
    QString suffix;
};

TextDecoration textDecoration(const Question &question);
/// Longer typed answers are cut.
inline constexpr int kTextAnswerMaxLength = 200;

/// One line describing a stored answer ("keine Antwort", the chosen texts, …).
QString describeResponse(const Question &question, const std::optional<QuestionResponse> &response);

bool isChoiceType(QuestionType type);
bool isTypedType(QuestionType type);

} // namespace lumora
