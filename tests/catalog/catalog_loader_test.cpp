/*
 * Runs the catalog parser against small edits of the fixture catalog. Table-driven cases split
 * into hard failures, where the whole load fails with an error kind and German message, and soft
 * faults, where the catalog loads but single questions become read-only with a reason. Each case
 * builds a fresh fixture, edits it as JSON, dumps it, optionally edits the raw bytes, and parses.
 * Further tests cover defaults, the order in which faults are reported, background parsing,
 * malformed UTF-8, and out-of-range or deeply nested input.
 */
#include "catalog_fixture.h"

#include "features/catalog/application/catalog_parser.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;
using nlohmann::ordered_json;
using Kind = CatalogError::Kind;

// One case of the table: a JSON edit, the expected outcome and an optional check of the loaded
// catalog.
struct Mutation {
    const char *name;
    std::function<void(ordered_json &)> edit;
    std::optional<Kind> kind;    // none: the catalog loads
    const char *messagePart;     // a part of the error text, or the exact text for a format error
    // Runs on the dumped text, for faults no JSON value can express, such as stray bytes or a
    // cut-off document.
    std::function<void(std::string &)> editBytes = {};
    std::function<void(const Catalog &)> check = {};
};

ordered_json &firstTopic(ordered_json &root) {
    return root["areas"][0]["sections"][0]["topics"][0];
}

// Lenient and strict fields differ by name: format 1.0 loads but a topic count of 12.0 is a type
// error. An unknown difficulty or a status in another case only degrades the question, while a
// type in another case fails the load.
const Mutation mutations[] = {
    {"format2", [](ordered_json &r) { r["format"] = 2; }, Kind::format, "Nicht unterstütztes Katalogformat: 2"},
    {"formatMissing", [](ordered_json &r) { r.erase("format"); }, Kind::format,
     "Nicht unterstütztes Katalogformat: null"},
    {"formatNull", [](ordered_json &r) { r["format"] = nullptr; }, Kind::format,
     "Nicht unterstütztes Katalogformat: null"},
    {"formatText", [](ordered_json &r) { r["format"] = "1"; }, Kind::format, "Nicht unterstütztes Katalogformat: 1"},
    {"formatOnePointZero", [](ordered_json &r) { r["format"] = 1.0; }, std::nullopt, "", {},
     [](const Catalog &c) { EXPECT_EQ(c.questions().size(), 3); }},
    {"topicCountWithFraction", [](ordered_json &r) { firstTopic(r)["questionCount"] = 12.0; }, Kind::type,
     "areas[0].sections[0].topics[0].questionCount"},
    {"caseStudyTotalWithExponent", [](ordered_json &) {}, Kind::type, "caseStudies[0].total",
     [](std::string &s) {
         // Only the top-level case study has total followed by questionIds; the question's own
         // caseStudy ends its total with a brace.
         const auto at = s.find("\"total\":2,\"questionIds\"");
         // The nine characters replaced are "total":2, so the comma after them stays and the value
         // reads 2e0.
         s.replace(at, 9, "\"total\":2e0");
     }},
    {"difficultyNumber", [](ordered_json &r) { r["questions"][0]["difficulty"] = 2; }, Kind::type,
     "questions[0].difficulty"},
    {"difficultyUnknownName", [](ordered_json &r) { r["questions"][0]["difficulty"] = "extreme"; }, std::nullopt, "",
     {}, [](const Catalog &c) { EXPECT_FALSE(c.questions()[0].difficulty.has_value()); }},
    {"difficultyNull", [](ordered_json &r) { r["questions"][0]["difficulty"] = nullptr; }, std::nullopt, "", {},
     [](const Catalog &c) { EXPECT_FALSE(c.questions()[0].difficulty.has_value()); }},
    {"statusOtherCase", [](ordered_json &r) { r["questions"][0]["status"] = "Playable"; }, std::nullopt, "", {},
     [](const Catalog &c) { EXPECT_FALSE(c.questions()[0].playable); }},
    {"statusTrue", [](ordered_json &r) { r["questions"][0]["status"] = true; }, std::nullopt, "", {},
     [](const Catalog &c) {
         EXPECT_FALSE(c.questions()[0].playable);
         // Status true loads but is not playable, leaving 2 of the 3 questions playable.
         EXPECT_EQ(c.playable().size(), 2);
     }},
    {"examWithoutDate", [](ordered_json &r) { r["exams"][0].erase("date"); }, Kind::type, "exams[0].date"},
    {"typeOtherCase", [](ordered_json &r) { r["questions"][0]["type"] = "SingleChoice"; }, Kind::state,
     "SingleChoice"},
    {"strayByteInString", [](ordered_json &) {}, Kind::format, "UTF-8",
     [](std::string &s) { s.replace(s.find("Bezirksgericht"), 1, "\xFF"); }},
    {"rootIsList", [](ordered_json &r) { r = ordered_json::array({r}); }, Kind::type, "Objekt"},
    {"malformedJson", [](ordered_json &) {}, Kind::format, "JSON", [](std::string &s) { s.pop_back(); }},
    {"answerIdMissing", [](ordered_json &r) { r["questions"][1]["answers"][0].erase("id"); }, Kind::type,
     "questions[1].answers[0].id"},
    {"answersNotAList", [](ordered_json &r) { r["questions"][0]["answers"] = "a"; }, Kind::type,
     "questions[0].answers"},
    {"questionNotAnObject", [](ordered_json &r) { r["questions"][2] = "VFR-001"; }, Kind::type, "questions[2]"},
    {"promptNull", [](ordered_json &r) { r["questions"][0]["prompt"] = nullptr; }, Kind::type,
     "questions[0].prompt"},
    {"sectionIdNumber", [](ordered_json &r) { r["questions"][0]["sectionId"] = 5; }, Kind::type,
     "questions[0].sectionId"},
    {"correctIdNotText", [](ordered_json &r) { r["questions"][0]["correctAnswerIds"] = {1}; }, Kind::type,
     "questions[0].correctAnswerIds[0]"},
    {"caseStudyPartMissing", [](ordered_json &r) { r["questions"][2]["caseStudy"].erase("part"); }, Kind::type,
     "questions[2].caseStudy.part"},
    {"sourceCountAsText", [](ordered_json &r) { r["sources"][0]["questionCount"] = "2"; }, Kind::type,
     "sources[0].questionCount"},
    {"shippedAnyValue", [](ordered_json &r) { r["sources"][0]["shipped"] = ordered_json::array(); }, std::nullopt,
     ""},
    {"legalNoticeMissing", [](ordered_json &r) { r.erase("legalNotice"); }, Kind::type, "legalNotice"},
    {"emptyQuestionList", [](ordered_json &r) { r["questions"] = ordered_json::array(); }, std::nullopt, "", {},
     [](const Catalog &c) { EXPECT_TRUE(c.questions().isEmpty()); }},
};

