/*
 * Checks the pure view helpers that turn a question and a learner's entry into what the round page
 * draws. These cover the mark and caption of each answer card, the cards with their letters and
 * spoken labels, ordering rows and how a move reshapes their order, the decoration around a typed
 * answer field, and the one-line description of any response. Every test builds its question
 * through choice(), so answer ids a, b and c always carry the texts Erste, Zweite and Dritte. The
 * first text is wrapped in bold markup, which lets the tests check that tags stay out of spoken
 * labels.
 */
#include "answer_views.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a three-answer question of the given type with the given correct ids. Tests set
// correctOrder or the input affixes themselves when the type needs them.
Question choice(QuestionType type, QStringList correct) {
    Question q;
    q.id = u"q"_s;
    q.type = type;
    q.answers = {Answer{u"a"_s, u"<b>Erste</b>"_s}, Answer{u"b"_s, u"Zweite"_s}, Answer{u"c"_s, u"Dritte"_s}};
    q.correctAnswerIds = correct;
    return q;
}

// Reduces cards to their marks' names, so a whole row of marks can be compared in one expectation.
QStringList marks(const QList<AnswerCard> &cards) {
    QStringList out;
    for (const AnswerCard &card : cards)
        out << answerMarkName(card.mark);
    return out;
}

} // namespace

TEST(AnswerMark, FollowsFeedbackCorrectnessAndChoice) {
    // Each row is one combination of the three inputs with its expected mark. Without feedback the
    // mark is none whatever was answered; with feedback, correctness and choice pick one of four
    // marks.
    struct Case { bool feedback, correct, chosen; AnswerMark mark; };
    const Case cases[] = {
        {false, true, true, AnswerMark::none},         {false, false, true, AnswerMark::none},
        {true, true, true, AnswerMark::correctChosen}, {true, true, false, AnswerMark::correctMissed},
        {true, false, true, AnswerMark::wrongChosen},  {true, false, false, AnswerMark::neutral},
    };
    for (const Case &c : cases)
        EXPECT_EQ(answerMark(c.feedback, c.correct, c.chosen), c.mark) << c.feedback << c.correct << c.chosen;
    EXPECT_EQ(answerMarkCaption(AnswerMark::correctChosen), u"Richtig gewählt"_s);
    EXPECT_EQ(answerMarkCaption(AnswerMark::correctMissed), u"Richtige Antwort"_s);
    EXPECT_EQ(answerMarkCaption(AnswerMark::wrongChosen), u"Deine Wahl – falsch"_s);
    // A neutral answer, one that is wrong and not chosen, gets no caption at all.
    EXPECT_EQ(answerMarkCaption(AnswerMark::neutral), QString());
}

TEST(AnswerCards, LettersTextsAndSpokenLabelsInTheItemsOrder) {
    const Question q = choice(QuestionType::singleChoice, {u"b"_s});
    // The display order c, a, x differs from the question's a, b, c, and letters follow the
    // display position: card 0 is A but shows Dritte. The id x is not in the question, yet it
    // still gets a card with a dash as its text. Only a is chosen, and feedback is off.
    const auto cards = answerCards(q, {u"c"_s, u"a"_s, u"x"_s}, {u"a"_s}, false, false);
    ASSERT_EQ(cards.size(), 3) << "no none option outside multiple choice";
    EXPECT_EQ(cards[0].letter, u"A"_s);
    EXPECT_EQ(cards[2].letter, u"C"_s);
    EXPECT_EQ(cards[2].text, u"–"_s) << "an id the question lacks";
    EXPECT_EQ(cards[0].accessibleName, u"Antwort A, Dritte, nicht ausgewählt"_s);
    EXPECT_EQ(cards[1].accessibleName, u"Antwort B, Erste, ausgewählt"_s) << "markup tags are not spoken";
    EXPECT_FALSE(cards[0].multiple);

    // With feedback on and b correct, a was chosen and is wrong, and b was missed. The spoken
    // label then ends with the mark's caption instead of the selection state.
    const auto marked = answerCards(q, {u"a"_s, u"b"_s}, {u"a"_s}, false, true);
    EXPECT_EQ(marked[0].accessibleName, u"Antwort A, Erste, Deine Wahl – falsch"_s);
    EXPECT_EQ(marked[1].accessibleName, u"Antwort B, Zweite, Richtige Antwort"_s);
}

TEST(AnswerCards, YesNoHasNoLetters) {
    // Yes/no questions use the same cards but leave the letter empty on every card.
    const Question q = choice(QuestionType::yesNo, {u"a"_s});
    for (const AnswerCard &card : answerCards(q, {u"a"_s, u"b"_s}, {}, false, false))
        EXPECT_TRUE(card.letter.isEmpty());
}

TEST(AnswerCards, MultipleChoiceWhereNoAnswerIsCorrect) {
    const Question q = choice(QuestionType::multipleChoice, {});
    const QStringList order{u"a"_s, u"b"_s};
    // With no correct id, a multiple choice question gets a third card after the two ordered ones:
    // the none option. The chosen a is wrong, the untouched b is neutral, and the unchosen none
    // option is the correct answer that was missed.
    auto cards = answerCards(q, order, {u"a"_s}, false, true);
    ASSERT_EQ(cards.size(), 3);
    EXPECT_TRUE(cards.last().noneOption);
    EXPECT_TRUE(cards.last().multiple);
    EXPECT_EQ(cards.last().text, u"Keine Antwort ist richtig"_s);
    EXPECT_EQ(marks(cards), (QStringList{u"wrongChosen"_s, u"neutral"_s, u"correctMissed"_s}));
    // Choosing the none option (fourth argument true) with no ids turns it into correctChosen and
    // leaves both real answers neutral.
    cards = answerCards(q, order, {}, true, true);
    EXPECT_EQ(marks(cards), (QStringList{u"neutral"_s, u"neutral"_s, u"correctChosen"_s}));
}

