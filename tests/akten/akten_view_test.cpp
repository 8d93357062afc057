/*
 * Builds Akte definitions and progress rows by hand and checks what the akten_view functions
 * derive from them: the detail page with its stage tiles, final round, stamps line and mood, the
 * overview cards, one stage's quiz configuration, and the grid layout. Progress rows are keyed by
 * stage number, with 0 standing for the final round. Each test wraps definitions in an
 * AkteOverview through overviewOf, the element type buildAktenOverview returns.
 */
#include "features/akten/domain/akten_view.h"

#include "features/catalog/domain/catalog.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds each question id from stage number and index, so stage(2, title, 3) yields q2_0, q2_1 and
// q2_2 and no two stages share an id.
AkteStage stage(int number, const QString &title, qsizetype questions) {
    QStringList ids;
    for (qsizetype i = 0; i < questions; ++i)
        ids << u"q%1_%2"_s.arg(number).arg(i);
    return {number, title, ids};
}

// A section Akte with four three-question stages whose titles alternate between two topics, plus a
// final round of three questions taken from stages 1 to 3; the default id is the one the detail
// tests look up.
AkteDef sectionAkte(const QString &id = u"akte.zivr.1"_s) {
    AkteDef a;
    a.id = id;
    a.kind = AkteKind::section;
    a.title = u"Zivilrecht · Akt 1"_s;
    a.subtitle = u"Kauf · Miete"_s;
    a.sectionKey = u"ZivR"_s;
    a.stages = {stage(1, u"Kauf"_s, 3), stage(2, u"Miete"_s, 3), stage(3, u"Kauf"_s, 3), stage(4, u"Miete"_s, 3)};
    a.finalStage = AkteStage{0, u"Abschlussrunde"_s, {u"q1_0"_s, u"q2_0"_s, u"q3_0"_s}};
    return a;
}

// A case-file Akte: one four-question stage, case text, and no finalStage, so it has one stamp to
// earn.
AkteDef caseFile() {
    AkteDef a;
    a.id = u"akte.fall.f1"_s;
    a.kind = AkteKind::caseFile;
    a.title = u"Fallakte · Erbschaft"_s;
    a.subtitle = u"4 Teilfragen zu einem Sachverhalt"_s;
    a.sectionKey = u"ZivR"_s;
    a.stages = {stage(1, u"Sachverhalt bearbeiten"_s, 4)};
    a.caseText = u"A stirbt und hinterlässt …"_s;
    return a;
}

// Sets stampedAt only for stamped rows, while the best result is stored either way, so a row can
// record a result without a stamp.
db::AkteProgressRow row(const QString &akteId, int stage, int correct, int total, bool stamped) {
    db::AkteProgressRow r;
    r.akteId = akteId;
    r.stage = stage;
    r.bestCorrect = correct;
    r.bestTotal = total;
    if (stamped)
        r.stampedAt = Instant::fromUtc(2026, 3, 14, 9, 0, 0, 0);
    return r;
}

// Indexes the rows by stage number in the progress map, which is where akten_view looks up a
// stage's result.
AkteOverview overviewOf(const AkteDef &akte, const QList<db::AkteProgressRow> &rows) {
    AkteOverview o{akte, {}};
    for (const db::AkteProgressRow &r : rows)
        o.progress.insert(int(r.stage), r);
    return o;
}

// Expected state of one tile; a default-constructed text means the tile shows no button label.
struct TileWant {
    int number;
    bool stamped;
    bool next;
    bool locked;
    StageTileView::Button button;
    QString text;
};

void expectTile(const StageTileView &t, const TileWant &w) {
    // Labels any failure with the tile's heading so a mismatch names its tile.
    SCOPED_TRACE(t.heading.toStdString());
    EXPECT_EQ(t.number, w.number);
    EXPECT_EQ(t.stamped, w.stamped);
    EXPECT_EQ(t.next, w.next);
    EXPECT_EQ(t.locked, w.locked);
    EXPECT_EQ(t.button, w.button);
    EXPECT_EQ(t.buttonText, w.text);
}