class CatalogLoaderMutation : public ::testing::TestWithParam<Mutation> {};

TEST_P(CatalogLoaderMutation, YieldsTheExpectedOutcome) {
    const Mutation &m = GetParam();
    ordered_json root = test::smallCatalogJson();
    m.edit(root);
    std::string bytes = root.dump();
    if (m.editBytes)
        m.editBytes(bytes);
    const CatalogResult result = Catalog::parseBytes(QByteArray(bytes.data(), qsizetype(bytes.size())));

    if (!m.kind) {
        ASSERT_TRUE(result.ok()) << result.error().message.toStdString();
        if (m.check)
            m.check(*result.catalog());
        return;
    }
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, *m.kind) << result.error().message.toStdString();
    const QString part = QString::fromUtf8(m.messagePart);
    // Expected texts that begin with the unsupported-format wording must match in full, so the
    // printed value is checked too; all other cases only need the message to contain the part.
    if (*m.kind == Kind::format && part.startsWith(u"Nicht unterstützt"_s))
        EXPECT_EQ(result.error().message, part);
    else
        EXPECT_TRUE(result.error().message.contains(part)) << result.error().message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, CatalogLoaderMutation, ::testing::ValuesIn(mutations),
                         [](const ::testing::TestParamInfo<Mutation> &p) { return std::string(p.param.name); });

