/*
 * Checks the catalog model that test::loadOrFail builds from fixture JSON: lookups by id, section
 * keys, duplicate ids, packages and their labels, narrowing to one area, the lowercased search
 * text, type and difficulty names, and which source links may be opened. Most tests copy
 * test::smallCatalogJson, change one field, load it and compare, so each expectation rests on that
 * fixture's three questions and its case study.
 */
#include "catalog_fixture.h"

#include "features/catalog/domain/source_url.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;
using nlohmann::ordered_json;

// A question with a sectionId is keyed by that id, and one without falls back to its areaId;
// sectionOf then returns a section with no id whose areaId names the area. Unknown ids give null
// from both questionById and areaById.
TEST(CatalogModel, SectionKeysAndLookups) {
    const auto catalog = test::loadOrFail(test::smallCatalogJson());
    ASSERT_TRUE(catalog);
    const Question &withSection = *catalog->questionById(u"ZPO-001"_s);
    const Question &withoutSection = *catalog->questionById(u"VFR-001"_s);
    EXPECT_EQ(Catalog::sectionKeyOf(withSection), u"Jurisdiction"_s);
    EXPECT_EQ(Catalog::sectionKeyOf(withoutSection), u"ConstitutionalLaw"_s);
    ASSERT_NE(catalog->sectionOf(withoutSection), nullptr);
    EXPECT_FALSE(catalog->sectionOf(withoutSection)->id.has_value());
    EXPECT_EQ(catalog->sectionOf(withoutSection)->areaId, u"ConstitutionalLaw"_s);
    EXPECT_EQ(catalog->areaById(u"CivilProcedure"_s)->questionCount(), 2);
    EXPECT_EQ(catalog->questionById(u"nope"_s), nullptr);
    EXPECT_EQ(catalog->areaById(u"nope"_s), nullptr);
}

// Broken references still load: a sectionId that no section has makes sectionOf return null, and a
// case study that names a missing question keeps the id but stops being complete.
TEST(CatalogModel, DanglingReferencesGiveNullInsteadOfACrash) {
    ordered_json root = test::smallCatalogJson();
    root["questions"][0]["sectionId"] = "Unknown";
    root["caseStudies"][0]["questionIds"].push_back("missing");
    const auto catalog = test::loadOrFail(root);
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->sectionOf(catalog->questions().at(0)), nullptr);
    EXPECT_EQ(catalog->questionById(catalog->caseStudies().at(0).questionIds.last()), nullptr);
    EXPECT_FALSE(catalog->caseStudies().at(0).isComplete());
}

// Both copies of ZPO-001 stay in questions(), so the fixture's 3 plus 1 gives 4. Yet questionById
// and playable() see only the later copy, and isCurrent reports the first as not current.
TEST(CatalogModel, LaterQuestionWithTheSameIdWinsAndOnlyItIsPlayed) {
    ordered_json root = test::smallCatalogJson();
    ordered_json again = test::questionJson("ZPO-001");
    again["prompt"] = "Neue Fassung";
    root["questions"].push_back(again);
    const auto catalog = test::loadOrFail(root);
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->questions().size(), 4);
    EXPECT_EQ(catalog->questionById(u"ZPO-001"_s)->prompt, u"Neue Fassung"_s);
    EXPECT_FALSE(catalog->isCurrent(catalog->questions().at(0)));
    int played = 0;
    for (const Question *q : catalog->playable())
        played += q->id == u"ZPO-001"_s;
    EXPECT_EQ(played, 1);
    EXPECT_EQ(catalog->playable().size(), 3);
}

// Three cases: an explicitly empty correctAnswerIds on multipleChoice means no answer is right.
// The same empty list on singleChoice, or a multipleChoice with the key removed, does not.
TEST(CatalogModel, NoneCorrectOnlyForMultipleChoiceWithAnEmptyList) {
    struct Case {
        const char *type;
        bool withEmptyList;
        bool expected;
    };
    for (const Case c : {Case{"multipleChoice", true, true}, Case{"singleChoice", true, false},
                         Case{"multipleChoice", false, false}}) {
        ordered_json root = test::smallCatalogJson();
        ordered_json q = test::questionJson("X", "CivilProcedure", c.type);
        if (c.withEmptyList)
            q["correctAnswerIds"] = ordered_json::array();
        else
            q.erase("correctAnswerIds");
        // Replacing the whole list puts the new question at index 0.
        root["questions"] = {q};
        const auto catalog = test::loadOrFail(root);
        ASSERT_TRUE(catalog);
        EXPECT_EQ(catalog->questions().at(0).noneCorrect(), c.expected) << c.type;
    }
}

