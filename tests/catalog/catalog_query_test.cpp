/*
 * Tests catalog search and filtering through computeCatalogHits and the immutable CatalogQuery
 * with its copyWith changes. It also covers CatalogQueryController, which holds one query and
 * signals when it changes, and CatalogResults, which recomputes hits whenever the catalog, query,
 * progress or clock is set. A five-question catalog with ids out of file order, a fixed instant
 * and hand-made progress entries let each test state exact hit orders and learning statuses. One
 * test also races the lazily built search fields across threads on a large generated catalog.
 */
#include "catalog_fixture.h"

#include "features/catalog/application/catalog_query_controller.h"
#include "features/catalog/application/catalog_results.h"

#include "catalog_generator.h"

#include <QSignalSpy>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;
using nlohmann::ordered_json;

// A fixed clock, so due times in progress compare the same way on every run.
const Instant now = Instant::fromUtc(2025, 6, 2, 10, 0);

// Five questions whose ids do not follow file order.
std::shared_ptr<const Catalog> queryCatalog() {
    ordered_json root = test::smallCatalogJson();
    ordered_json a = test::questionJson("B-2");
    a["prompt"] = "Wann endet die Frist zur Klagebeantwortung?";
    a["explanation"] = "Vier Wochen.";
    ordered_json b = test::questionJson("A-1");
    b["prompt"] = "Wer entscheidet?";
    b["explanation"] = "Die Frist zur Klagebeantwortung beträgt vier Wochen.";
    b.erase("difficulty");
    ordered_json c = test::questionJson("C-3", "ConstitutionalLaw", "yesNo");
    c.erase("sectionId");
    c["topicId"] = "organs";
    c["status"] = "draft";
    c["prompt"] = "Ist die Frist verlängerbar?";
    // In file order E-5 comes before D-4 and B-2 before A-1, so sorted output shows ordering by
    // id. A-1 has no difficulty, and C-3 is a draft yesNo question of ConstitutionalLaw with topic
    // organs and no section.
    root["questions"] = {a, b, c, test::questionJson("E-5"), test::questionJson("D-4")};
    return test::loadOrFail(root);
}

QStringList ids(const QList<CatalogHit> &hits) {
    QStringList out;
    for (const CatalogHit &h : hits)
        out.append(h.question->id);
    return out;
}

QList<CatalogHit> hitsFor(const CatalogQuery::Changes &changes, const ProgressMap &progress = {}) {
    // Built once and shared by every call in this file; hits hold pointers into it, and the static
    // keeps it alive.
    static const auto catalog = queryCatalog();
    // Changes are applied to a default query, so omitted fields keep their defaults.
    return computeCatalogHits(*catalog, CatalogQuery().copyWith(changes), progress, now);
}

// A progress entry after one attempt, with the given outcome, box, due time and favourite flag.
QuestionProgress answered(Outcome outcome, int box, std::optional<Instant> dueAt, bool favorite = false) {
    QuestionProgress p;
    p.box = box;
    p.attempts = 1;
    p.lastOutcome = outcome;
    p.dueAt = dueAt;
    p.favorite = favorite;
    return p;
}

// With an empty query and no progress, hits come sorted by id rather than file order, and all are
// unanswered.
TEST(CatalogQuery, InitialQueryListsEveryQuestionById) {
    const QList<CatalogHit> hits = hitsFor({});
    EXPECT_EQ(ids(hits), (QStringList{u"A-1"_s, u"B-2"_s, u"C-3"_s, u"D-4"_s, u"E-5"_s}));
    for (const CatalogHit &h : hits)
        EXPECT_EQ(h.status, LearningStatus::unanswered);
}

TEST(CatalogQuery, RanksExactIdThenIdOrPromptThenTheRest) {
    // "frist" is in the prompts of B-2 and C-3 and only in the explanation of A-1.
    EXPECT_EQ(ids(hitsFor({.text = u"Frist"_s})), (QStringList{u"B-2"_s, u"C-3"_s, u"A-1"_s}));
    // The text is trimmed and matched against the id without regard to case, and an exact id match
    // ranks first.
    EXPECT_EQ(ids(hitsFor({.text = u"  d-4 "_s})).first(), u"D-4"_s);
    // Every word must match. B-2 has both words in its prompt and A-1 only in its explanation, so
    // A-1 ranks after it.
    EXPECT_EQ(ids(hitsFor({.text = u"frist klagebeantwortung"_s})), (QStringList{u"B-2"_s, u"A-1"_s}));
    // One word that matches nowhere empties the result.
    EXPECT_TRUE(hitsFor({.text = u"frist nirgends"_s}).isEmpty());
}

