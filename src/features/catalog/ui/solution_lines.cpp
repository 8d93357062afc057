/*
 * Turns a question's stored solution into the heading and lines of the reference page, choosing by
 * question type whether correct answer ids, accepted texts or the correct order are written out.
 */
#include "features/catalog/ui/solution_lines.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// Falls back to the raw id when no answer carries it, so a dangling id still shows something.
QString answerText(const Question &q, const QString &id) {
    const Answer *a = q.answerById(id);
    return a ? a->text : id;
}

// The first accepted text becomes the main entry, wrapped in prefix and suffix, and any further
// ones share one extra line joined by " · ". Example: accepted {"1", "I"} with prefix "§ " gives
// "§ 1" and "Ebenfalls akzeptiert: I". No accepted texts adds nothing.
void appendAccepted(const Question &q, const QString &prefix, const QString &suffix, QStringList &entries) {
    const QStringList accepted = q.acceptedTextAnswers.value_or(QStringList{});
    if (accepted.isEmpty())
        return;
    entries << prefix + accepted.first() + suffix;
    if (accepted.size() > 1)
        entries << u"Ebenfalls akzeptiert: "_s + accepted.mid(1).join(u" · "_s);
}

} // namespace

SolutionLines solutionLines(const Question &q) {
    // The heading stays "Lösung" unless a case below sets another.
    SolutionLines out{u"Lösung"_s, {}};
    const QStringList correct = q.correctAnswerIds.value_or(QStringList{});
    switch (q.type) {
    case QuestionType::singleChoice:
    case QuestionType::yesNo:
        for (const QString &id : correct)
            out.entries << answerText(q, id);
        break;
    case QuestionType::multipleChoice:
        // With noneCorrect the heading stays "Lösung" and "Keine Antwort ist richtig" follows any
        // listed ids; otherwise fewer than two ids read singular, two or more plural.
        if (!q.noneCorrect())
            out.heading = correct.size() < 2 ? u"Richtige Antwort"_s : u"Richtige Antworten"_s;
        for (const QString &id : correct)
            out.entries << answerText(q, id);
        if (q.noneCorrect())
            out.entries << u"Keine Antwort ist richtig"_s;
        break;
    case QuestionType::paragraphInput:
        // The prefix defaults to "§" and always gets a trailing space; the suffix gets a leading
        // space only when present.
        appendAccepted(q, q.inputPrefix.value_or(u"§"_s) + u' ',
                       q.inputSuffix ? u" "_s + *q.inputSuffix : QString(), out.entries);
        break;
    case QuestionType::shortText:
    case QuestionType::gapText: appendAccepted(q, {}, {}, out.entries); break;
    case QuestionType::ordering: {
        out.heading = u"Richtige Reihenfolge"_s;
        const QStringList order = q.correctOrder.value_or(QStringList{});
        // Numbered from 1: order {"b", "a"} gives "1. " plus the text of b, then "2. " plus the
        // text of a.
        for (qsizetype i = 0; i < order.size(); ++i)
            out.entries << QString::number(i + 1) + u". "_s + answerText(q, order.at(i));
        break;
    }
    }
    return out;
}

} // namespace lumora
