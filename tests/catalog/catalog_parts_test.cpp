/*
 * Tests that CatalogReader::readInParts, which reads the catalog document in parts, yields exactly
 * what CatalogReader::read yields on the whole parsed document, or else gives up. The describe
 * helpers flatten every field the reader fills into one string, so two results compare in full.
 * Generated and hand-made catalogs, awkward strings and odd spacing must read alike by both roads.
 * A set of malformed or unusual shapes must make readInParts return nothing, and
 * Catalog::parseBytes must then reach the same content or error that a direct UTF-8 check and a
 * full parse reach.
 */
#include "catalog_fixture.h"
#include "catalog_generator.h"

#include "features/catalog/domain/catalog_reader.h"
#include "features/catalog/domain/utf8_check.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;

// Absent values print as a dash and present ones in angle brackets, so an absent field and an
// empty one describe differently.
QString opt(const std::optional<QString> &v) { return v ? u"<"_s + *v + u'>' : u"-"_s; }
// Same for lists, whose items are joined by a bar inside the brackets.
QString opt(const std::optional<QStringList> &v) { return v ? u"<"_s + v->join(u'|') + u'>' : u"-"_s; }

// Every field the reader fills, in one line, so two reads compare in full.
QString describe(const Question &q) {
    QStringList answers;
    for (const Answer &a : q.answers)
        answers << a.id + u'=' + a.text;
    // A case study prints as id, title, text, part and total joined by slashes. The multi-string
    // arg overload takes only strings, so part and total are filled in by separate calls; with no
    // case study the field is a dash.
    const QString caseStudy = q.caseStudy ? u"%1/%2/%3/%4/%5"_s.arg(q.caseStudy->id, q.caseStudy->title,
                                                                     q.caseStudy->text)
                                                .arg(q.caseStudy->part)
                                                .arg(q.caseStudy->total)
                                          : u"-"_s;
    // Enums and booleans print as their int values, and the ¦ separator keeps neighbouring fields
    // apart.
    return QStringList{q.id,
                       q.areaId,
                       opt(q.sectionId),
                       q.topicId,
                       q.topic,
                       opt(q.examDate),
                       q.difficulty ? QString::number(int(*q.difficulty)) : u"-"_s,
                       QString::number(int(q.type)),
                       q.prompt,
                       answers.join(u'|'),
                       opt(q.correctAnswerIds),
                       opt(q.correctOrder),
                       opt(q.acceptedTextAnswers),
                       opt(q.inputPrefix),
                       opt(q.inputSuffix),
                       QString::number(q.shuffle),
                       opt(q.explanation),
                       opt(q.citation),
                       opt(q.sourceUrl),
                       opt(q.verifiedOn),
                       QString::number(q.verifiedReliable),
                       opt(q.lastModifiedOn),
                       caseStudy,
                       QString::number(q.playable),
                       opt(q.readOnlyReason),
                       q.reviewNotes.join(u'|'),
                       q.solutionHash,
                       q.revision,
                       q.sourceFile,
                       q.sourcePointer}
        .join(u" ¦ "_s);
}

// First the content-level fields, then areas with their nested sections and topics, including each
// topic's question and playable counts. Exams are compared only by how many there are, then come
// case studies, sources and every question.
QString describe(const CatalogContent &c) {
    QStringList lines{c.catalogVersion, c.importedOn, c.legalNotice};
    for (const Area &a : c.areas) {
        lines << a.id + u'=' + a.label;
        for (const Section &s : a.sections) {
            lines << opt(s.id) + u'=' + s.label;
            for (const Topic &t : s.topics)
                lines << u"%1=%2 %3/%4"_s.arg(t.id, t.label).arg(t.questionCount).arg(t.playableCount);
        }
    }
    lines << QString::number(c.exams.size());
    for (const CaseStudy &cs : c.caseStudies)
        lines << u"%1 %2 %3 %4 %5"_s.arg(cs.id, cs.title, cs.text).arg(cs.total).arg(cs.questionIds.join(u','));
    for (const SourceInfo &s : c.sources)
        lines << s.file + opt(s.packageId) + opt(s.packageName) + opt(s.packageDescription);
    for (const Question &q : c.questions)
        lines << describe(q);
    return lines.join(u'\n');
}

