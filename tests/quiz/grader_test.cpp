/*
 * Tests Grader::grade for every response kind, plus the two normalisers it relies on. Helpers
 * build Questions from the shared test question() and fill in solutions, and each table row
 * records the expected outcome, counters and feedback line. Choice grading counts hits, extra and
 * missed ids; text grading matches normalised input against accepted wordings; ordering counts
 * positions that agree from the start. Empty responses grade as skipped, and a response of the
 * wrong kind throws.
 */
#include "features/quiz/domain/grader.h"

#include "quiz_test_questions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::question;

// correct is optional so that "no solution" (nullopt) stays distinct from "no option is correct"
// (an empty list). The two grade differently.
Question choiceQuestion(QuestionType type, std::optional<QStringList> correct,
                        const QStringList &options = {u"a"_s, u"b"_s, u"c"_s}) {
    Question q = question(u"q"_s, type, options);
    q.correctAnswerIds = std::move(correct);
    return q;
}

// Every text question gets the prefix "§". suffix matters only for paragraph questions.
Question textQuestion(QuestionType type, QStringList accepted, std::optional<QString> suffix = std::nullopt) {
    Question q = question(u"q"_s, type);
    q.acceptedTextAnswers = std::move(accepted);
    q.inputSuffix = std::move(suffix);
    q.inputPrefix = u"§"_s;
    return q;
}

// ChoiceResponse takes the none flag before the ids, so chosen reorders its arguments to match.
QuestionResponse chosen(QSet<QString> ids, bool none = false) {
    return ChoiceResponse{none, std::move(ids)};
}

struct ChoiceCase {
    const char *name;
    Question question;
    QuestionResponse response;
    Outcome outcome;
    int hits, extra, missed;
    QString line;
};

// Trace of mcOneOfTwoAndOneWrong: the solution is {a, c} and the chosen set is {a, b}. That gives
// 1 hit (a), 1 extra (b) and 1 missed (c), so the outcome is partial. The feedback line reports
// hits out of hits plus missed, then the extra count.
TEST(GraderChoice, SetsOfChosenAndCorrectOptions) {
    const Question mc = choiceQuestion(QuestionType::multipleChoice, QStringList{u"a"_s, u"c"_s});
    const Question sc = choiceQuestion(QuestionType::singleChoice, QStringList{u"a"_s});
    const Question yn = choiceQuestion(QuestionType::yesNo, QStringList{u"yes"_s}, {u"yes"_s, u"no"_s});
    const Question noneMc = choiceQuestion(QuestionType::multipleChoice, QStringList{});
    const Question scWithoutSolution = choiceQuestion(QuestionType::singleChoice, std::nullopt);
    const Question scEmptySolution = choiceQuestion(QuestionType::singleChoice, QStringList{});

    // Single choice and yes/no are never partial: a right choice plus a wrong one is wrong, though
    // hits still counts 1. An id that is not among the options counts neither as hit nor as extra.
    // A missing solution is never correct, and for single choice an empty solution with the none
    // flag is still wrong.
    const ChoiceCase cases[] = {
        {"mcOneOfTwo", mc, chosen({u"a"_s}), Outcome::partial, 1, 0, 1,
         u"Teilweise richtig: 1 von 2 richtigen gewählt"_s},
        {"mcOneOfTwoAndOneWrong", mc, chosen({u"a"_s, u"b"_s}), Outcome::partial, 1, 1, 1,
         u"Teilweise richtig: 1 von 2 richtigen gewählt, 1 falsche gewählt"_s},
        {"mcOnlyWrong", mc, chosen({u"b"_s}), Outcome::wrong, 0, 1, 2, u"Falsch"_s},
        {"mcAllCorrect", mc, chosen({u"a"_s, u"c"_s}), Outcome::correct, 2, 0, 0, u"Richtig"_s},
        {"mcAllCorrectPlusWrong", mc, chosen({u"a"_s, u"b"_s, u"c"_s}), Outcome::partial, 2, 1, 0,
         u"Teilweise richtig: 2 von 2 richtigen gewählt, 1 falsche gewählt"_s},
        {"mcNoneChosenWhenSomeAreCorrect", mc, chosen({}, true), Outcome::wrong, 0, 0, 2, u"Falsch"_s},
        {"scWrongIsNeverPartial", sc, chosen({u"b"_s}), Outcome::wrong, 0, 1, 1, u"Falsch"_s},
        {"scRightPlusWrongIsWrong", sc, chosen({u"a"_s, u"b"_s}), Outcome::wrong, 1, 1, 0, u"Falsch"_s},
        {"unofferedIdIgnored", sc, chosen({u"a"_s, u"x"_s}), Outcome::correct, 1, 0, 0, u"Richtig"_s},
        {"yesNoBothIsWrong", yn, chosen({u"yes"_s, u"no"_s}), Outcome::wrong, 1, 1, 0, u"Falsch"_s},
        {"yesNoRight", yn, chosen({u"yes"_s}), Outcome::correct, 1, 0, 0, u"Richtig"_s},
        {"noneCorrectChosenAsNone", noneMc, chosen({}, true), Outcome::correct, 0, 0, 0, u"Richtig"_s},
        {"noneCorrectButIdChosenToo", noneMc, chosen({u"a"_s}, true), Outcome::wrong, 0, 1, 0, u"Falsch"_s},
        {"noneCorrectButIdAlone", noneMc, chosen({u"a"_s}), Outcome::wrong, 0, 1, 0, u"Falsch"_s},
        {"scWithoutSolutionNeverCorrect", scWithoutSolution, chosen({u"a"_s}), Outcome::wrong, 0, 1, 0,
         u"Falsch"_s},
        {"scWithoutSolutionNoneFlag", scWithoutSolution, chosen({}, true), Outcome::wrong, 0, 0, 0, u"Falsch"_s},
        {"scEmptySolutionNoneFlag", scEmptySolution, chosen({}, true), Outcome::wrong, 0, 0, 0, u"Falsch"_s},
    };
    for (const ChoiceCase &c : cases) {
        SCOPED_TRACE(c.name);
        // describe takes the question type because partial feedback wording differs between choice
        // and ordering.
        const Grade g = Grader::grade(c.question, c.response);
        EXPECT_EQ(g.outcome, c.outcome);
        EXPECT_EQ(g.hits, c.hits);
        EXPECT_EQ(g.extra, c.extra);
        EXPECT_EQ(g.missed, c.missed);
        EXPECT_EQ(g.describe(c.question.type), c.line);
    }
}

