/*
 * Tests subject_page, which builds a subject's detail view. packageCard turns a question package
 * into a count line, a label and an optional description. headLayout shifts the header by the top
 * inset. page looks an area up in the catalog and its figures, listing one card per source file
 * and returning nothing for an unknown id.
 */
#include "features/exams/domain/subject_page.h"

#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/question_package.h"
#include "features/progress/data/progress_map.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// Every question goes into zivilrecht, so only the file name decides which package a question
// lands in.
Question question(const QString &id, const QString &file, bool playable = true) {
    Question q;
    q.id = id;
    q.areaId = u"zivilrecht"_s;
    q.sourceFile = file;
    q.playable = playable;
    return q;
}

TEST(SubjectPage, APackageCountsItsPlayableQuestionsInTheRightNumber) {
    struct Case {
        int playable;
        const char16_t *line;
    };
    // Only a count of exactly 1 takes "Frage"; both 0 and 2 take the plural "Fragen".
    for (const Case &c : {Case{1, u"1 Frage"}, Case{0, u"0 Fragen"}, Case{2, u"2 Fragen"}}) {
        QuestionPackage p;
        p.id = u"abgb"_s;
        p.file = u"abgb.json"_s;
        p.playableCount = c.playable;
        EXPECT_EQ(subject_page::packageCard(p).countLine, QString::fromUtf16(c.line));
    }
    QuestionPackage described;
    described.id = u"ugb"_s;
    described.packageName = u"UGB kompakt"_s;
    described.packageDescription = u"Handelsrecht in Fällen"_s;
    EXPECT_EQ(subject_page::packageCard(described).label, u"UGB kompakt"_s);
    EXPECT_EQ(subject_page::packageCard(described).description, u"Handelsrecht in Fällen"_s);
    // A description made only of blanks counts as absent, so the card carries none instead of
    // empty text.
    described.packageDescription = u"  "_s;
    EXPECT_EQ(subject_page::packageCard(described).description, std::nullopt);
}

TEST(SubjectPage, TheHeadRunsUnderTheTopInset) {
    const SubjectHeadLayout inset = subject_page::headLayout(24);
    // The inset is added to the base values: 240 + 24 gives 264 for the picture, and 12 + 24 gives
    // 36 for the back button. The desktop case with inset 0 shows the base values.
    EXPECT_EQ(inset.pictureHeight, 264);
    EXPECT_EQ(inset.backButtonTop, 36);
    EXPECT_EQ(inset.tagTop, 40);
    const SubjectHeadLayout desktop = subject_page::headLayout(0);
    EXPECT_EQ(desktop.pictureHeight, 240);
    EXPECT_EQ(desktop.backButtonTop, 12);
}

TEST(SubjectPage, AKnownAreaListsItsPackagesAndAnUnknownOneIsNotFound) {
    CatalogContent content;
    content.areas = {Area{u"zivilrecht"_s, u"Zivilrecht"_s, {Section{std::nullopt, u"zivilrecht"_s, u"Zivilrecht"_s, {}}}},
                     Area{u"leer"_s, u"Leeres Fach"_s, {}}};
    content.questions = {question(u"a"_s, u"abgb.json"_s), question(u"b"_s, u"abgb.json"_s),
                         question(u"c"_s, u"ugb.json"_s, false)};
    const auto catalog = Catalog::create(std::move(content));
    // Empty progress and no stored choice, so every mastered count is zero.
    const auto figures = subjectFigures(*catalog, ProgressMap{}, Instant::fromUtc(2026, 3, 14, 9, 0, 0, 0), {});

    const auto civil = subject_page::page(*catalog, figures, u"zivilrecht"_s);
    ASSERT_TRUE(civil);
    // The mastered line counts only the two playable questions, not the read-only one.
    EXPECT_EQ(civil->masteredLine, u"0 von 2 Fragen gefestigt"_s);
    ASSERT_EQ(civil->packages.size(), 2);
    EXPECT_EQ(civil->packages.at(0).countLine, u"2 Fragen"_s);
    EXPECT_EQ(civil->packages.at(1).countLine, u"0 Fragen"_s);

    const auto empty = subject_page::page(*catalog, figures, u"leer"_s);
    ASSERT_TRUE(empty);
    // An area with no sections still gets a page, just with no packages; an id missing from the
    // catalog gets none at all.
    EXPECT_TRUE(empty->packages.isEmpty());
    EXPECT_FALSE(subject_page::page(*catalog, figures, u"strafrecht"_s));
}

} // namespace