// The whole-document road: parse all the bytes, then CatalogReader::read, expecting content rather
// than an error.
CatalogContent readWhole(const QByteArray &bytes) {
    auto content = CatalogReader::read(nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size()));
    EXPECT_TRUE(std::holds_alternative<CatalogContent>(content));
    return std::get<CatalogContent>(std::move(content));
}

// 1500 generated questions with a fixed seed, and the small fixture printed with indent 2, must
// give equal question counts and identical descriptions by both roads.
TEST(CatalogReadInParts, ReadsWhatTheWholeDocumentReads) {
    // Enough questions for several threads, and the small hand-made catalog.
    const QByteArray generated = CatalogGenerator::generate({.questions = 1500, .seed = 7});
    const QByteArray small = QByteArray::fromStdString(test::smallCatalogJson().dump(2));
    for (const QByteArray &bytes : {generated, small}) {
        const std::optional<CatalogContent> parts = CatalogReader::readInParts(bytes);
        ASSERT_TRUE(parts.has_value());
        const CatalogContent whole = readWhole(bytes);
        ASSERT_EQ(parts->questions.size(), whole.questions.size());
        EXPECT_EQ(describe(*parts), describe(whole));
    }
}

// Texts that a scan for the list's elements could misread, and spacing the
// scan must pass over.
TEST(CatalogReadInParts, ReadsAwkwardTextsAndSpacing) {
    nlohmann::ordered_json root = test::smallCatalogJson();
    // Brackets, braces, quotes and a backslash inside strings must not be taken for list
    // structure.
    root["questions"][0]["prompt"] = "Klammern ]}, \"Anführungen\" und \\ ein Rückstrich: [{";
    root["questions"][1]["explanation"] = "\\\"]";
    root["questions"][2]["topic"] = "Ü\u00df\t\n}";
    // Indent -1 gives a compact dump, 0 puts every element on its own line without indenting, and
    // 4 indents.
    for (const int indent : {-1, 0, 4}) {
        std::string text = root.dump(indent);
        if (indent == 0) {
            // Spaces, tabs and line ends around every comma and bracket of the list.
            const auto at = text.find("\"questions\":");
            // 12 is the length of the token "questions": with its quotes and colon, so the
            // whitespace lands between the colon and the list's opening bracket.
            text.insert(at + 12, " \t\r\n ");
        }
        const QByteArray bytes = QByteArray::fromStdString(text);
        const std::optional<CatalogContent> parts = CatalogReader::readInParts(bytes);
        ASSERT_TRUE(parts.has_value()) << "indent " << indent;
        EXPECT_EQ(describe(*parts), describe(readWhole(bytes))) << "indent " << indent;
    }
}

// One shape: a name for the test and an edit applied to the compact dump of the fixture.
struct GiveUp {
    const char *name;
    std::function<void(std::string &)> edit;
};

// On a miss, ASSERT_NE returns from this void helper and fails the test, so no replace runs at
// npos.
void replaceFirst(std::string &s, const std::string &from, const std::string &to) {
    const auto at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
}