TEST(CatalogLoader, ReadsFieldsAndDefaults) {
    ordered_json root = test::smallCatalogJson();
    // An unknown difficulty name is dropped rather than rejected.
    root["questions"][0]["difficulty"] = "extreme";
    root["questions"][1]["status"] = true;
    root["questions"][1]["shuffle"] = true;
    root["questions"][1]["reviewNotes"] = {"Neue Rechtslage prüfen"};
    // An empty list stays present but empty, unlike a missing field.
    root["questions"][1]["correctAnswerIds"] = ordered_json::array();
    const auto catalog = test::loadOrFail(root);
    ASSERT_TRUE(catalog);

    const Question &first = catalog->questions().at(0);
    EXPECT_FALSE(first.difficulty.has_value());
    EXPECT_FALSE(first.shuffle);
    EXPECT_FALSE(first.verifiedReliable);
    EXPECT_TRUE(first.reviewNotes.isEmpty());
    EXPECT_FALSE(first.correctOrder.has_value());
    EXPECT_TRUE(first.playable);
    EXPECT_EQ(first.sourceFile, u"zpo.json"_s);
    // plainText strips the fixture's bold tags from the answer.
    EXPECT_EQ(first.answers.at(0).plainText(), u"Das Bezirksgericht"_s);

    const Question &second = catalog->questions().at(1);
    EXPECT_FALSE(second.playable);
    EXPECT_TRUE(second.shuffle);
    EXPECT_TRUE(second.needsReview());
    ASSERT_TRUE(second.correctAnswerIds.has_value());
    EXPECT_TRUE(second.correctAnswerIds->isEmpty());

    const Question &third = catalog->questions().at(2);
    ASSERT_TRUE(third.caseStudy.has_value());
    EXPECT_EQ(third.caseStudy->part, 2);
    EXPECT_EQ(third.type, QuestionType::ordering);
    EXPECT_EQ(catalog->exams().size(), 1);
    EXPECT_EQ(catalog->catalogVersion(), u"abcdef123456"_s);
    // The constitutional area's section has no id in the fixture, so its key falls back to the
    // area id.
    EXPECT_EQ(catalog->sections().at(1)->key(), u"ConstitutionalLaw"_s);
}

TEST(CatalogLoader, ReportsTheFirstFaultInReadingOrder) {
    ordered_json root = test::smallCatalogJson();
    // Two faults are planted; questions precede catalogVersion in the dumped key order, so the
    // revision fault is the one reported.
    root.erase("catalogVersion");
    root["questions"][1]["revision"] = 3;
    const CatalogResult result = test::parseJson(root);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().message.contains(u"questions[1].revision"_s)) << result.error().message.toStdString();
}

TEST(CatalogLoader, BackgroundParseKeepsTheErrorKind) {
    ordered_json broken = test::smallCatalogJson();
    // An unknown type fails the whole load as a state error, and the kind must survive the trip
    // through the QFuture.
    broken["questions"][0]["type"] = "essay";
    const std::string bytes = broken.dump();
    QFuture<CatalogResult> failing = parseCatalogInBackground(QByteArray(bytes.data(), qsizetype(bytes.size())));
    failing.waitForFinished();
    ASSERT_FALSE(failing.result().ok());
    EXPECT_EQ(failing.result().error().kind, Kind::state);

    const std::string good = test::smallCatalogJson().dump();
    QFuture<CatalogResult> loading = parseCatalogInBackground(QByteArray(good.data(), qsizetype(good.size())));
    loading.waitForFinished();
    ASSERT_TRUE(loading.result().ok());
    EXPECT_EQ(loading.result().catalog()->questions().size(), 3);
}

TEST(CatalogLoader, RejectsOverlongAndSurrogateEncodings) {
    // Each byte sequence replaces the first character of Sachverhalt, and the loader must refuse
    // every one as a format error rather than decode it.
    for (const char *bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
        std::string bytes = test::smallCatalogJson().dump();
        bytes.replace(bytes.find("Sachverhalt"), 1, bad);
        const CatalogResult result = Catalog::parseBytes(QByteArray(bytes.data(), qsizetype(bytes.size())));
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, Kind::format);
    }
}

} // namespace
} // namespace lumora

