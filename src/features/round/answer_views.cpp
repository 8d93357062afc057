/*
 * Turns a question and the learner's current answer into plain view records for the round screen.
 * These are answer cards for choice questions, numbered rows for ordering questions, input
 * decoration for typed questions, and one-line summaries of a stored response. Each builder
 * recomputes marks, captions and accessible names from its arguments, so the screen can rebuild
 * its lists after every change. The feedback flag switches cards and rows from showing the
 * selection to showing correctness.
 */
#include "answer_views.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// The fallback keeps an order or response with an id the question lacks renderable instead of
// failing.
QString answerTextOr(const Question &question, const QString &id, const QString &fallback) {
    const Answer *answer = question.answerById(id);
    return answer ? answer->text : fallback;
}

QString plainTextOr(const Question &question, const QString &id, const QString &fallback) {
    const Answer *answer = question.answerById(id);
    return answer ? answer->plainText() : fallback;
}

// Wraps the markup in a throwaway Answer only to reuse its plainText conversion.
QString plain(const QString &markup) { return Answer{QString(), markup}.plainText(); }

// Builds the screen-reader text, e.g. "Antwort B, Berlin, ausgewählt" before feedback and "Antwort
// B, Berlin, Richtig gewählt" after it. The selection is spoken only while no mark is set, because
// the caption then covers it.
QString cardAccessibleName(const AnswerCard &card) {
    QStringList parts;
    if (!card.letter.isEmpty())
        parts << u"Antwort "_s + card.letter;
    parts << plain(card.text);
    if (card.mark == AnswerMark::none)
        parts << (card.selected ? u"ausgewählt"_s : u"nicht ausgewählt"_s);
    if (!card.caption.isEmpty())
        parts << card.caption;
    return parts.join(u", "_s);
}

} // namespace

bool isChoiceType(QuestionType type) {
    return type == QuestionType::singleChoice || type == QuestionType::multipleChoice || type == QuestionType::yesNo;
}

bool isTypedType(QuestionType type) {
    return type == QuestionType::paragraphInput || type == QuestionType::shortText || type == QuestionType::gapText;
}

// With feedback on: correct and chosen, correct and missed, wrong and chosen each get a mark; a
// wrong answer left unchosen is neutral and has no caption.
AnswerMark answerMark(bool feedback, bool correct, bool chosen) {
    if (!feedback)
        return AnswerMark::none;
    if (correct)
        return chosen ? AnswerMark::correctChosen : AnswerMark::correctMissed;
    return chosen ? AnswerMark::wrongChosen : AnswerMark::neutral;
}

QString answerMarkName(AnswerMark mark) {
    switch (mark) {
    case AnswerMark::none: return u"none"_s;
    case AnswerMark::correctChosen: return u"correctChosen"_s;
    case AnswerMark::correctMissed: return u"correctMissed"_s;
    case AnswerMark::wrongChosen: return u"wrongChosen"_s;
    case AnswerMark::neutral: return u"neutral"_s;
    }
    return {};
}

QString answerMarkCaption(AnswerMark mark) {
    switch (mark) {
    case AnswerMark::correctChosen: return u"Richtig gewählt"_s;
    case AnswerMark::correctMissed: return u"Richtige Antwort"_s;
    case AnswerMark::wrongChosen: return u"Deine Wahl – falsch"_s;
    case AnswerMark::none:
    case AnswerMark::neutral: break;
    }
    return {};
}

QString noneOptionText() { return u"Keine Antwort ist richtig"_s; }

QList<AnswerCard> answerCards(const Question &question, const QStringList &order, const QSet<QString> &chosen,
                              bool noneChosen, bool feedback) {
    // A question without correct ids marks every card as not correct once feedback is shown.
    const QStringList correct = question.correctAnswerIds.value_or(QStringList{});
    const bool multiple = question.type == QuestionType::multipleChoice;
    // Yes/no cards carry no letter; the others get A, B, C … by their position in order, not by
    // answer id.
    const bool lettered = question.type != QuestionType::yesNo;
    QList<AnswerCard> cards;
    for (qsizetype i = 0; i < order.size(); ++i) {
        AnswerCard card;
        card.id = order.at(i);
        if (lettered)
            card.letter = QString(QChar(u'A' + int(i)));
        card.text = answerTextOr(question, card.id, u"–"_s);
        card.selected = chosen.contains(card.id);
        card.multiple = multiple;
        card.mark = answerMark(feedback, correct.contains(card.id), card.selected);
        card.caption = answerMarkCaption(card.mark);
        card.accessibleName = cardAccessibleName(card);
        cards << card;
    }
    // Multiple choice gets an extra "none is correct" card with an empty id and noneOption set,
    // marked against question.noneCorrect().
    if (multiple) {
        AnswerCard none;
        none.text = noneOptionText();
        none.selected = noneChosen;
        none.multiple = true;
        none.noneOption = true;
        none.mark = answerMark(feedback, question.noneCorrect(), noneChosen);
        none.caption = answerMarkCaption(none.mark);
        none.accessibleName = cardAccessibleName(none);
        cards << none;
    }
    return cards;
}

