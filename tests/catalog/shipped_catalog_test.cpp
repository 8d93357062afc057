/*
 * Loads the catalog file that the app ships, from the source tree, once for the whole suite, and
 * checks its structure and content. The checks cover unique ids, and references between questions,
 * areas, sections, topics and case studies in both directions. They also cover topic counts,
 * solutions that fit each question type, minimum coverage, section codes and source data. A load
 * failure is kept as a message and reported by every test instead of crashing them.
 */
#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/source_url.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;

// The app relies on these properties of the catalog it ships; a missing or
// broken file fails here instead of being skipped.
class ShippedCatalog : public ::testing::Test {
protected:
    // Runs once before the suite's tests. A failure to open or parse is only recorded here, and
    // SetUp turns it into a failed assertion in each test.
    static void SetUpTestSuite() {
        QFile file(test::sourceDir() + u"/assets/catalog/catalog.json"_s);
        if (!file.open(QIODevice::ReadOnly)) {
            loadError = u"cannot open "_s + file.fileName();
            return;
        }
        const CatalogResult result = Catalog::parseBytes(file.readAll());
        if (!result.ok())
            loadError = result.error().message;
        catalog = result.catalog();
    }

    void SetUp() override { ASSERT_TRUE(catalog) << loadError.toStdString(); }

    // Dereferences the lookup without a check, so it needs an id that the catalog holds.
    static const Question &q(const QString &id) { return *catalog->questionById(id); }

    // Static inline members hold the one parse that all tests of the suite share.
    static inline std::shared_ptr<const Catalog> catalog;
    static inline QString loadError;
};

TEST_F(ShippedCatalog, QuestionIdsAreUnique) {
    QSet<QString> seen;
    for (const Question &question : catalog->questions()) {
        EXPECT_FALSE(seen.contains(question.id)) << question.id.toStdString();
        seen.insert(question.id);
    }
}

TEST_F(ShippedCatalog, ReferencesResolve) {
    for (const Question &question : catalog->questions()) {
        const std::string id = question.id.toStdString();
        EXPECT_NE(catalog->areaById(question.areaId), nullptr) << id;
        const Section *section = catalog->sectionOf(question);
        ASSERT_NE(section, nullptr) << id;
        EXPECT_EQ(section->areaId, question.areaId) << id;
        // A question's topic must match one topic of its section by id and by label at the same
        // time.
        EXPECT_TRUE(std::any_of(section->topics.begin(), section->topics.end(),
                                [&](const Topic &t) { return t.id == question.topicId && t.label == question.topic; }))
            << id;
        if (question.caseStudy) {
            const CaseStudyRef &ref = *question.caseStudy;
            const auto cs = std::find_if(catalog->caseStudies().begin(), catalog->caseStudies().end(),
                                         [&](const CaseStudy &c) { return c.id == ref.id; });
            ASSERT_NE(cs, catalog->caseStudies().end()) << id;
            EXPECT_EQ(ref.total, cs->total) << id;
            EXPECT_EQ(ref.title, cs->title) << id;
            EXPECT_GE(ref.part, 1) << id;
            EXPECT_LE(ref.part, ref.total) << id;
            // part counts from 1. QList::value gives an empty string past the end, so a list that
            // is too short fails the comparison instead of reading out of range.
            EXPECT_EQ(cs->questionIds.value(ref.part - 1), question.id) << id;
        }
    }
    // The reverse direction: each id a case study lists must name a question that points back to
    // that case study.
    for (const CaseStudy &cs : catalog->caseStudies()) {
        for (const QString &id : cs.questionIds) {
            const Question *part = catalog->questionById(id);
            ASSERT_NE(part, nullptr) << cs.id.toStdString() << " lists " << id.toStdString();
            EXPECT_TRUE(part->caseStudy && part->caseStudy->id == cs.id) << id.toStdString();
        }
    }
}