namespace lumora {
namespace {

TEST(CatalogLoader, NoLibraryErrorLeavesTheLoader) {
    // A number beyond double range anywhere, and a format nested far too deep
    // to print: both are format errors with a short German text.
    std::string huge = test::smallCatalogJson().dump();
    // The ten characters replaced are "format":1, which is written back in front of a number too
    // large for a double.
    huge.replace(huge.find("\"format\":1"), 10, "\"format\":1,\"weight\":1e400");
    std::string deep = test::smallCatalogJson().dump();
    // Each nesting holds 100,000 opening and then 100,000 closing brackets as the format value.
    deep.replace(deep.find("\"format\":1"), 10, "\"format\":" + std::string(100000, '[') + std::string(100000, ']'));
    std::string deepObject = test::smallCatalogJson().dump();
    std::string nested;
    for (int i = 0; i < 30000; ++i)
        nested += "{\"a\":";
    nested += "1" + std::string(30000, '}');
    deepObject.replace(deepObject.find("\"format\":1"), 10, "\"format\":" + nested);

    // The entries refer to the three strings above, which outlive the loop.
    const struct {
        const char *name;
        const std::string &bytes;
        QString start;
    } cases[] = {
        {"1e400", huge, u"Ungültiges JSON im Fragenkatalog: eine Zahl liegt außerhalb"_s},
        {"format 100,000 lists deep", deep, u"Nicht unterstütztes Katalogformat: [[[["_s},
        {"format 30,000 objects deep", deepObject, u"Nicht unterstütztes Katalogformat: {\"a\":{"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CatalogResult result = Catalog::parseBytes(QByteArray(c.bytes.data(), qsizetype(c.bytes.size())));
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, Kind::format);
        EXPECT_TRUE(result.error().message.startsWith(c.start)) << result.error().message.toStdString();
        // Deep values are reported through a short prefix of their text, as the expected starts
        // show.
        EXPECT_LE(result.error().message.size(), 120) << "a bounded excerpt, never the whole value";
    }

    QFuture<CatalogResult> background = parseCatalogInBackground(QByteArray(huge.data(), qsizetype(huge.size())));
    background.waitForFinished();
    ASSERT_FALSE(background.result().ok());
    EXPECT_EQ(background.result().error().kind, Kind::format);
}

// A soft fault: the named questions must load but leave play with a reason containing reasonPart.
struct Unresolved {
    const char *name;
    std::function<void(ordered_json &)> edit;
    QStringList readOnly; // the questions taken out of play
    const char *reasonPart;
};

// Topics resolve within the question's section, so unknownTopic reuses organs from the other area.
// A repeated area or a case study naming an unknown question takes every question it touches out
// of play.
const Unresolved unresolved[] = {
    {"correctIdNotAnOption", [](ordered_json &r) { r["questions"][0]["correctAnswerIds"] = {"z"}; }, {u"ZPO-001"_s},
     "„z“ ist keine der Antwortmöglichkeiten"},
    {"twoCorrectInSingleChoice", [](ordered_json &r) { r["questions"][0]["correctAnswerIds"] = {"a", "b"}; },
     {u"ZPO-001"_s}, "genau eine richtige Antwort"},
    {"choiceWithoutCorrectIds", [](ordered_json &r) { r["questions"][1].erase("correctAnswerIds"); }, {u"ZPO-002"_s},
     "keine richtige Antwort"},
    {"choiceWithoutOptions", [](ordered_json &r) { r["questions"][0]["answers"] = ordered_json::array(); },
     {u"ZPO-001"_s}, "keine Antwortmöglichkeiten"},
    {"duplicateAnswerIds", [](ordered_json &r) { r["questions"][0]["answers"][1]["id"] = "a"; }, {u"ZPO-001"_s},
     "„a“ ist doppelt"},
    {"orderIdNotAnOption", [](ordered_json &r) { r["questions"][2]["correctOrder"] = {"b", "z"}; }, {u"VFR-001"_s},
     "„z“"},
    {"orderMissesAnOption", [](ordered_json &r) { r["questions"][2]["correctOrder"] = {"b"}; }, {u"VFR-001"_s},
     "nicht alle"},
    {"orderRepeatsAnOption", [](ordered_json &r) { r["questions"][2]["correctOrder"] = {"b", "b"}; }, {u"VFR-001"_s},
     "mehrfach"},
    {"textWithoutAcceptedAnswers", [](ordered_json &r) { r["questions"][0]["type"] = "shortText"; }, {u"ZPO-001"_s},
     "keine akzeptierte Antwort"},
    {"textWithOnlyPunctuation",
     [](ordered_json &r) {
         r["questions"][0]["type"] = "gapText";
         // Answers made only of spaces and punctuation count as no accepted answer at all.
         r["questions"][0]["acceptedTextAnswers"] = {" … ", "-"};
     },
     {u"ZPO-001"_s}, "keine akzeptierte Antwort"},
    {"unknownArea", [](ordered_json &r) { r["questions"][0]["areaId"] = "Strafrecht"; }, {u"ZPO-001"_s},
     "Fach „Strafrecht“"},
    {"unknownSection", [](ordered_json &r) { r["questions"][0]["sectionId"] = "Nichtig"; }, {u"ZPO-001"_s},
     "Abschnitt „Nichtig“"},
    {"unknownTopic", [](ordered_json &r) { r["questions"][0]["topicId"] = "organs"; }, {u"ZPO-001"_s},
     "Thema „organs“"},
    {"duplicateAreaIds", [](ordered_json &r) { r["areas"].push_back(r["areas"][0]); },
     {u"ZPO-001"_s, u"ZPO-002"_s}, "mehrfach angelegt"},
    {"caseStudyNamesUnknownQuestion",
     [](ordered_json &r) { r["caseStudies"][0]["questionIds"].push_back("GIBT-ES-NICHT"); },
     {u"ZPO-002"_s, u"VFR-001"_s}, "unbekannte Frage „GIBT-ES-NICHT“"},
    {"unknownCaseStudy", [](ordered_json &r) { r["questions"][2]["caseStudy"]["id"] = "CS9"; }, {u"VFR-001"_s},
     "Fallstudie „CS9“ gibt es"},
    {"partBeyondTotal", [](ordered_json &r) { r["questions"][2]["caseStudy"]["part"] = 3; }, {u"VFR-001"_s},
     "außerhalb der Fallstudie"},
    {"partZero", [](ordered_json &r) { r["questions"][2]["caseStudy"]["part"] = 0; }, {u"VFR-001"_s},
     "außerhalb der Fallstudie"},
};

class CatalogUnresolved : public ::testing::TestWithParam<Unresolved> {};

TEST_P(CatalogUnresolved, TheQuestionStaysReadableButIsNotPlayed) {
    const Unresolved &u = GetParam();
    ordered_json root = test::smallCatalogJson();
    u.edit(root);
    const auto catalog = test::loadOrFail(root);
    ASSERT_TRUE(catalog);
    // Soft faults never remove a question from the list.
    ASSERT_EQ(catalog->questions().size(), 3) << "every question stays in the catalog";
    for (const Question &q : catalog->questions()) {
        SCOPED_TRACE(q.id.toStdString());
        if (u.readOnly.contains(q.id)) {
            EXPECT_FALSE(q.playable);
            ASSERT_TRUE(q.readOnlyReason.has_value());
            // Each reason is a full sentence ending with a period.
            EXPECT_TRUE(q.readOnlyReason->endsWith(u'.')) << q.readOnlyReason->toStdString();
            EXPECT_TRUE(q.readOnlyReason->contains(QString::fromUtf8(u.reasonPart))) << q.readOnlyReason->toStdString();
        } else {
            EXPECT_TRUE(q.playable) << q.readOnlyReason.value_or(QString()).toStdString();
        }
    }
    // For example duplicateAreaIds takes two questions out of play, leaving 3 − 2 = 1 playable.
    EXPECT_EQ(catalog->playable().size(), 3 - u.readOnly.size());
}

INSTANTIATE_TEST_SUITE_P(Table, CatalogUnresolved, ::testing::ValuesIn(unresolved),
                         [](const ::testing::TestParamInfo<Unresolved> &p) { return std::string(p.param.name); });

// The unedited fixture is the baseline that every table case changes in one place.
TEST(CatalogLoader, ASoundCatalogKeepsEveryQuestionPlayable) {
    const auto catalog = test::loadOrFail(test::smallCatalogJson());
    ASSERT_TRUE(catalog);
    for (const Question &q : catalog->questions())
        EXPECT_TRUE(q.playable) << q.id.toStdString() << ": " << q.readOnlyReason.value_or(QString()).toStdString();
}

} // namespace
} // namespace lumora