using B = StageTileView::Button;

// Stamps count out of five, four stages plus the final round. The first unstamped stage is marked
// next and gets the filled button, and stamped stages switch to Wiederholen. The final round stays
// locked with no button until all four stages are stamped. A stamped final round completes the
// Akte even with stage 4 unstamped, giving four stamps and the happy mood.
TEST(AktenView, StagesFinalRoundAndCompletionFollowTheStamps) {
    const QString id = u"akte.zivr.1"_s;
    struct Case {
        const char *name;
        QList<db::AkteProgressRow> rows;
        int stamps;
        bool completed;
        AkteMood mood;
        QList<TileWant> stages;
        TileWant finalRound;
    };
    const Case cases[] = {
        {"nothing played",
         {},
         0,
         false,
         AkteMood::thinking,
         {{1, false, true, false, B::filled, u"Starten"_s},
          {2, false, false, false, B::outlined, u"Starten"_s},
          {3, false, false, false, B::outlined, u"Starten"_s},
          {4, false, false, false, B::outlined, u"Starten"_s}},
         {0, false, false, true, B::none, {}}},
        {"stage 2 stamped, stage 1 not",
         {row(id, 2, 3, 3, true)},
         1,
         false,
         AkteMood::motivate,
         {{1, false, true, false, B::filled, u"Starten"_s},
          {2, true, false, false, B::outlined, u"Wiederholen"_s},
          {3, false, false, false, B::outlined, u"Starten"_s},
          {4, false, false, false, B::outlined, u"Starten"_s}},
         {0, false, false, true, B::none, {}}},
        {"all four stamped unlock the final round",
         {row(id, 1, 3, 3, true), row(id, 2, 2, 3, true), row(id, 3, 2, 3, true), row(id, 4, 3, 3, true)},
         4,
         false,
         AkteMood::motivate,
         {{1, true, false, false, B::outlined, u"Wiederholen"_s},
          {2, true, false, false, B::outlined, u"Wiederholen"_s},
          {3, true, false, false, B::outlined, u"Wiederholen"_s},
          {4, true, false, false, B::outlined, u"Wiederholen"_s}},
         {0, false, true, false, B::filled, u"Starten"_s}},
        {"a stamped final round with a stage unstamped still completes",
         {row(id, 1, 3, 3, true), row(id, 2, 3, 3, true), row(id, 3, 3, 3, true), row(id, 4, 1, 3, false),
          row(id, 0, 6, 8, true)},
         4,
         true,
         AkteMood::happy,
         {{1, true, false, false, B::outlined, u"Wiederholen"_s},
          {2, true, false, false, B::outlined, u"Wiederholen"_s},
          {3, true, false, false, B::outlined, u"Wiederholen"_s},
          {4, false, true, false, B::filled, u"Starten"_s}},
         {0, true, false, true, B::none, {}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<AkteOverview> akten{overviewOf(sectionAkte(), c.rows)};
        const AkteDetailView v = akten_view::detail(akten, id);
        ASSERT_TRUE(v.found);
        EXPECT_EQ(v.stampsLine, u"%1 von 5 Stempeln"_s.arg(c.stamps));
        EXPECT_EQ(v.completed, c.completed);
        EXPECT_EQ(v.mood, c.mood);
        ASSERT_EQ(v.stages.size(), c.stages.size());
        for (qsizetype i = 0; i < c.stages.size(); ++i)
            expectTile(v.stages.at(i), c.stages.at(i));
        ASSERT_TRUE(v.finalRound);
        expectTile(*v.finalRound, c.finalRound);

        // Dots fill from the left by stamp count, not by stage: in the second case only stage 2 is
        // stamped, yet dots[0] is the one set.
        const AkteCardView card = akten_view::card(akten.first());
        QList<bool> dots(5, false);
        for (int i = 0; i < c.stamps; ++i)
            dots[i] = true;
        EXPECT_EQ(card.dots, dots);
        EXPECT_EQ(card.stampsLine, u"%1 von 5"_s.arg(c.stamps));
        EXPECT_EQ(card.anyStamped, c.stamps > 0);
        // The spoken label gets ', abgeschlossen' only when the Akte is completed, as in the
        // fourth case.
        EXPECT_EQ(card.spoken, u"Zivilrecht · Akt 1, %1 von 5 Stempeln%2"_s.arg(c.stamps).arg(
                                   c.completed ? u", abgeschlossen"_s : QString()));
    }
}

// With one stage the stamps line counts out of 1, and the Akte completes as soon as that stage is
// stamped, here at 3 of 4; there is no final round, and the case text passes through to the
// detail.
TEST(AktenView, ACaseFileCompletesWithItsOneStageAndShowsItsText) {
    const AkteDef akte = caseFile();
    for (const bool stamped : {false, true}) {
        const QList<AkteOverview> akten{
            overviewOf(akte, stamped ? QList{row(akte.id, 1, 3, 4, true)} : QList<db::AkteProgressRow>{})};
        const AkteDetailView v = akten_view::detail(akten, akte.id);
        EXPECT_EQ(v.completed, stamped);
        EXPECT_EQ(v.stampsLine, stamped ? u"1 von 1 Stempeln"_s : u"0 von 1 Stempeln"_s);
        EXPECT_FALSE(v.finalRound);
        EXPECT_EQ(v.caseText, akte.caseText);
        ASSERT_EQ(v.stages.size(), 1);
        // The line joins the stage title and its question count.
        EXPECT_EQ(v.stages.first().line, u"Sachverhalt bearbeiten · 4 Fragen"_s);
        EXPECT_EQ(akten_view::card(akten.first()).completed, stamped);
    }
}

// One of three correct is stored without a stamp: the stage shows its best result, stays next and
// keeps Starten, the unplayed second stage has no best line, and the mood turns from thinking to
// motivate.
TEST(AktenView, APlayedStageBelowThePassMarkShowsItsBestAndStartsAgain) {
    const AkteDef akte = sectionAkte();
    const QList<AkteOverview> akten{overviewOf(akte, {row(akte.id, 1, 1, 3, false)})};
    const AkteDetailView v = akten_view::detail(akten, akte.id);
    const StageTileView &first = v.stages.first();
    EXPECT_FALSE(first.stamped);
    EXPECT_TRUE(first.next);
    EXPECT_EQ(first.best, u"1 von 3 richtig (bestes Ergebnis)"_s);
    EXPECT_EQ(first.buttonText, u"Starten"_s);
    EXPECT_EQ(v.stages.at(1).best, std::nullopt);
    EXPECT_EQ(v.mood, AkteMood::motivate);
    // A result without a stamp fills no dot.
    EXPECT_EQ(akten_view::card(akten.first()).stampsLine, u"0 von 5"_s);
}

// Two areas with one section each; the overview built for ZivR leaves out the StrR Akte, so detail
// reports it as not found, just like an id that does not exist.
TEST(AktenView, AnAkteOfAnotherSubjectIsNotFound) {
    CatalogContent content;
    content.areas = {Area{u"ZivR"_s, u"Zivilrecht"_s, {Section{std::nullopt, u"ZivR"_s, u"Zivilrecht"_s, {}}}},
                     Area{u"StrR"_s, u"Strafrecht"_s, {Section{std::nullopt, u"StrR"_s, u"Strafrecht"_s, {}}}}};
    const auto all = Catalog::create(std::move(content));
    AkteDef foreign = sectionAkte(u"akte.strr.1"_s);
    foreign.sectionKey = u"StrR"_s;
    const QList<AkteDef> defs{sectionAkte(), foreign};

    const QList<AkteOverview> zivil = buildAktenOverview(defs, *all->forArea(u"ZivR"_s), {});
    EXPECT_TRUE(akten_view::detail(zivil, u"akte.zivr.1"_s).found);
    EXPECT_FALSE(akten_view::detail(zivil, u"akte.strr.1"_s).found);
    EXPECT_FALSE(akten_view::detail(zivil, u"akte.unbekannt"_s).found);
    // Without a chosen subject every Akte is listed.
    EXPECT_EQ(buildAktenOverview(defs, *all, {}).size(), 2);
}

// A section Akte whose only row is a stamped final round counts as completed, giving one of two in
// the collection line; cards go into the section or case-file list by kind.
TEST(AktenView, TheOverviewCountsCompletedAktenAndSplitsTheKinds) {
    const AkteDef section = sectionAkte();
    const AkteDef file = caseFile();
    const QList<AkteOverview> akten{overviewOf(section, {row(section.id, 0, 8, 8, true)}),
                                    overviewOf(file, {})};
    const AktenOverviewView v = akten_view::overview(akten);
    EXPECT_EQ(v.collectionLine, u"Sammlung: 1 von 2 Akten abgeschlossen"_s);
    ASSERT_EQ(v.sectionCards.size(), 1);
    ASSERT_EQ(v.caseFileCards.size(), 1);
    EXPECT_TRUE(v.sectionCards.first().completed);
    EXPECT_EQ(v.caseFileCards.first().akteId, file.id);
    EXPECT_TRUE(akten_view::overview({overviewOf(section, {})}).caseFileCards.isEmpty());
}

// The config plays the stage's question ids in stored order in akte mode, with no section keys and
// onlyNew off; the title appends Etappe and the number, or the final round's title for stage 0.
TEST(AktenView, AStageRoundPlaysItsQuestionsInOrderUnderItsTitle) {
    const AkteDef akte = sectionAkte();
    const auto second = akten_view::stageConfig(akte, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->mode(), QuizMode::akte);
    EXPECT_EQ(second->questionIds(), akte.stages.at(1).questionIds);
    EXPECT_EQ(second->questionCount(), 3);
    EXPECT_EQ(second->akteId(), akte.id);
    EXPECT_EQ(second->akteStage(), 2);
    EXPECT_TRUE(second->sectionKeys().isEmpty());
    EXPECT_FALSE(second->onlyNew());
    EXPECT_EQ(second->title(), u"Zivilrecht · Akt 1 · Etappe 2"_s);

    const auto final = akten_view::stageConfig(akte, 0);
    ASSERT_TRUE(final);
    EXPECT_EQ(final->akteStage(), 0);
    EXPECT_EQ(final->title(), u"Zivilrecht · Akt 1 · Abschlussrunde"_s);
    EXPECT_EQ(final->questionIds(), akte.finalStage->questionIds);

    // A case file has no final round to play, and stage 5 lies past the four stages, so neither
    // yields a config.
    EXPECT_FALSE(akten_view::stageConfig(caseFile(), 0));
    EXPECT_FALSE(akten_view::stageConfig(akte, 5));
}

// Above 700 there are three columns, above 420 two, otherwise one; cardWidth takes 24 per gap
// between columns and divides the rest, so 748 gives (748 - 48) / 3, about 233.3, and 400 gives
// the full width.
TEST(AktenView, TheGridHasThreeTwoOrOneColumns) {
    const std::pair<qreal, int> cases[] = {{1000, 3}, {701, 3}, {700, 2}, {421, 2}, {420, 1}, {300, 1}};
    for (const auto &[width, columns] : cases)
        EXPECT_EQ(akten_view::gridColumns(width), columns) << width;
    EXPECT_DOUBLE_EQ(akten_view::cardWidth(748), (748 - 48) / 3.0);
    EXPECT_DOUBLE_EQ(akten_view::cardWidth(500), (500 - 24) / 2.0);
    EXPECT_DOUBLE_EQ(akten_view::cardWidth(400), 400);
}

} // namespace