QList<OrderingRow> orderingRows(const Question &question, const QStringList &order, bool feedback, bool enabled) {
    const QStringList correct = question.correctOrder.value_or(QStringList{});
    QList<OrderingRow> rows;
    for (qsizetype i = 0; i < order.size(); ++i) {
        OrderingRow row;
        row.id = order.at(i);
        row.position = int(i) + 1;
        row.text = answerTextOr(question, row.id, u"–"_s);
        // The id is compared with the entry at the same index of the correct order; indices past
        // the end of that list count as wrong.
        row.atCorrectPosition = i < correct.size() && correct.at(i) == row.id;
        // Moving is offered only when enabled; the first row cannot move up and the last cannot
        // move down.
        row.canMoveUp = enabled && i > 0;
        row.canMoveDown = enabled && i < order.size() - 1;
        row.accessibleName = u"Position "_s + QString::number(row.position) + u": "_s +
                             plainTextOr(question, row.id, u"–"_s);
        if (feedback)
            row.accessibleName += row.atCorrectPosition ? u", richtige Position"_s : u", falsche Position"_s;
        rows << row;
    }
    return rows;
}

// Example: ["a","b","c"] from 0 to 2 takes "a" out, leaving ["b","c"], then inserts it at 2,
// giving ["b","c","a"]. Out-of-range indices or from == to return nullopt, so callers can skip a
// no-op update.
std::optional<QStringList> movedOrder(const QStringList &order, int from, int to) {
    if (from < 0 || from >= order.size() || to < 0 || to >= order.size() || from == to)
        return std::nullopt;
    QStringList out = order;
    const QString id = out.takeAt(from);
    out.insert(to, id);
    return out;
}

TextDecoration textDecoration(const Question &question) {
    const QString caseHint = u"Groß-/Kleinschreibung und Satzzeichen spielen keine Rolle."_s;
    switch (question.type) {
    case QuestionType::paragraphInput:
        return {u"Paragraf"_s, u"z. B. 35 oder 54c"_s,
                question.inputPrefix ? *question.inputPrefix + u' ' : QString(), question.inputSuffix.value_or(QString())};
    case QuestionType::gapText: return {u"Lücke ergänzen"_s, caseHint, {}, {}};
    case QuestionType::shortText: return {u"Deine Antwort"_s, caseHint, {}, {}};
    default: break;
    }
    // Choice and ordering questions get an empty decoration.
    return {};
}

QString describeResponse(const Question &question, const std::optional<QuestionResponse> &response) {
    const QString nothing = u"keine Antwort"_s;
    // With no response at all, or a response of a kind not handled below, the summary is "keine
    // Antwort".
    if (!response)
        return nothing;
    if (const ChoiceResponse *choice = response->as<ChoiceResponse>()) {
        if (choice->ids.isEmpty())
            return choice->none ? noneOptionText() : nothing;
        // The ids are sorted first, so the summary does not depend on set iteration order; an id
        // the question lacks is shown as the id itself.
        QStringList ids(choice->ids.cbegin(), choice->ids.cend());
        ids.sort();
        QStringList texts;
        for (const QString &id : ids)
            texts << plainTextOr(question, id, id);
        return texts.join(u" · "_s);
    }
    if (const TextResponse *text = response->as<TextResponse>())
        return text->text.trimmed().isEmpty() ? nothing : text->text;
    if (const OrderResponse *order = response->as<OrderResponse>()) {
        if (order->ids.isEmpty())
            return nothing;
        QStringList parts;
        for (qsizetype i = 0; i < order->ids.size(); ++i)
            parts << QString::number(i + 1) + u". "_s + plainTextOr(question, order->ids.at(i), order->ids.at(i));
        return parts.join(u"  "_s);
    }
    return nothing;
}

} // namespace lumora