TEST_F(ShippedCatalog, TopicCountsMatchTheQuestions) {
    QHash<QString, int> all, playable;
    for (const Question &question : catalog->questions()) {
        // Keys join the section key and the topic id with |, built the same way as in the loop
        // below, so each topic's count can be looked up.
        const QString key = Catalog::sectionKeyOf(question) + u'|' + question.topicId;
        ++all[key];
        // playable is a bool, so it adds 1 or 0.
        playable[key] += question.playable;
    }
    for (const Section *section : catalog->sections()) {
        for (const Topic &topic : section->topics) {
            const QString key = section->key() + u'|' + topic.id;
            EXPECT_EQ(topic.questionCount, all.value(key)) << key.toStdString();
            EXPECT_EQ(topic.playableCount, playable.value(key)) << key.toStdString();
        }
    }
}

TEST_F(ShippedCatalog, SolutionsFitTheOptions) {
    for (const Question &question : catalog->questions()) {
        const std::string id = question.id.toStdString();
        QStringList answerIds;
        for (const Answer &a : question.answers)
            answerIds.append(a.id);
        switch (question.type) {
        case QuestionType::singleChoice:
        case QuestionType::yesNo:
            ASSERT_TRUE(question.correctAnswerIds) << id;
            EXPECT_EQ(question.correctAnswerIds->size(), 1) << id;
            // Single choice and yes/no fall through. Besides having exactly one correct id, they
            // must also pass the multiple-choice checks: at least two options, with every correct
            // id among them.
            [[fallthrough]];
        case QuestionType::multipleChoice:
            ASSERT_TRUE(question.correctAnswerIds) << id;
            EXPECT_GE(answerIds.size(), 2) << id;
            for (const QString &correct : *question.correctAnswerIds)
                EXPECT_TRUE(answerIds.contains(correct)) << id << " " << correct.toStdString();
            break;
        case QuestionType::ordering: {
            ASSERT_TRUE(question.correctOrder) << id;
            QStringList order = *question.correctOrder;
            // Comparing the sorted lists shows that the order uses exactly the answer ids. The set
            // size below rules out an id listed twice.
            std::sort(order.begin(), order.end());
            std::sort(answerIds.begin(), answerIds.end());
            EXPECT_EQ(order, answerIds) << id;
            EXPECT_EQ(QSet<QString>(order.begin(), order.end()).size(), order.size()) << id;
            break;
        }
        case QuestionType::paragraphInput:
        case QuestionType::shortText:
        case QuestionType::gapText:
            ASSERT_TRUE(question.acceptedTextAnswers) << id;
            EXPECT_FALSE(question.acceptedTextAnswers->isEmpty()) << id;
            break;
        }
    }
}

TEST_F(ShippedCatalog, CoversAreasTypesAndSections) {
    EXPECT_GE(catalog->areas().size(), 3);
    EXPECT_NE(catalog->areaById(u"CivilProcedure"_s), nullptr);
    EXPECT_NE(catalog->areaById(u"ConstitutionalLaw"_s), nullptr);
    EXPECT_GE(catalog->questions().size(), 150);

    QSet<int> types;
    for (const Question &question : catalog->questions())
        types.insert(int(question.type));
    // Seven distinct types, the number of cases the switch in SolutionsFitTheOptions handles.
    EXPECT_EQ(types.size(), 7);

    QHash<QString, int> playablePerSection;
    for (const Question *question : catalog->playable())
        ++playablePerSection[Catalog::sectionKeyOf(*question)];
    int largest = 0;
    for (const Section *section : catalog->sections()) {
        EXPECT_GE(playablePerSection.value(section->key()), 12) << section->key().toStdString();
        largest = std::max(largest, playablePerSection.value(section->key()));
    }
    EXPECT_GE(largest, 25);
    EXPECT_TRUE(std::any_of(catalog->sections().begin(), catalog->sections().end(),
                            [](const Section *s) { return !s->id.has_value(); }));
}