// The archived question in its own source file adds a third package. Its id comes from the file
// name archiv.JSON and its label from that source's packageName.
TEST(CatalogModel, PackagesCountPlayableQuestionsAndSortByAreaThenLabel) {
    ordered_json root = test::smallCatalogJson();
    ordered_json readOnly = test::questionJson("ZPO-900");
    readOnly["source"]["file"] = "archiv.JSON";
    readOnly["status"] = "archived";
    root["questions"].push_back(readOnly);
    root["sources"].push_back({{"file", "archiv.JSON"}, {"packageName", "Archiv alt"}});
    const auto catalog = test::loadOrFail(root);
    ASSERT_TRUE(catalog);

    const QList<QuestionPackage> &packages = catalog->packages();
    ASSERT_EQ(packages.size(), 3);
    // CivilProcedure first; within it "archiv alt" sorts before "grundpaket".
    EXPECT_EQ(packages[0].id, u"archiv"_s);
    // The archived question is that package's only one, and it counts as not playable.
    EXPECT_EQ(packages[0].playableCount, 0);
    EXPECT_EQ(packages[0].label(), u"Archiv alt"_s);
    EXPECT_EQ(packages[1].file, u"zpo.json"_s);
    EXPECT_EQ(packages[1].playableCount, 2);
    EXPECT_EQ(packages[1].label(), u"Grundpaket"_s);
    EXPECT_EQ(packages[2].id, u"bvg-plus"_s);
    EXPECT_EQ(packages[2].label(), u"Verfassung kompakt"_s);
    // packagesOf narrows to one area: ConstitutionalLaw has only bvg-plus.
    EXPECT_EQ(catalog->packagesOf(u"ConstitutionalLaw"_s).size(), 1);
}

// The label is the trimmed packageName. A missing or blank name, or one equal to the id or to the
// file's base name when case is ignored, gives the default Grundpaket instead; e.g. ZP against id
// zp, or zivilprozess against Zivilprozess.JSON.
TEST(CatalogModel, PackageLabel) {
    struct Case {
        std::optional<QString> name;
        QString id;
        QString file;
        QString label;
    };
    const Case cases[] = {
        {u"  Zivilprozess "_s, u"zp"_s, u"Zivilprozess.JSON"_s, u"Grundpaket"_s},
        {u"  zivilprozess  "_s, u"zp"_s, u"Zivilprozess.JSON"_s, u"Grundpaket"_s},
        {u"  Extra Fälle  "_s, u"zp"_s, u"zp.json"_s, u"Extra Fälle"_s},
        {u"ZP"_s, u"zp"_s, u"other.json"_s, u"Grundpaket"_s},
        {std::nullopt, u"zp"_s, u"zp.json"_s, u"Grundpaket"_s},
        {u"   "_s, u"zp"_s, u"zp.json"_s, u"Grundpaket"_s},
    };
    for (const Case &c : cases) {
        QuestionPackage p;
        p.id = c.id;
        p.file = c.file;
        p.packageName = c.name;
        // The stream text names the failing case, with (none) for an absent name.
        EXPECT_EQ(p.label(), c.label) << c.name.value_or(u"(none)"_s).toStdString();
    }
}

