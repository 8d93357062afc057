/*
 * Grades one response by dispatching on the question type to a choice, text or ordering grader,
 * each filling only its own Grade counters. An absent or empty response is skipped before
 * dispatch, and a response kind that does not fit the type throws std::invalid_argument. Short
 * answers are compared after lowercasing, umlaut and ß folding, punctuation-to-blank and one
 * optional leading article. Paragraph answers instead drop all white space, section signs, dots,
 * commas and an optional suffix.
 */
#include "features/quiz/domain/grader.h"

#include <QSet>

#include <array>
#include <stdexcept>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

bool isChoiceType(QuestionType type) {
    return type == QuestionType::singleChoice || type == QuestionType::multipleChoice || type == QuestionType::yesNo;
}

bool isTextType(QuestionType type) {
    return type == QuestionType::paragraphInput || type == QuestionType::shortText || type == QuestionType::gapText;
}

// Chosen ids the question does not offer are ignored, counting neither as hit nor extra. Example:
// correct {a, b}, chosen {a, c, x} with x not offered gives hits 1, extra 1, missed 1.
Grade gradeChoice(const Question &question, const ChoiceResponse &response) {
    const QStringList correctList = question.correctAnswerIds.value_or(QStringList());
    const QSet<QString> correct(correctList.cbegin(), correctList.cend());
    QSet<QString> offered;
    for (const Answer &a : question.answers)
        offered.insert(a.id);

    Grade g;
    int chosenCount = 0;
    for (const QString &id : response.ids) {
        if (!offered.contains(id))
            continue;
        ++chosenCount;
        if (correct.contains(id))
            ++g.hits;
    }
    g.extra = chosenCount - g.hits;
    g.missed = int(correct.size()) - g.hits;

    // With no correct option, only a question that allows none correct and a response stating none
    // can be right.
    const bool noneRuleMet = !correct.isEmpty() || (question.noneCorrect() && response.none);
    // Partial exists only for multiple choice with at least one hit; single choice and yes/no are
    // correct or wrong.
    if (g.extra == 0 && g.missed == 0 && noneRuleMet)
        g.outcome = Outcome::correct;
    else if (question.type == QuestionType::multipleChoice && g.hits >= 1)
        g.outcome = Outcome::partial;
    else
        g.outcome = Outcome::wrong;
    return g;
}

// Strips at most one leading article, checked in list order; the trailing blank keeps words such
// as dieser from matching die.
QString withoutArticle(const QString &normalized) {
    static const std::array<QString, 11> articles{u"der "_s,  u"die "_s,   u"das "_s,   u"den "_s,
                                                  u"dem "_s,  u"des "_s,   u"ein "_s,   u"eine "_s,
                                                  u"einen "_s, u"einem "_s, u"einer "_s};
    for (const QString &article : articles) {
        if (normalized.startsWith(article))
            return normalized.mid(article.size());
    }
    return normalized;
}

Grade gradeText(const Question &question, const TextResponse &response) {
    const bool paragraph = question.type == QuestionType::paragraphInput;
    const auto normalize = [&](const QString &text) {
        return paragraph ? Grader::normalizeParagraph(text, question.inputSuffix) : Grader::normalizeText(text);
    };
    const QString input = normalize(response.text);
    // Only the input loses its article, so input der Hund matches an accepted Hund, but input Hund
    // does not match an accepted der Hund.
    const QString inputWithoutArticle = paragraph ? input : withoutArticle(input);

    if (question.acceptedTextAnswers) {
        for (const QString &accepted : *question.acceptedTextAnswers) {
            const QString normalized = normalize(accepted);
            // Skipping answers that normalize to nothing stops punctuation-only input from
            // matching them.
            if (normalized.isEmpty())
                continue;
            if (normalized == input || normalized == inputWithoutArticle) {
                Grade g{Outcome::correct};
                // The catalog's text as written is kept, not its normalized form.
                g.matchedAnswer = accepted;
                return g;
            }
        }
    }
    return Grade{Outcome::wrong};
}

// Positions are compared up to the shorter list. Example: expected [a, b, c], given [a, c, b]
// gives 1 match of 3, partial.
Grade gradeOrder(const Question &question, const OrderResponse &response) {
    const QStringList expected = question.correctOrder.value_or(QStringList());
    const QStringList &given = response.ids;
    Grade g;
    const qsizetype common = std::min(expected.size(), given.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (expected[i] == given[i])
            ++g.matches;
    }
    g.total = int(expected.size());
    // An empty expected order is never correct, and a longer given list with all expected
    // positions matching is only partial.
    if (g.matches == g.total && expected.size() == given.size() && !expected.isEmpty())
        g.outcome = Outcome::correct;
    else if (g.matches >= 1)
        g.outcome = Outcome::partial;
    else
        g.outcome = Outcome::wrong;
    return g;
}

[[noreturn]] void kindMismatch(const Question &question) {
    throw std::invalid_argument("Antwortart passt nicht zum Fragetyp " + questionTypeName(question.type).toStdString()
                                + " der Frage " + question.id.toStdString());
}

} // namespace

// Types outside the three groups, or a response of the wrong kind, fall through to kindMismatch.
Grade Grader::grade(const Question &question, const std::optional<QuestionResponse> &response) {
    if (!response || response->isEmpty())
        return Grade::skipped();
    if (isChoiceType(question.type)) {
        if (const auto *choice = response->as<ChoiceResponse>())
            return gradeChoice(question, *choice);
    } else if (isTextType(question.type)) {
        if (const auto *text = response->as<TextResponse>())
            return gradeText(question, *text);
    } else if (question.type == QuestionType::ordering) {
        if (const auto *order = response->as<OrderResponse>())
            return gradeOrder(question, *order);
    }
    kindMismatch(question);
}

QString Grader::normalizeText(const QString &text) {
    QString s = text.toLower().trimmed();
    // Folding after lowercasing covers capitals too: Größe becomes groesse.
    s.replace(u'ä', u"ae"_s).replace(u'ö', u"oe"_s).replace(u'ü', u"ue"_s).replace(u'ß', u"ss"_s);

    static constexpr std::array<char16_t, 22> separators{
        u'.',    u',',    u';',    u':',    u'!',    u'?',    u'(',    u')',    u'[',    u']',    u'\u201E', u'\u201C',
        u'\u0022', u'\u00BB', u'\u00AB', u'\u201A', u'\u2018', u'\u2019', u'-',    u'\u2013', u'\u2014', u'/'};
    // Separators become blanks rather than vanishing, so a-b yields a b, not ab.
    for (QChar &c : s) {
        if (std::find(separators.begin(), separators.end(), c.unicode()) != separators.end())
            c = u' ';
    }
    // simplified() collapses every run of white space into one blank and trims.
    return s.simplified();
}

QString Grader::normalizeParagraph(const QString &text, const std::optional<QString> &suffix) {
    const auto squeeze = [](const QString &value) {
        QString out;
        out.reserve(value.size());
        for (QChar c : value.toLower()) {
            if (!c.isSpace())
                out += c;
        }
        return out;
    };

    QString s = squeeze(text);
    s.remove(u'§');
    if (suffix) {
        const QString cut = squeeze(*suffix);
        // The suffix is cut only when something remains before it, so input consisting of the
        // suffix alone is kept whole.
        if (!cut.isEmpty() && s.endsWith(cut) && s.size() > cut.size())
            s.chop(cut.size());
    }
    // Dots and commas go after the suffix check, so a suffix containing them never matches.
    s.remove(u'.').remove(u',');
    return s;
}

} // namespace lumora
