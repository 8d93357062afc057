/*
 * Builds catalog JSON for the catalog tests and parses it through the same byte entry point that
 * real catalog files use. Documents are ordered_json, so keys keep insertion order and dump output
 * is stable; tests that search the dumped text for exact key sequences depend on that order.
 * smallCatalogJson composes three questionJson objects with matching areas, topic counts, one case
 * study and two sources.
 */
#include "catalog_fixture.h"

#include <gtest/gtest.h>

namespace lumora::test {

using nlohmann::ordered_json;

ordered_json questionJson(const std::string &id, const std::string &areaId, const std::string &type) {
    // Answer a carries markup so tests can check plain-text extraction, and solutionHash is
    // derived from the id, so ZPO-001 gets h-ZPO-001.
    return ordered_json{
        {"source", {{"file", "zpo.json"}, {"pointer", "/questions/0"}}},
        {"id", id},
        {"areaId", areaId},
        {"sectionId", "Jurisdiction"},
        {"topicId", "competence"},
        {"topic", "Zuständigkeit"},
        {"difficulty", "medium"},
        {"type", type},
        {"prompt", "Welches Gericht ist sachlich zuständig?"},
        {"answers", ordered_json::array({{{"id", "a"}, {"text", "Das <b>Bezirksgericht</b>"}},
                                         {{"id", "b"}, {"text", "Das Landesgericht"}}})},
        {"correctAnswerIds", ordered_json::array({"a"})},
        {"explanation", "Nach § 49 JN entscheidet das Bezirksgericht."},
        {"status", "playable"},
        {"solutionHash", "h-" + id},
        {"revision", "1"},
    };
}

ordered_json smallCatalogJson() {
    ordered_json questions = ordered_json::array();
    // Uses the defaults: area CivilProcedure, type singleChoice.
    questions.push_back(questionJson("ZPO-001"));
    questions.push_back(questionJson("ZPO-002", "CivilProcedure", "multipleChoice"));
    ordered_json third = questionJson("VFR-001", "ConstitutionalLaw", "ordering");
    // Without a sectionId the question must resolve to its area's only section, which also has no
    // id.
    third.erase("sectionId");
    third["topicId"] = "organs";
    third["topic"] = "Staatsorgane";
    third["source"]["file"] = "bvg.json";
    third["correctOrder"] = ordered_json::array({"b", "a"});
    // Part 2 of a total of 2, so the part sits at the upper edge of its valid range.
    third["caseStudy"] = {{"id", "CS1"}, {"title", "Prüfungsblock · Fall A"}, {"text", "Ein Sachverhalt."},
                          {"part", 2}, {"total", 2}};
    questions.push_back(third);

    // Topic counts match the questions: competence holds ZPO-001 and ZPO-002, organs holds
    // VFR-001.
    return ordered_json{
        {"format", 1},
        {"questions", questions},
        {"catalogVersion", "abcdef123456"},
        {"importedOn", "2025-03-01"},
        {"legalNotice", "Alle Angaben ohne Gewähr."},
        {"areas",
         ordered_json::array(
             {{{"id", "CivilProcedure"},
               {"label", "Zivilverfahrensrecht"},
               {"sections",
                ordered_json::array({{{"id", "Jurisdiction"},
                                      {"label", "Zuständigkeit"},
                                      {"topics", ordered_json::array({{{"id", "competence"},
                                                                        {"label", "Zuständigkeit"},
                                                                        {"questionCount", 2},
                                                                        {"playableCount", 2}}})}}})}},
              {{"id", "ConstitutionalLaw"},
               {"label", "Verfassungsrecht"},
               {"sections", ordered_json::array({{{"label", "Verfassungsrecht"},
                                                  {"topics", ordered_json::array({{{"id", "organs"},
                                                                                    {"label", "Staatsorgane"},
                                                                                    {"questionCount", 1},
                                                                                    {"playableCount", 1}}})}}})}}})},
        {"exams", ordered_json::array({{{"date", "2024-11-12"}, {"questionCount", 30}}})},
        {"caseStudies", ordered_json::array({{{"id", "CS1"},
                                              {"title", "Prüfungsblock · Fall A"},
                                              {"text", "Ein Sachverhalt."},
                                              {"total", 2},
                                              {"questionIds", ordered_json::array({"ZPO-002", "VFR-001"})}}})},
        {"sources", ordered_json::array({{{"file", "zpo.json"}, {"packageName", "zpo"}, {"questionCount", 2}},
                                          {{"file", "bvg.json"}, {"packageId", "bvg-plus"},
                                           {"packageName", "Verfassung kompakt"}}})},
    };
}

CatalogResult parseJson(const ordered_json &root) {
    // dump without indentation writes compact text with no spaces, which the byte-level edits in
    // the loader tests rely on when searching for strings such as "format":1.
    const std::string text = root.dump();
    return Catalog::parseBytes(QByteArray(text.data(), qsizetype(text.size())));
}

std::shared_ptr<const Catalog> loadOrFail(const ordered_json &root) {
    const CatalogResult result = parseJson(root);
    // EXPECT rather than ASSERT, so the helper still returns and callers assert on the pointer;
    // the error text is read only when the expectation fails.
    EXPECT_TRUE(result.ok()) << result.error().message.toStdString();
    return result.catalog();
}

} // namespace lumora::test
