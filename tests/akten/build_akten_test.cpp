/*
 * Builds small one-area catalogs and checks what buildAkten makes of them. Playable questions of
 * each section are sorted and split into Akten of four stages plus an eight-question final round,
 * and case studies whose parts resolve become one-stage case files. The tests cover split sizes,
 * the final round's sampling step, sort order, subtitles, area-keyed sections, read-only
 * questions, case-file acceptance, and which Akte is kept when two ids collide after lower-casing.
 */
#include "features/akten/domain/build_akten.h"

#include "features/catalog/domain/catalog.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

Question makeQuestion(const QString &id, const std::optional<QString> &sectionId, const QString &topic,
                      std::optional<Difficulty> difficulty = std::nullopt, bool playable = true) {
    Question q;
    q.id = id;
    q.areaId = u"ZivR"_s;
    q.sectionId = sectionId;
    q.topic = topic;
    q.difficulty = difficulty;
    q.playable = playable;
    return q;
}

// The index is padded to three digits, so ids sort numerically (q009 before q010) when the order
// falls back to the id.
QList<Question> numbered(qsizetype count, const QString &prefix, const std::optional<QString> &sectionId,
                         const QString &topic = u"Kauf"_s) {
    QList<Question> questions;
    for (qsizetype i = 0; i < count; ++i)
        questions.append(makeQuestion(prefix + QString::number(i).rightJustified(3, u'0'), sectionId, topic));
    return questions;
}

Section section(const std::optional<QString> &id, const QString &label) {
    return Section{id, u"ZivR"_s, label, {}};
}

std::shared_ptr<const Catalog> catalogOf(QList<Section> sections, QList<Question> questions,
                                         QList<CaseStudy> caseStudies = {}) {
    CatalogContent content;
    content.areas = {Area{u"ZivR"_s, u"Zivilrecht"_s, std::move(sections)}};
    content.questions = std::move(questions);
    content.caseStudies = std::move(caseStudies);
    return Catalog::create(std::move(content));
}

// Stage sizes, the form the split expectations are written in.
QList<qsizetype> sizesOf(const QList<AkteStage> &stages) {
    QList<qsizetype> sizes;
    for (const AkteStage &stage : stages)
        sizes.append(stage.questionIds.size());
    return sizes;
}

// Eleven questions make no Akte, twelve make one with four stages of three. Larger counts split
// into several Akten of near-equal size with any remainder at the end: 25 gives parts of 12 and
// 13, the extra question landing in the last stage, and 49 gives 16, 16 and 17. Each Akte carries
// its part number in id and title.
TEST(BuildAkten, sectionSizesSplitIntoPartsAndStages) {
    struct Case {
        qsizetype questions;
        QList<QList<qsizetype>> stageSizesPerPart;
    };
    const Case cases[] = {
        {11, {}},
        {12, {{3, 3, 3, 3}}},
        {25, {{3, 3, 3, 3}, {3, 3, 3, 4}}},
        {48, {{6, 6, 6, 6}, {6, 6, 6, 6}}},
        {49, {{4, 4, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 5}}},
    };
    for (const Case &c : cases) {
        const auto catalog = catalogOf({section(u"AGB"_s, u"Allgemeine Geschäftsbedingungen"_s)},
                                       numbered(c.questions, u"q"_s, u"AGB"_s));
        const QList<AkteDef> akten = buildAkten(*catalog);
        ASSERT_EQ(akten.size(), c.stageSizesPerPart.size()) << c.questions;
        for (qsizetype j = 0; j < akten.size(); ++j) {
            const AkteDef &akte = akten[j];
            const QString part = QString::number(j + 1);
            EXPECT_EQ(akte.id, u"akte.agb."_s + part);
            EXPECT_EQ(akte.title, u"Allgemeine Geschäftsbedingungen · Akt "_s + part);
            EXPECT_EQ(akte.kind, AkteKind::section);
            EXPECT_EQ(akte.sectionKey, u"AGB"_s);
            EXPECT_EQ(akte.caseText, std::nullopt);
            EXPECT_EQ(sizesOf(akte.stages), c.stageSizesPerPart[j]) << c.questions;
            EXPECT_EQ(akte.stages.first().number, 1);
            EXPECT_EQ(akte.stages.last().number, 4);
            ASSERT_TRUE(akte.finalStage);
            EXPECT_EQ(akte.finalStage->number, 0);
            EXPECT_EQ(akte.finalStage->title, u"Abschlussrunde"_s);
            EXPECT_EQ(akte.finalStage->questionIds.size(), 8) << c.questions;
        }
    }
}

// The final round takes every step-th question, the step being the count divided by eight in whole
// numbers: 12 gives step 1 and q000 to q007, 17 gives step 2 and q000, q002 up to q014.
TEST(BuildAkten, finalRoundTakesEveryStepthQuestion) {
    const auto twelve = catalogOf({section(u"AGB"_s, u"AGB"_s)}, numbered(12, u"q"_s, u"AGB"_s));
    EXPECT_EQ(buildAkten(*twelve).first().finalStage->questionIds,
              (QStringList{u"q000"_s, u"q001"_s, u"q002"_s, u"q003"_s, u"q004"_s, u"q005"_s, u"q006"_s, u"q007"_s}));
    const auto seventeen = catalogOf({section(u"AGB"_s, u"AGB"_s)}, numbered(17, u"q"_s, u"AGB"_s));
    EXPECT_EQ(buildAkten(*seventeen).first().finalStage->questionIds,
              (QStringList{u"q000"_s, u"q002"_s, u"q004"_s, u"q006"_s, u"q008"_s, u"q010"_s, u"q012"_s, u"q014"_s}));
}