TEST(CatalogQuery, Filters) {
    struct Case {
        const char *name;
        CatalogQuery::Changes changes;
        QStringList expected;
    };
    // A-1 alone lacks a difficulty, so a medium filter drops it and keeps the rest. An area
    // without sections is filtered by its area id used as a section key. The draft C-3 still
    // appears in a text search, and favoritesOnly with no progress yields nothing.
    const Case cases[] = {
        {"difficultyDropsQuestionsWithout", {.difficulties = EnumSet<Difficulty>{Difficulty::medium}},
         {u"B-2"_s, u"C-3"_s, u"D-4"_s, u"E-5"_s}},
        {"sectionOfAnAreaWithoutSections", {.sectionKeys = QSet<QString>{u"ConstitutionalLaw"_s}}, {u"C-3"_s}},
        {"topic", {.topicIds = QSet<QString>{u"organs"_s}}, {u"C-3"_s}},
        {"type", {.types = EnumSet<QuestionType>{QuestionType::yesNo}}, {u"C-3"_s}},
        {"favouritesWithoutProgress", {.favoritesOnly = true}, {}},
        {"readOnlyIsListed", {.text = u"verlängerbar"_s}, {u"C-3"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ids(hitsFor(c.changes)), c.expected) << c.name;
}

// A-1 is wrong with its due time a minute past, B-2 is due an hour ahead, and C-3 is correct in
// box 5 and overdue by a second. The due filter takes A-1 even though its status stays wrong, and
// leaves out B-2.
TEST(CatalogQuery, StatusFilterAlsoShowsDueQuestionsWithAnotherStatus) {
    ProgressMap progress;
    progress.insert(u"A-1"_s, answered(Outcome::wrong, 1, now.addSecs(-60)));   // wrong and due
    progress.insert(u"B-2"_s, answered(Outcome::correct, 2, now.addSecs(3600))); // learning
    progress.insert(u"C-3"_s, answered(Outcome::correct, 5, now.addSecs(-1), true)); // due
    const QList<CatalogHit> due = hitsFor({.statuses = EnumSet<LearningStatus>{LearningStatus::due}}, progress);
    EXPECT_EQ(ids(due), (QStringList{u"A-1"_s, u"C-3"_s}));
    EXPECT_EQ(due[0].status, LearningStatus::wrong);
    EXPECT_EQ(due[1].status, LearningStatus::due);
    EXPECT_TRUE(due[1].favorite);
    EXPECT_EQ(ids(hitsFor({.favoritesOnly = true}, progress)), QStringList{u"C-3"_s});
    // Unanswered means no progress entry, so only D-4 and E-5.
    EXPECT_EQ(ids(hitsFor({.statuses = EnumSet<LearningStatus>{LearningStatus::unanswered}}, progress)),
              (QStringList{u"D-4"_s, u"E-5"_s}));
}

// The fixture's three questions plus a second ZPO-001 give three hits, and the listed one is the
// later copy that questionById returns.
TEST(CatalogQuery, ShadowedDuplicateIsListedOnce) {
    ordered_json root = test::smallCatalogJson();
    root["questions"].push_back(test::questionJson("ZPO-001"));
    const auto catalog = test::loadOrFail(root);
    const QList<CatalogHit> hits = computeCatalogHits(*catalog, CatalogQuery(), {}, now);
    ASSERT_EQ(hits.size(), 3);
    EXPECT_EQ(hits[1].question, catalog->questionById(u"ZPO-001"_s));
}

// Three separate parses of the same 3000 generated questions, so each catalog builds its own
// search fields.
TEST(CatalogSearchTexts, MadeOnFirstUseTheyMatchAcrossThreadsAndBeforeAndAfterPreparing) {
    const QByteArray bytes = CatalogGenerator::generate({.questions = 3000, .seed = 5});
    const auto reference = Catalog::parseBytes(bytes).catalog();
    const auto raced = Catalog::parseBytes(bytes).catalog();
    const auto searched = Catalog::parseBytes(bytes).catalog();
    ASSERT_TRUE(reference && raced && searched);

    // Many readers and the preparation race for the same questions, each
    // walking them in its own order.
    std::vector<std::thread> readers;
    // One thread prepares all fields while six others read them.
    readers.emplace_back([&] { raced->prepareSearch(); });
    for (int t = 0; t < 6; ++t) {
        // Thread t starts at index t*97 and steps by 2t+1 modulo the count; e.g. t=1 visits 97,
        // 100, 103.
        readers.emplace_back([&, t] {
            const QList<Question> &questions = raced->questions();
            for (qsizetype i = 0; i < questions.size(); ++i)
                questions[(i * (2 * t + 1) + t * 97) % questions.size()].searchFields();
        });
    }
    for (std::thread &reader : readers)
        reader.join();
    // Every field built under the race must equal the one the reference built one question at a
    // time.
    for (qsizetype i = 0; i < reference->questions().size(); ++i) {
        const NormalizedFields &want = reference->questions()[i].searchFields();
        const NormalizedFields &got = raced->questions()[i].searchFields();
        ASSERT_EQ(got.text, want.text) << i;
        ASSERT_EQ(got.filter, want.filter) << i;
        ASSERT_EQ(got.headSpelledEnd, want.headSpelledEnd) << i;
        ASSERT_EQ(got.headPlainBegin, want.headPlainBegin) << i;
        ASSERT_EQ(got.headPlainEnd, want.headPlainEnd) << i;
    }

    // A search before any preparation finds what one after it finds.
    for (const QString &text : {u"Übergabe"_s, u"gericht"_s, u"§ 12 Säumnis"_s}) {
        // Only the first text searches before prepareSearch, and later passes compare two prepared
        // searches. Each must give the reference's ids in order, with the same question objects
        // before and after preparing.
        const CatalogQuery query = CatalogQuery().copyWith({.text = text});
        const QList<CatalogHit> cold = computeCatalogHits(*searched, query, {}, now);
        searched->prepareSearch();
        const QList<CatalogHit> warm = computeCatalogHits(*searched, query, {}, now);
        const QList<CatalogHit> expected = computeCatalogHits(*reference, query, {}, now);
        ASSERT_EQ(cold.size(), expected.size()) << text.toStdString();
        for (qsizetype i = 0; i < cold.size(); ++i) {
            EXPECT_EQ(cold[i].question->id, expected[i].question->id);
            EXPECT_EQ(warm[i].question, cold[i].question);
        }
    }
    EXPECT_FALSE(computeCatalogHits(*searched, CatalogQuery().copyWith({.text = u"gericht"_s}), {}, now).isEmpty());
    // A narrowed copy takes made texts along and makes the missing ones.
    const QString area = searched->questions().first().areaId;
    const auto narrowed = searched->forArea(area);
    ASSERT_FALSE(narrowed->questions().isEmpty());
    // The area is taken from the first question, so the narrowed copy's first question is that
    // same question, and its search text must equal the reference's.
    EXPECT_EQ(narrowed->questions().first().searchText(), reference->questions().first().searchText());
}

// Blank text with a selected id still counts as empty and as having no filter. A later copyWith
// that omits selectedId keeps A-1, and favoritesOnly alone counts as a filter.
TEST(CatalogQuery, CopyWithKeepsOmittedFieldsAndEmptiness) {
    const CatalogQuery selected = CatalogQuery().copyWith({.text = u"  "_s, .selectedId = u"A-1"_s});
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_FALSE(selected.hasFilters());
    const CatalogQuery typed = selected.copyWith({.text = u"frist"_s});
    EXPECT_EQ(typed.selectedId(), u"A-1"_s);
    EXPECT_FALSE(typed.isEmpty());
    EXPECT_TRUE(CatalogQuery().copyWith({.favoritesOnly = true}).hasFilters());
}

// update applies the function to the current state, stores the result and returns it, and emits
// changed only when the state differs, so the identity update adds no signal.
TEST(CatalogQueryController, UpdateAndReset) {
    CatalogQueryController controller;
    QSignalSpy spy(&controller, &CatalogQueryController::changed);
    const CatalogQuery result = controller.update([](const CatalogQuery &q) {
        return q.copyWith({.text = u"frist"_s,
                           .types = EnumSet<QuestionType>{QuestionType::ordering},
                           .favoritesOnly = true,
                           .selectedId = u"A-1"_s});
    });
    EXPECT_EQ(result, controller.state());
    EXPECT_EQ(spy.count(), 1);
    controller.update([](const CatalogQuery &q) { return q; });
    EXPECT_EQ(spy.count(), 1);

    // reset clears the filters and the selection but keeps the typed text, and emits once.
    controller.reset();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(controller.state().text(), u"frist"_s);
    EXPECT_FALSE(controller.state().hasFilters());
    EXPECT_FALSE(controller.state().selectedId().has_value());
}

TEST(CatalogResults, RecomputesOnEveryInput) {
    CatalogResults results;
    QSignalSpy spy(&results, &CatalogResults::hitsChanged);
    // setNow before any catalog leaves hits empty and emits nothing; the first signal comes from
    // setCatalog.
    results.setNow(now);
    EXPECT_TRUE(results.hits().isEmpty());

    results.setCatalog(queryCatalog());
    EXPECT_EQ(results.hits().size(), 5);
    EXPECT_EQ(spy.count(), 1);

    results.setQuery(CatalogQuery().copyWith({.text = u"klagebeantwortung"_s}));
    EXPECT_EQ(ids(results.hits()), (QStringList{u"B-2"_s, u"A-1"_s}));

    ProgressMap progress;
    progress.insert(u"B-2"_s, answered(Outcome::correct, 2, now.addSecs(30)));
    // B-2 is correct and due 30 seconds after now, so it shows as learning.
    results.setProgress(progress);
    EXPECT_EQ(results.hits().at(0).status, LearningStatus::learning);
    const int before = spy.count();

    // At now plus 60 seconds its due time has passed, so B-2 turns due and exactly one signal
    // follows.
    results.setNow(now.addSecs(60)); // the minute tick
    EXPECT_EQ(results.hits().at(0).status, LearningStatus::due);
    EXPECT_EQ(spy.count(), before + 1);

    results.setNow(now.addSecs(120)); // nothing changes, no signal
    EXPECT_EQ(spy.count(), before + 1);
}

} // namespace
} // namespace lumora
