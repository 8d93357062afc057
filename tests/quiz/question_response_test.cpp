/*
 * Pins the JSON form in which a QuestionResponse is stored, what decode accepts and refuses, and
 * what isEmpty treats as no answer. Choice, text and order responses are each written with a
 * "kind" tag, and encode and decode must round-trip. decode reports bad input by throwing
 * QuizFormatError, whose kind separates malformed or unknown input (format) from missing or
 * mistyped values (type).
 */
#include "features/quiz/domain/question_response.h"
#include "features/quiz/domain/quiz_format_error.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;

// Choice ids are written sorted (b, a becomes a, b), while order ids keep their sequence. The
// "none" key appears only when true, and text is stored untrimmed.
TEST(QuestionResponseJson, WritesTheStoredForm) {
    const struct {
        QuestionResponse response;
        QString json;
    } cases[] = {
        {ChoiceResponse{false, {u"b"_s, u"a"_s}}, uR"({"kind":"choice","ids":["a","b"]})"_s},
        {ChoiceResponse{true, {}}, uR"({"kind":"choice","ids":[],"none":true})"_s},
        {TextResponse{u"  § 1295 ABGB "_s}, uR"({"kind":"text","text":"  § 1295 ABGB "})"_s},
        {OrderResponse{{u"c"_s, u"a"_s, u"b"_s}}, uR"({"kind":"order","ids":["c","a","b"]})"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.response.encode(), c.json);
        // Decoding the expected JSON must give back the same response, so each row also checks the
        // round trip.
        EXPECT_EQ(QuestionResponse::decode(c.json), c.response) << c.json.toStdString();
    }
}

TEST(QuestionResponseJson, ReadsLeniently) {
    // Duplicate ids collapse to one, and a non-boolean "none" (here 1) is read as false rather
    // than refused.
    const auto choice = QuestionResponse::decode(uR"({"kind":"choice","ids":["a","a"],"none":1})"_s);
    ASSERT_TRUE(choice);
    EXPECT_EQ(*choice, QuestionResponse(ChoiceResponse{false, {u"a"_s}}));
    // A missing stored value decodes to an empty optional, not an error.
    EXPECT_FALSE(QuestionResponse::decode(std::nullopt));
}

TEST(QuestionResponseJson, RefusesUnknownKindsAndMissingValues) {
    // An absent kind is reported as the text null. Missing or mistyped ids or text, or a top level
    // that is not an object, is a type error, and truncated JSON is a format error. Messages are
    // compared only where a row gives one.
    const struct {
        QString json;
        QuizFormatError::Kind kind;
        QString message;
    } cases[] = {
        {uR"({"kind":"draw","ids":[]})"_s, QuizFormatError::Kind::format, u"Unbekannte Antwortart draw"_s},
        {uR"({"ids":["a"]})"_s, QuizFormatError::Kind::format, u"Unbekannte Antwortart null"_s},
        {uR"({"kind":"choice"})"_s, QuizFormatError::Kind::type, {}},
        {uR"({"kind":"order","ids":"a"})"_s, QuizFormatError::Kind::type, {}},
        {uR"({"kind":"order","ids":[1]})"_s, QuizFormatError::Kind::type, {}},
        {uR"({"kind":"text"})"_s, QuizFormatError::Kind::type, {}},
        {uR"({"kind":"text","text":7})"_s, QuizFormatError::Kind::type, {}},
        {uR"("text")"_s, QuizFormatError::Kind::type, {}},
        {uR"({"kind":)"_s, QuizFormatError::Kind::format, {}},
    };
    for (const auto &c : cases) {
        try {
            QuestionResponse::decode(c.json);
            // Reached only when decode returned instead of throwing.
            ADD_FAILURE() << "read " << c.json.toStdString();
        } catch (const QuizFormatError &e) {
            EXPECT_EQ(e.kind(), c.kind) << c.json.toStdString();
            if (!c.message.isEmpty()) {
                EXPECT_EQ(e.message(), c.message);
            }
        }
    }
}

TEST(QuestionResponse, Emptiness) {
    // A default choice response with no ids and none unset is empty, while one with none set
    // counts as an answer though it names no ids.
    EXPECT_TRUE(QuestionResponse(ChoiceResponse{}).isEmpty());
    EXPECT_FALSE(QuestionResponse(ChoiceResponse{true, {}}).isEmpty());
    EXPECT_FALSE(QuestionResponse(ChoiceResponse{false, {u"a"_s}}).isEmpty());
    // Text made only of whitespace counts as empty, but padded text with any other character does
    // not.
    EXPECT_TRUE(QuestionResponse(TextResponse{u" \t\n "_s}).isEmpty());
    EXPECT_FALSE(QuestionResponse(TextResponse{u" x "_s}).isEmpty());
    EXPECT_TRUE(QuestionResponse(OrderResponse{}).isEmpty());
}

} // namespace
} // namespace lumora
