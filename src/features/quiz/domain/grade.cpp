/*
 * Builds the feedback line: non-partial outcomes use their plain label, partial ordering counts
 * pieces in place, partial choice counts correct picks against all correct options, adding wrong
 * picks only when any exist.
 */
#include "features/quiz/domain/grade.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

QString Grade::describe(QuestionType type) const {
    if (outcome != Outcome::partial)
        return outcomeLabel(outcome);
    if (type == QuestionType::ordering) {
        return u"Teilweise richtig: "_s + QString::number(matches) + u" von "_s + QString::number(total)
               + u" Bausteinen an der richtigen Stelle"_s;
    }
    QString line = u"Teilweise richtig: "_s + QString::number(hits) + u" von "_s + QString::number(hits + missed)
                   + u" richtigen gewählt"_s;
    if (extra > 0)
        line += u", "_s + QString::number(extra) + u" falsche gewählt"_s;
    return line;
}

} // namespace lumora