TEST(OrderingRows, PositionsMovesAndFeedback) {
    Question q = choice(QuestionType::ordering, {});
    q.correctOrder = QStringList{u"a"_s, u"b"_s, u"c"_s};
    // The shown order a, c, b is compared against a, b, c, so only the first row sits at its
    // correct position. With both flags true the rows carry moves and a position verdict; the
    // later call with both false is the locked case.
    const auto rows = orderingRows(q, {u"a"_s, u"c"_s, u"b"_s}, true, true);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].atCorrectPosition);
    EXPECT_FALSE(rows[1].atCorrectPosition);
    // The first row cannot move up and the last cannot move down, even while moves are allowed.
    EXPECT_FALSE(rows[0].canMoveUp);
    EXPECT_TRUE(rows[0].canMoveDown);
    EXPECT_FALSE(rows[2].canMoveDown);
    EXPECT_EQ(rows[0].accessibleName, u"Position 1: Erste, richtige Position"_s);
    EXPECT_EQ(rows[1].accessibleName, u"Position 2: Dritte, falsche Position"_s);

    for (const OrderingRow &row : orderingRows(q, {u"a"_s, u"b"_s}, false, false)) {
        EXPECT_FALSE(row.canMoveUp || row.canMoveDown) << "no moves while locked";
        EXPECT_FALSE(row.accessibleName.contains(u"Position,"_s));
    }
}

TEST(OrderingRows, MovedOrder) {
    const QStringList order{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    // movedOrder takes the item at the first index out and inserts it at the second, so moving
    // index 2 to 1 swaps 2 and 3.
    EXPECT_EQ(movedOrder(order, 2, 1), (QStringList{u"1"_s, u"3"_s, u"2"_s, u"4"_s}));
    // Moving 0 to 3: taking 1 out leaves 2, 3, 4, and inserting at index 3 puts 1 at the end.
    EXPECT_EQ(movedOrder(order, 0, 3), (QStringList{u"2"_s, u"3"_s, u"4"_s, u"1"_s})) << "a drop counts after taking out";
    // An index outside 0 to size minus one, or a move onto the same place, yields nullopt rather
    // than an unchanged list.
    EXPECT_EQ(movedOrder(order, 0, -1), std::nullopt);
    EXPECT_EQ(movedOrder(order, 3, 4), std::nullopt);
    EXPECT_EQ(movedOrder(order, 1, 1), std::nullopt);
}

TEST(TextDecoration, ByQuestionType) {
    // Paragraph input has its own label and hint. A set prefix gains a trailing space, while the
    // suffix passes through as is.
    Question q = choice(QuestionType::paragraphInput, {});
    q.inputPrefix = u"§"_s;
    q.inputSuffix = u"ZPO"_s;
    TextDecoration d = textDecoration(q);
    EXPECT_EQ(d.label, u"Paragraf"_s);
    EXPECT_EQ(d.hint, u"z. B. 35 oder 54c"_s);
    EXPECT_EQ(d.prefix, u"§ "_s);
    EXPECT_EQ(d.suffix, u"ZPO"_s);
    // Without a prefix, the decoration's prefix is empty rather than a lone space.
    q.inputPrefix.reset();
    EXPECT_EQ(textDecoration(q).prefix, QString());
    // Switching the type keeps the question's affixes, yet gap text shows no suffix, so the suffix
    // depends on the type as well.
    q.type = QuestionType::gapText;
    d = textDecoration(q);
    EXPECT_EQ(d.label, u"Lücke ergänzen"_s);
    EXPECT_EQ(d.hint, u"Groß-/Kleinschreibung und Satzzeichen spielen keine Rolle."_s);
    EXPECT_EQ(d.suffix, QString());
    q.type = QuestionType::shortText;
    EXPECT_EQ(textDecoration(q).label, u"Deine Antwort"_s);
}

TEST(DescribeResponse, EveryKindOfAnswer) {
    // Every response goes through the same multiple choice question, so only the kind of response
    // decides the wording.
    const Question q = choice(QuestionType::multipleChoice, {u"a"_s});
    struct Case { std::optional<QuestionResponse> response; QString text; };
    // Blank text, an empty order and an empty choice all read as keine Antwort, just like no
    // response at all, while a choice with the none flag reads as the none option. The ids b, a
    // come out as Erste · Zweite rather than in the order given, and the unknown id z is shown
    // raw. Non-blank text keeps its spaces, and an order is numbered with two spaces between its
    // entries.
    const Case cases[] = {
        {std::nullopt, u"keine Antwort"_s},
        {QuestionResponse(TextResponse{u"   "_s}), u"keine Antwort"_s},
        {QuestionResponse(OrderResponse{{}}), u"keine Antwort"_s},
        {QuestionResponse(ChoiceResponse{false, {}}), u"keine Antwort"_s},
        {QuestionResponse(ChoiceResponse{true, {}}), u"Keine Antwort ist richtig"_s},
        {QuestionResponse(ChoiceResponse{false, {u"b"_s, u"a"_s, u"z"_s}}), u"Erste · Zweite · z"_s},
        {QuestionResponse(TextResponse{u" 35a "_s}), u" 35a "_s},
        {QuestionResponse(OrderResponse{{u"c"_s, u"a"_s}}), u"1. Dritte  2. Erste"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(describeResponse(q, c.response), c.text) << c.text.toStdString();
}