// Topics compare without case, so beta falls between Alpha and Gamma; within Alpha the order is
// easy, medium, hard, then no difficulty, with ties broken by id: a1, a3, a2, a0, a4, a5. The
// sixteen questions fill four stages of four.
TEST(BuildAkten, sortsByTopicIgnoringCaseThenDifficultyThenId) {
    QList<Question> questions{
        makeQuestion(u"a5"_s, u"S"_s, u"Alpha"_s),
        makeQuestion(u"a4"_s, u"S"_s, u"Alpha"_s, Difficulty::hard),
        makeQuestion(u"a3"_s, u"S"_s, u"Alpha"_s, Difficulty::easy),
        makeQuestion(u"a2"_s, u"S"_s, u"Alpha"_s, Difficulty::medium),
        makeQuestion(u"a1"_s, u"S"_s, u"Alpha"_s, Difficulty::easy),
        makeQuestion(u"a0"_s, u"S"_s, u"Alpha"_s, Difficulty::hard),
    };
    questions += numbered(6, u"b"_s, u"S"_s, u"beta"_s);
    questions += numbered(4, u"g"_s, u"S"_s, u"Gamma"_s);
    const auto catalog = catalogOf({section(u"S"_s, u"Schuldrecht"_s)}, questions);
    const AkteDef akte = buildAkten(*catalog).first();

    EXPECT_EQ(akte.stages[0].questionIds, (QStringList{u"a1"_s, u"a3"_s, u"a2"_s, u"a0"_s}));
    // Stage 2 holds two Alpha and two beta questions: the tie goes to the topic it meets first.
    EXPECT_EQ(akte.stages[1].questionIds, (QStringList{u"a4"_s, u"a5"_s, u"b000"_s, u"b001"_s}));
    QStringList titles;
    for (const AkteStage &stage : akte.stages)
        titles.append(stage.title);
    EXPECT_EQ(titles, (QStringList{u"Alpha"_s, u"Alpha"_s, u"beta"_s, u"Gamma"_s}));
    // The subtitle joins the distinct stage titles in order, so the repeated Alpha appears once.
    EXPECT_EQ(akte.subtitle, u"Alpha · beta · Gamma"_s);
}