// Shapes the parts reader leaves to the whole-document reader, which then
// gives the same outcome (content or error text) as it always did.
const GiveUp giveUps[] = {
    {"byteOrderMark", [](std::string &s) { s.insert(0, "\xEF\xBB\xBF"); }},
    {"escapedKey", [](std::string &s) { replaceFirst(s, "\"questions\":", "\"q\\u0075estions\":"); }},
    {"secondQuestionList", [](std::string &s) { replaceFirst(s, "{\"format\"", "{\"questions\":[],\"format\""); }},
    {"questionsNotAList", [](std::string &s) { replaceFirst(s, "\"questions\":[", "\"questions\":\"x\",\"y\":["); }},
    {"elementNotAnObject", [](std::string &s) { replaceFirst(s, "\"questions\":[", "\"questions\":[1,"); }},
    {"missingComma", [](std::string &s) { replaceFirst(s, "},{\"source\"", "} {\"source\""); }},
    {"trailingComma", [](std::string &s) { replaceFirst(s, "}],\"catalogVersion\"", "},],\"catalogVersion\""); }},
    {"unbalancedElement", [](std::string &s) { replaceFirst(s, "\"questions\":[{", "\"questions\":[{\"x\":[}"); }},
    {"numberOutOfRange", [](std::string &s) { replaceFirst(s, "\"questions\":[{", "\"questions\":[{\"x\":1e400,"); }},
    {"badElementField", [](std::string &s) { replaceFirst(s, "\"questions\":[{", "\"questions\":[{\"shuffle\":\"ja\","); }},
    {"faultOutsideTheList", [](std::string &s) { replaceFirst(s, "\"catalogVersion\":", "\"catalogVersion\":7,\"x\":"); }},
    {"overlongEncodingInAPrompt", [](std::string &s) { replaceFirst(s, "Welches", "Welch\xC0\xAF" "es"); }},
    {"surrogateInACaseStudy", [](std::string &s) { replaceFirst(s, "Sachverhalt", "Sach\xED\xA0\x80verhalt"); }},
    {"cutSequenceOutsideTheList", [](std::string &s) { replaceFirst(s, "Gewähr", "Gew\xC3"); }},
    {"trailingText", [](std::string &s) { s += " x"; }},
    {"unterminated", [](std::string &s) { s.pop_back(); }},
    {"emptyDocument", [](std::string &s) { s.clear(); }},
};

// Parameterised over giveUps, so each shape runs as its own named test.
class CatalogReadInPartsGivesUp : public testing::TestWithParam<GiveUp> {};

TEST_P(CatalogReadInPartsGivesUp, AndTheWholeReadDecides) {
    // The list stands between other keys, so faults after it stay inside the document.
    std::string text = test::smallCatalogJson().dump();
    // The edit patterns assume the compact dump, with no spaces after colons or commas.
    GetParam().edit(text);
    const QByteArray bytes = QByteArray::fromStdString(text);
    // The parts reader must decline every shape.
    EXPECT_FALSE(CatalogReader::readInParts(bytes).has_value());

    // The ordinary road's outcome, reached without the parts reader.
    CatalogResult expected = CatalogError{CatalogError::Kind::format, {}};
    // The UTF-8 check runs before JSON parsing, so a bad byte sequence yields a format error that
    // carries the text findUtf8Fault returns.
    if (const auto fault = findUtf8Fault(bytes)) {
        expected = CatalogError{CatalogError::Kind::format, *fault};
    } else {
        // A parser exception becomes a placeholder, because only the real message's prefix is
        // checked below.
        try {
            expected = Catalog::fromJson(nlohmann::json::parse(text));
        } catch (const nlohmann::json::exception &) {
            expected = CatalogError{CatalogError::Kind::format, u"(parse)"_s};
        }
    }
    // The road under test: all of parseBytes on the same bytes.
    const CatalogResult actual = Catalog::parseBytes(bytes);
    ASSERT_EQ(actual.ok(), expected.ok());
    // On success every question must describe identically. On failure the message must match
    // exactly, except for parse errors, where only the fixed prefix is checked because the rest
    // comes from the parser.
    if (actual.ok()) {
        ASSERT_EQ(actual.catalog()->questions().size(), expected.catalog()->questions().size());
        for (qsizetype i = 0; i < actual.catalog()->questions().size(); ++i)
            EXPECT_EQ(describe(actual.catalog()->questions()[i]), describe(expected.catalog()->questions()[i]));
    } else if (expected.error().message != u"(parse)"_s) {
        EXPECT_EQ(actual.error().message, expected.error().message);
    } else {
        EXPECT_TRUE(actual.error().message.startsWith(u"Ungültiges JSON im Fragenkatalog"_s))
            << actual.error().message.toStdString();
    }
}

// Test names come from each shape's name, e.g.
// Shapes/CatalogReadInPartsGivesUp.AndTheWholeReadDecides/trailingComma.
INSTANTIATE_TEST_SUITE_P(Shapes, CatalogReadInPartsGivesUp, testing::ValuesIn(giveUps),
                         [](const testing::TestParamInfo<GiveUp> &p) { return std::string(p.param.name); });

} // namespace
} // namespace lumora
