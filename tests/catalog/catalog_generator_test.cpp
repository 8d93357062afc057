/*
 * Runs the catalog generator twice per seed to show output depends only on its options. It then
 * parses the bytes with the real loader and checks size, spread of areas and types, and resolution
 * of sections.
 */
#include "catalog_generator.h"

#include "features/catalog/domain/catalog.h"

#include <QSet>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(CatalogGenerator, WritesALoadableDeterministicCatalog) {
    const QByteArray bytes = CatalogGenerator::generate({.questions = 400, .seed = 7});
    // Same options give identical bytes, while another seed gives different ones.
    EXPECT_EQ(bytes, CatalogGenerator::generate({.questions = 400, .seed = 7}));
    EXPECT_NE(bytes, CatalogGenerator::generate({.questions = 400, .seed = 8}));

    const CatalogResult result = Catalog::parseBytes(bytes);
    ASSERT_TRUE(result.ok()) << result.error().message.toStdString();
    const auto catalog = result.catalog();
    EXPECT_EQ(catalog->questions().size(), 400);
    EXPECT_GE(catalog->areas().size(), 3);
    EXPECT_FALSE(catalog->caseStudies().isEmpty());

    QSet<int> types;
    int topicTotal = 0;
    for (const Question &q : catalog->questions()) {
        types.insert(int(q.type));
        ASSERT_NE(catalog->sectionOf(q), nullptr) << q.id.toStdString();
    }
    for (const Section *s : catalog->sections())
        topicTotal += s->questionCount();
    // All seven question types appear, and section counts add up to exactly the 400 questions.
    EXPECT_EQ(types.size(), 7);
    EXPECT_EQ(topicTotal, 400);
    // At least one generated question is left unplayable.
    EXPECT_LT(catalog->playable().size(), 400);
}

} // namespace
} // namespace lumora