// forArea returns a new catalog holding only one area's questions, areas and sections. A case
// study stays in every area it has parts in.
TEST(CatalogModel, ForAreaNarrowsQuestionsAreasAndCaseStudies) {
    const auto catalog = test::loadOrFail(test::smallCatalogJson());
    ASSERT_TRUE(catalog);
    const auto civil = catalog->forArea(u"CivilProcedure"_s);
    const auto constitutional = catalog->forArea(u"ConstitutionalLaw"_s);
    EXPECT_EQ(civil->questions().size(), 2);
    EXPECT_EQ(civil->areas().size(), 1);
    EXPECT_EQ(civil->sections().size(), 1);
    // The case study lists parts of both areas.
    EXPECT_EQ(civil->caseStudies().size(), 1);
    EXPECT_EQ(constitutional->caseStudies().size(), 1);
    EXPECT_EQ(constitutional->questionById(u"ZPO-001"_s), nullptr);
    // Search text carries over unchanged into the narrowed copy.
    EXPECT_EQ(civil->questions().at(0).searchText(), catalog->questions().at(0).searchText());

    // An unknown area gives an empty but valid catalog that still keeps the catalog version and
    // both source entries.
    const auto none = catalog->forArea(u"Nowhere"_s);
    EXPECT_TRUE(none->questions().isEmpty());
    EXPECT_TRUE(none->areas().isEmpty());
    EXPECT_TRUE(none->sections().isEmpty());
    EXPECT_TRUE(none->playable().isEmpty());
    EXPECT_TRUE(none->packages().isEmpty());
    EXPECT_EQ(none->catalogVersion(), u"abcdef123456"_s);
    EXPECT_EQ(none->sources().size(), 2);
}

// The accepted answer Bundesrat and words from the id, options, topic and case study must all
// appear lowercased, with no markup. The text must also contain the sequence space, byte 0x01,
// space.
TEST(CatalogModel, SearchTextCoversOptionsTopicCaseStudyAndAcceptedAnswers) {
    ordered_json root = test::smallCatalogJson();
    root["questions"][2]["acceptedTextAnswers"] = {"Bundesrat"};
    const auto catalog = test::loadOrFail(root);
    ASSERT_TRUE(catalog);
    const QByteArray &text = catalog->questionById(u"VFR-001"_s)->searchText();
    for (const char *word : {"vfr", "staatsorgane", "pruefungsblock", "sachverhalt", "bundesrat", "bezirksgericht"})
        EXPECT_TRUE(text.contains(word)) << word;
    EXPECT_FALSE(text.contains("<b>"));
    EXPECT_TRUE(text.contains(" \x01 "));
}

// Every QuestionType name parses back to its type, and parsing is case sensitive, so SingleChoice
// and Easy are rejected.
TEST(CatalogModel, TypeAndDifficultyNamesLabelsAndInstructions) {
    EXPECT_EQ(questionTypeLabel(QuestionType::yesNo), u"Ja / Nein"_s);
    EXPECT_EQ(questionTypeInstruction(QuestionType::multipleChoice),
              u"Keine, eine, mehrere oder alle Antworten können richtig sein."_s);
    EXPECT_EQ(questionTypeInstruction(QuestionType::ordering), u"Bringe die Bausteine in die richtige Reihenfolge."_s);
    for (QuestionType t : allQuestionTypes)
        EXPECT_EQ(parseQuestionType(questionTypeName(t)), t);
    EXPECT_FALSE(parseQuestionType(u"SingleChoice"_s).has_value());
    EXPECT_EQ(difficultyLabel(Difficulty::hard), u"Schwer"_s);
    EXPECT_EQ(parseDifficulty(u"easy"_s), Difficulty::easy);
    EXPECT_FALSE(parseDifficulty(u"Easy"_s).has_value());
}

TEST(SourceUrl, OnlyHttpAndHttpsWithAHostMayBeOpened) {
    struct Case {
        QString url;
        bool openable;
    };
    const Case cases[] = {
        {u"https://www.ris.bka.gv.at/GeltendeFassung.wxe?Abfrage=Bundesnormen"_s, true},
        {u"HTTP://example.org/x"_s, true},
        {u"javascript:alert(1)"_s, false},
        {u"file:///etc/passwd"_s, false},
        {u"mailto:a@b.at"_s, false},
        {u"https://"_s, false},
        {u"www.ris.bka.gv.at"_s, false},
        {u""_s, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isOpenableSourceUrl(c.url), c.openable) << c.url.toStdString();
}

} // namespace
} // namespace lumora
