/*
 * Tests subjectFigures, which turns a catalog, a progress map, the current instant and the stored
 * exam id into one figure per area, in catalog order. It also tests the subject_texts helpers,
 * which render those figures as German labels. The fixture builds two areas: one has two sections
 * and three questions, one of them not playable; the other has a single section and no questions.
 * Progress marks two of the questions mastered.
 */
#include "features/exams/domain/subject_figures.h"

#include "features/catalog/domain/catalog.h"
#include "features/progress/data/progress_map.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed instant is passed as now, so comparing it against each progress entry's dueAt gives the
// same result on every run.
const Instant now = Instant::fromUtc(2026, 6, 3, 6, 0, 0, 0, 0);

// Builds a minimal question. playable defaults to true, so only the read-only question has to opt
// out.
Question question(const QString &id, const QString &area, const QString &file, bool playable = true) {
    Question q;
    q.id = id;
    q.areaId = area;
    q.sourceFile = file;
    q.playable = playable;
    return q;
}

// This is the progress the cases count as mastered: several attempts, a correct last outcome, box
// 5 and a due time after now.
QuestionProgress masteredProgress() {
    QuestionProgress p;
    p.attempts = 4;
    p.lastOutcome = Outcome::correct;
    p.box = 5;
    p.dueAt = Instant::fromUtc(2026, 7, 1, 6, 0, 0, 0, 0);
    return p;
}

class SubjectFiguresTest : public testing::Test {
protected:
    SubjectFiguresTest() {
        CatalogContent content;
        Area civil{u"zivilrecht"_s, u"Zivilrecht"_s, {}};
        civil.sections = {Section{u"abgb"_s, u"zivilrecht"_s, u"ABGB"_s, {}}, Section{u"ugb"_s, u"zivilrecht"_s, u"UGB"_s, {}}};
        Area empty{u"leer"_s, u"Leeres Fach"_s, {}};
        // A section with no id in an area that has no questions gives the figure that must read "0
        // von 0".
        empty.sections = {Section{std::nullopt, u"leer"_s, u"Leeres Fach"_s, {}}};
        content.areas = {civil, empty};
        content.questions = {question(u"a"_s, u"zivilrecht"_s, u"zivil.json"_s), question(u"b"_s, u"zivilrecht"_s, u"zivil.json"_s),
                             question(u"gone"_s, u"zivilrecht"_s, u"zivil.json"_s, false)};
        _catalog = Catalog::create(std::move(content));
        _progress.insert(u"a"_s, masteredProgress());
        // "gone" is mastered but not playable. The expected mastered count of 1 shows that it is
        // left out of the mastered count as well as the playable one.
        _progress.insert(u"gone"_s, masteredProgress());
    }

    std::shared_ptr<const Catalog> _catalog;
    ProgressMap _progress;
};

TEST_F(SubjectFiguresTest, CountsPlayableAndMasteredPerAreaInCatalogOrder) {
    const auto figures = subjectFigures(*_catalog, _progress, now, u"zivilrecht"_s);
    ASSERT_EQ(figures.size(), 2);
    EXPECT_EQ(figures[0].areaId, u"zivilrecht"_s);
    EXPECT_EQ(figures[0].playable, 2); // the read-only question counts nowhere
    EXPECT_EQ(figures[0].mastered, 1);
    EXPECT_TRUE(figures[0].chosen);
    // The empty area yields zero counts instead of failing, and progressLine renders them as
    // "mastered von playable gefestigt".
    EXPECT_EQ(figures[1].playable, 0);
    EXPECT_EQ(figures[1].mastered, 0);
    EXPECT_FALSE(figures[1].chosen);
    EXPECT_EQ(subject_texts::progressLine(figures[1]), u"0 von 0 gefestigt"_s);
}

TEST_F(SubjectFiguresTest, AStaleChoiceMarksNothing) {
    // Both an id that no area has and an empty id leave every figure unchosen. The streamed id
    // names the case that failed.
    for (const QString &stored : {u"strafrecht"_s, QString()})
        for (const SubjectFigures &f : subjectFigures(*_catalog, _progress, now, stored))
            EXPECT_FALSE(f.chosen) << stored.toStdString();
}

TEST_F(SubjectFiguresTest, Texts) {
    const auto figures = subjectFigures(*_catalog, _progress, now, u"zivilrecht"_s);
    // tileAccessibleLabel joins the label and the progress line, and adds ", gewählt" only to the
    // chosen figure.
    EXPECT_EQ(subject_texts::tileAccessibleLabel(figures[0]), u"Zivilrecht, 1 von 2 gefestigt, gewählt"_s);
    EXPECT_EQ(subject_texts::tileAccessibleLabel(figures[1]), u"Leeres Fach, 0 von 0 gefestigt"_s);
    // With two section labels the subtitle joins them with " · ". The single-section area falls
    // back to the package count, and the SubjectTexts case below does the same.
    EXPECT_EQ(subject_texts::subtitle(figures[0]), u"ABGB · UGB"_s);
    EXPECT_EQ(subject_texts::subtitle(figures[1]), u"0 Fragenpakete"_s);
    EXPECT_EQ(subject_texts::pickerTitle(false), u"Fach wählen"_s);
    EXPECT_EQ(subject_texts::pickerTitle(true), u"Fach wechseln"_s);
    EXPECT_EQ(subject_texts::switchAccessibleLabel(u"Zivilrecht"_s), u"Fach Zivilrecht. Fach wechseln"_s);
    EXPECT_EQ(subject_texts::chooseAccessibleLabel(u"Zivilrecht"_s), u"Zivilrecht wählen"_s);
}

TEST(SubjectTexts, PackageCounts) {
    // The singular form is used only for exactly 1; zero takes the plural, as the "0 Fragenpakete"
    // subtitle above shows.
    EXPECT_EQ(subject_texts::packageCountText(1), u"1 Fragenpaket"_s);
    EXPECT_EQ(subject_texts::packageCountText(3), u"3 Fragenpakete"_s);
    EXPECT_EQ(subject_texts::packageFactLabel(1), u"Paket"_s);
    EXPECT_EQ(subject_texts::packageFactLabel(2), u"Pakete"_s);
    SubjectFigures one;
    one.packageCount = 1;
    one.playable = 12;
    one.mastered = 3;
    one.sectionLabels = {u"Strafrecht"_s};
    EXPECT_EQ(subject_texts::subtitle(one), u"1 Fragenpaket"_s);
    // factBoxLabel lists the packages, the playable questions and the mastered ones, in that
    // order, separated by commas.
    EXPECT_EQ(subject_texts::factBoxLabel(one), u"1 Fragenpaket, 12 Fragen, 3 gefestigt"_s);
}

} // namespace