// Articles are dropped from the input only: accepted "der Besitz" does not match "Besitz". Only
// one leading article is dropped, and only as a whole word ("Derbe" keeps its letters). An
// accepted wording that normalises to blank, such as "...", is skipped. The first remaining match
// is returned in its original spelling. Paragraph questions drop no article.
TEST(GraderText, AcceptedWordingsAfterNormalisation) {
    const struct {
        const char *name;
        Question question;
        QString input;
        std::optional<QString> matched;
    } cases[] = {
        {"articleAndPunctuationDropped", textQuestion(QuestionType::shortText, {u"Hypothek"_s}), u"Die Hypothek!"_s,
         u"Hypothek"_s},
        {"acceptedKeepsItsArticle", textQuestion(QuestionType::shortText, {u"der Besitz"_s}), u"Besitz"_s,
         std::nullopt},
        {"onlyOneArticleRemoved", textQuestion(QuestionType::gapText, {u"Besitz"_s}), u"der der Besitz"_s,
         std::nullopt},
        {"articleMustBeAWord", textQuestion(QuestionType::gapText, {u"rbe"_s}), u"Derbe"_s, std::nullopt},
        {"umlautsSpelledOut", textQuestion(QuestionType::gapText, {u"Übergabe"_s}), u"  uebergabe "_s,
         u"Übergabe"_s},
        {"dashAsBlank", textQuestion(QuestionType::shortText, {u"A-B"_s}), u"a   b"_s, u"A-B"_s},
        {"firstMatchWins", textQuestion(QuestionType::shortText, {u"..."_s, u"Pfand"_s, u"pfand."_s}), u"PFAND"_s,
         u"Pfand"_s},
        {"blankAcceptedSkipped", textQuestion(QuestionType::shortText, {u"?!"_s}), u"..."_s, std::nullopt},
        {"noAcceptedAnswers", question(u"q"_s, QuestionType::shortText), u"Pfand"_s, std::nullopt},
        {"paragraphWithSuffix", textQuestion(QuestionType::paragraphInput, {u"§ 1295 ABGB"_s}, u"ABGB"_s),
         u"§ 1295 ABGB"_s, u"§ 1295 ABGB"_s},
        {"paragraphSuffixLowerCase", textQuestion(QuestionType::paragraphInput, {u"§ 1295 ABGB"_s}, u"ABGB"_s),
         u"1295 abgb"_s, u"§ 1295 ABGB"_s},
        {"paragraphWithoutSuffix", textQuestion(QuestionType::paragraphInput, {u"§ 1295 ABGB"_s}, u"ABGB"_s),
         u"1295"_s, u"§ 1295 ABGB"_s},
        {"paragraphSubsections", textQuestion(QuestionType::paragraphInput, {u"§ 1295 Abs. 2"_s}), u"1295 abs 2"_s,
         u"§ 1295 Abs. 2"_s},
        {"paragraphOtherNumber", textQuestion(QuestionType::paragraphInput, {u"§ 1295 ABGB"_s}, u"ABGB"_s),
         u"§ 1296 ABGB"_s, std::nullopt},
        {"paragraphOnlySuffixIsNotCut", textQuestion(QuestionType::paragraphInput, {u"ABGB"_s}, u"ABGB"_s),
         u"abgb"_s, u"ABGB"_s},
        {"paragraphKeepsArticle", textQuestion(QuestionType::paragraphInput, {u"1295"_s}), u"der 1295"_s,
         std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Grade g = Grader::grade(c.question, QuestionResponse(TextResponse{c.input}));
        // Text grading is all or nothing: correct exactly when some wording matched.
        EXPECT_EQ(g.outcome, c.matched ? Outcome::correct : Outcome::wrong);
        EXPECT_EQ(g.matchedAnswer, c.matched);
        // Text grading leaves every counter at zero, and a single sum checks all five at once.
        EXPECT_EQ(g.hits + g.extra + g.missed + g.matches + g.total, 0);
    }
}

// Matches count positions that agree with correctOrder from the start. "a,c,b" matches only a,
// giving partial 1. "c,a,b" matches nothing, so it is wrong. A short list "a,b" scores 2 of 3. An
// extra trailing item keeps a full match at partial. total stays at 3, the length of correctOrder.
TEST(GraderOrder, PositionsFromTheStart) {
    Question q = question(u"q"_s, QuestionType::ordering, {u"a"_s, u"b"_s, u"c"_s});
    q.correctOrder = QStringList{u"a"_s, u"b"_s, u"c"_s};
    const struct {
        QStringList given;
        Outcome outcome;
        int matches;
        QString line;
    } cases[] = {
        {{u"a"_s, u"c"_s, u"b"_s}, Outcome::partial, 1, u"Teilweise richtig: 1 von 3 Bausteinen an der richtigen Stelle"_s},
        {{u"c"_s, u"a"_s, u"b"_s}, Outcome::wrong, 0, u"Falsch"_s},
        {{u"a"_s, u"b"_s, u"c"_s}, Outcome::correct, 3, u"Richtig"_s},
        {{u"a"_s, u"b"_s}, Outcome::partial, 2, u"Teilweise richtig: 2 von 3 Bausteinen an der richtigen Stelle"_s},
        {{u"a"_s, u"b"_s, u"c"_s, u"a"_s}, Outcome::partial, 3,
         u"Teilweise richtig: 3 von 3 Bausteinen an der richtigen Stelle"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.given.join(u',').toStdString());
        const Grade g = Grader::grade(q, QuestionResponse(OrderResponse{c.given}));
        EXPECT_EQ(g.outcome, c.outcome);
        EXPECT_EQ(g.matches, c.matches);
        EXPECT_EQ(g.total, 3);
        EXPECT_EQ(g.describe(QuestionType::ordering), c.line);
    }

    // Without a correct order even a one-item answer grades wrong.
    q.correctOrder.reset();
    EXPECT_EQ(Grader::grade(q, QuestionResponse(OrderResponse{{u"a"_s}})).outcome, Outcome::wrong);
}

// Skipped covers a missing response, an empty choice with the none flag unset, whitespace-only
// text and an empty order.
TEST(GraderSkipped, NoOrEmptyResponse) {
    const Question sc = choiceQuestion(QuestionType::singleChoice, QStringList{u"a"_s});
    const Question text = textQuestion(QuestionType::shortText, {u"Pfand"_s});
    const Question order = question(u"q"_s, QuestionType::ordering, {u"a"_s});
    EXPECT_EQ(Grader::grade(sc, std::nullopt), Grade::skipped());
    EXPECT_EQ(Grader::grade(sc, QuestionResponse(ChoiceResponse{})), Grade::skipped());
    EXPECT_EQ(Grader::grade(text, QuestionResponse(TextResponse{u"   "_s})), Grade::skipped());
    EXPECT_EQ(Grader::grade(order, QuestionResponse(OrderResponse{})), Grade::skipped());
    EXPECT_EQ(Grade::skipped().describe(QuestionType::shortText), u"Nicht beantwortet"_s);
    EXPECT_EQ(Grade::revealed().describe(QuestionType::ordering), u"Lösung angesehen"_s);
}

// A response whose kind does not fit the question type throws std::invalid_argument instead of
// grading wrong.
TEST(GraderMismatch, ResponseOfAnotherKindIsAnError) {
    const Question sc = choiceQuestion(QuestionType::singleChoice, QStringList{u"a"_s});
    const Question text = textQuestion(QuestionType::gapText, {u"Pfand"_s});
    EXPECT_THROW(Grader::grade(sc, QuestionResponse(TextResponse{u"a"_s})), std::invalid_argument);
    EXPECT_THROW(Grader::grade(text, QuestionResponse(OrderResponse{{u"a"_s}})), std::invalid_argument);
}

// normalizeText lowercases, spells out umlauts and ß, turns quotes, brackets, slashes, dashes and
// punctuation into blanks, keeps §, and collapses and trims whitespace. For example, "A-B" becomes
// "a b".
TEST(GraderNormalise, TextAndParagraphForms) {
    const struct {
        QString input;
        QString text;
    } texts[] = {
        {u"Übergabe"_s, u"uebergabe"_s},
        {u"uebergabe"_s, u"uebergabe"_s},
        {u"A-B"_s, u"a b"_s},
        {u"  STRASSE, Maß; Größe  "_s, u"strasse mass groesse"_s},
        {u"„Treu und Glauben“ (§ 914)"_s, u"treu und glauben § 914"_s},
        {u"»a« ‚b‘ ’c\" [d]/e–f—g?!:"_s, u"a b c d e f g"_s},
        {u"a\t\n  b"_s, u"a b"_s},
    };
    for (const auto &c : texts)
        EXPECT_EQ(Grader::normalizeText(c.input), c.text) << c.input.toStdString();

    // normalizeParagraph drops §, blanks and punctuation and lowercases. It cuts the normalised
    // suffix once, so "A B G B" still cuts "abgb", and "1295 ABGB ABGB" keeps one "abgb". It never
    // cuts when the suffix is the whole text, blank or absent.
    const struct {
        QString input;
        std::optional<QString> suffix;
        QString paragraph;
    } paragraphs[] = {
        {u"§ 1295 ABGB"_s, u"ABGB"_s, u"1295"_s},
        {u"1295 abgb"_s, u"A B G B"_s, u"1295"_s},
        {u"§§ 1295, 1296 ABGB"_s, std::nullopt, u"12951296abgb"_s},
        {u"Art. 7 B-VG"_s, u"B-VG"_s, u"art7"_s},
        {u"1295 ABGB"_s, u"  "_s, u"1295abgb"_s},
        {u"ABGB"_s, u"ABGB"_s, u"abgb"_s},
        {u"1295 ABGB ABGB"_s, u"ABGB"_s, u"1295abgb"_s},
    };
    for (const auto &c : paragraphs)
        EXPECT_EQ(Grader::normalizeParagraph(c.input, c.suffix), c.paragraph) << c.input.toStdString();
}

} // namespace
} // namespace lumora