// Four topics of three questions give four differently titled stages, yet the subtitle stops after
// three.
TEST(BuildAkten, subtitleListsAtMostThreeDistinctTitles) {
    QList<Question> questions;
    for (const QString &topic : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
        questions += numbered(3, topic, u"S"_s, topic);
    const auto four = catalogOf({section(u"S"_s, u"S"_s)}, questions);
    EXPECT_EQ(buildAkten(*four).first().subtitle, u"A · B · C"_s);
    const auto single = catalogOf({section(u"S"_s, u"S"_s)}, numbered(12, u"q"_s, u"S"_s));
    EXPECT_EQ(buildAkten(*single).first().subtitle, u"Kauf"_s);
}

// A section without an id is keyed by its area id, which the Akte id lower-cases to akte.zivr.1.
TEST(BuildAkten, sectionWithoutIdIsKeyedByItsArea) {
    const auto catalog = catalogOf({section(std::nullopt, u"Zivilrecht"_s)}, numbered(12, u"q"_s, std::nullopt));
    const QList<AkteDef> akten = buildAkten(*catalog);
    ASSERT_EQ(akten.size(), 1);
    EXPECT_EQ(akten.first().id, u"akte.zivr.1"_s);
    EXPECT_EQ(akten.first().sectionKey, u"ZivR"_s);
}

// Eleven playable questions plus a read-only one stay below twelve, so no Akte is built; one more
// playable question reaches twelve, and the read-only one lands in no stage.
TEST(BuildAkten, readOnlyQuestionsNeverEnterASectionAkte) {
    QList<Question> questions = numbered(11, u"q"_s, u"S"_s);
    questions.append(makeQuestion(u"r"_s, u"S"_s, u"Kauf"_s, std::nullopt, false));
    EXPECT_TRUE(buildAkten(*catalogOf({section(u"S"_s, u"S"_s)}, questions)).isEmpty());

    questions.append(makeQuestion(u"q999"_s, u"S"_s, u"Kauf"_s));
    const QList<AkteDef> akten = buildAkten(*catalogOf({section(u"S"_s, u"S"_s)}, questions));
    ASSERT_EQ(akten.size(), 1);
    for (const AkteStage &stage : akten.first().stages)
        EXPECT_FALSE(stage.questionIds.contains(u"r"_s));
}

// total is the study's declared part count, checked against the listed ids in caseFileAkten.
CaseStudy caseStudy(const QString &id, const QStringList &ids, int total) {
    return CaseStudy{id, u"Prüfungsblock · Mietrecht · Prüfungsblock · "_s, u"A mietet von B eine Wohnung."_s, total,
                     ids};
}

// A case study becomes an Akte only when its listed ids match its declared total, at least three
// resolve to known questions and none of them is read-only; unknown ids are dropped and the rest
// keep the case's order. The section key comes from the first kept question, so f1 gives Miete and
// f3 gives S.
TEST(BuildAkten, caseFileAkten) {
    QList<Question> questions{makeQuestion(u"f1"_s, u"Miete"_s, u"Miete"_s), makeQuestion(u"f2"_s, u"S"_s, u"Miete"_s),
                              makeQuestion(u"f3"_s, u"S"_s, u"Miete"_s),
                              makeQuestion(u"ro"_s, u"S"_s, u"Miete"_s, std::nullopt, false)};
    struct Case {
        const char *name;
        CaseStudy study;
        std::optional<QStringList> expectedIds;
    };
    const Case cases[] = {
        {"complete", caseStudy(u"Fall-A"_s, {u"f1"_s, u"f2"_s, u"f3"_s}, 3), QStringList{u"f1"_s, u"f2"_s, u"f3"_s}},
        {"keepsCaseOrder", caseStudy(u"Fall-A"_s, {u"f3"_s, u"f1"_s, u"f2"_s}, 3),
         QStringList{u"f3"_s, u"f1"_s, u"f2"_s}},
        {"skipsUnknownIds", caseStudy(u"Fall-A"_s, {u"f1"_s, u"weg"_s, u"f2"_s, u"f3"_s}, 4),
         QStringList{u"f1"_s, u"f2"_s, u"f3"_s}},
        {"twoQuestions", caseStudy(u"Fall-A"_s, {u"f1"_s, u"f2"_s}, 2), std::nullopt},
        {"tooFewFound", caseStudy(u"Fall-A"_s, {u"f1"_s, u"f2"_s, u"weg"_s}, 3), std::nullopt},
        {"incomplete", caseStudy(u"Fall-A"_s, {u"f1"_s, u"f2"_s, u"f3"_s}, 4), std::nullopt},
        {"readOnlyPart", caseStudy(u"Fall-A"_s, {u"f1"_s, u"f2"_s, u"f3"_s, u"ro"_s}, 4), std::nullopt},
    };
    for (const Case &c : cases) {
        const QList<AkteDef> akten = buildAkten(*catalogOf({}, questions, {c.study}));
        if (!c.expectedIds) {
            EXPECT_TRUE(akten.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(akten.size(), 1) << c.name;
        const AkteDef &akte = akten.first();
        EXPECT_EQ(akte.id, u"akte.fall.fall-a"_s);
        EXPECT_EQ(akte.kind, AkteKind::caseFile);
        // The leading Prüfungsblock of the study's title becomes Fallakte, and the subtitle counts
        // the three kept parts.
        EXPECT_EQ(akte.title, u"Fallakte · Mietrecht · Prüfungsblock · "_s);
        EXPECT_EQ(akte.subtitle, u"3 Teilfragen zu einem Sachverhalt"_s);
        EXPECT_EQ(akte.sectionKey, c.expectedIds->first() == u"f1"_s ? u"Miete"_s : u"S"_s);
        EXPECT_EQ(akte.caseText, u"A mietet von B eine Wohnung."_s);
        EXPECT_EQ(akte.finalStage, std::nullopt);
        EXPECT_EQ(akte.stages, (QList<AkteStage>{{1, u"Sachverhalt bearbeiten"_s, *c.expectedIds}})) << c.name;
    }
}

// AGB and agb both lower-case to akte.agb.1, and F1 and f1 to akte.fall.f1; in each pair the first
// listed is kept, so the section labelled AGB groß and the case built on u000 remain, with section
// Akten ahead of case files.
TEST(BuildAkten, sectionAktenComeFirstAndATakenIdKeepsTheFirstAkte) {
    QList<Question> questions = numbered(12, u"u"_s, u"AGB"_s, u"Erste"_s);
    questions += numbered(12, u"l"_s, u"agb"_s, u"Zweite"_s);
    const QList<CaseStudy> studies{caseStudy(u"F1"_s, {u"u000"_s, u"u001"_s, u"u002"_s}, 3),
                                   caseStudy(u"f1"_s, {u"l000"_s, u"l001"_s, u"l002"_s}, 3)};
    const auto catalog =
        catalogOf({section(u"AGB"_s, u"AGB groß"_s), section(u"agb"_s, u"AGB klein"_s)}, questions, studies);
    const QList<AkteDef> akten = buildAkten(*catalog);
    ASSERT_EQ(akten.size(), 2);
    EXPECT_EQ(akten[0].id, u"akte.agb.1"_s);
    EXPECT_EQ(akten[0].title, u"AGB groß · Akt 1"_s);
    EXPECT_EQ(akten[1].id, u"akte.fall.f1"_s);
    EXPECT_EQ(akten[1].stages.first().questionIds.first(), u"u000"_s);
}

} // namespace