// Section ids are shown as they are (kicker, chips, topic tree), so they are
// the short codes a law student reads, like "ZPO" or "StGB AT"; two sections
// sharing a key would merge in filters, statistics and Akten.
TEST_F(ShippedCatalog, SectionIdsAreUniqueShortCodes) {
    QSet<QString> keys;
    // Area ids are seeded into the set, so a section id may clash neither with another section id
    // nor with an area id.
    for (const Area &area : catalog->areas())
        keys.insert(area.id);
    for (const Section *section : catalog->sections()) {
        if (!section->id)
            continue;
        const QString &id = *section->id;
        EXPECT_FALSE(keys.contains(id)) << id.toStdString();
        keys.insert(id);
        EXPECT_LE(id.size(), 18) << id.toStdString();
        // The emptiness check comes first, so front() is never called on an empty id.
        EXPECT_TRUE(!id.isEmpty() && id.front().isUpper()) << id.toStdString();
        EXPECT_EQ(id, id.trimmed()) << id.toStdString();
    }
}

TEST_F(ShippedCatalog, HasCompleteCaseStudies) {
    const int complete = int(std::count_if(catalog->caseStudies().begin(), catalog->caseStudies().end(),
                                           [](const CaseStudy &cs) {
                                               return cs.isComplete() && cs.total >= 3
                                                      && cs.title.startsWith(u"Prüfungsblock · "_s);
                                           }));
    EXPECT_GE(complete, 2);
}

TEST_F(ShippedCatalog, HasReadOnlyReviewAndExamData) {
    const auto &questions = catalog->questions();
    EXPECT_TRUE(std::any_of(questions.begin(), questions.end(), [](const Question &x) {
        // A read-only question counts only if its reason holds more than blanks.
        return !x.playable && x.readOnlyReason && !x.readOnlyReason->trimmed().isEmpty();
    }));
    EXPECT_TRUE(std::any_of(questions.begin(), questions.end(), [](const Question &x) { return x.needsReview(); }));
    EXPECT_TRUE(std::any_of(questions.begin(), questions.end(), [](const Question &x) { return x.examDate; }));
    EXPECT_FALSE(catalog->exams().isEmpty());
}

TEST_F(ShippedCatalog, SourcesNameTheirPackages) {
    const auto &sources = catalog->sources();
    EXPECT_TRUE(std::any_of(sources.begin(), sources.end(), [](const SourceInfo &s) {
        // A package name counts when, trimmed, it equals the file name, or equals the file name
        // passed through withoutJsonSuffix with case ignored.
        return s.packageName && (s.packageName->trimmed() == s.file
                                 || s.packageName->trimmed().compare(withoutJsonSuffix(s.file), Qt::CaseInsensitive) == 0);
    }));
    EXPECT_TRUE(std::any_of(catalog->packages().begin(), catalog->packages().end(),
                            [](const QuestionPackage &p) { return p.label() != u"Grundpaket"_s; }));
    // The file of every source is collected so that each question's sourceFile can be looked up.
    QSet<QString> files;
    for (const SourceInfo &s : sources)
        files.insert(s.file);
    for (const Question &question : catalog->questions())
        EXPECT_TRUE(files.contains(question.sourceFile)) << question.id.toStdString();
}

TEST_F(ShippedCatalog, SourceLinksAreWebLinks) {
    bool ris = false, other = false;
    for (const Question &question : catalog->questions()) {
        if (!question.sourceUrl)
            continue;
        EXPECT_TRUE(isOpenableSourceUrl(*question.sourceUrl)) << question.id.toStdString();
        // Every link must pass isOpenableSourceUrl. Across the catalog, at least one link must
        // point to the RIS host and at least one elsewhere; the conditional below picks which flag
        // to set.
        const QString host = QUrl(*question.sourceUrl).host();
        (host == u"www.ris.bka.gv.at"_s ? ris : other) = true;
    }
    EXPECT_TRUE(ris);
    EXPECT_TRUE(other);
}

} // namespace
} // namespace lumora
