/*
 * Tests QuizMode's names and display texts, and QuizConfig's JSON storage, comparison key and
 * copyWith. fullConfig sets every field to a non-default value and gives its sets unsorted and in
 * mixed case, so the encoding test can show sorting and fixed key order. The round-trip and copy
 * tests can then see each field survive. Decoding is expected to fill absent or null keys with
 * defaults, drop unknown difficulties and keys, and throw QuizFormatError on wrong types or
 * unknown modes.
 */
#include "features/quiz/domain/quiz_config.h"
#include "features/quiz/domain/quiz_format_error.h"
#include "features/quiz/domain/quiz_mode.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;

// akteStage 0 and onlyNew true differ from the defaults, so a round trip that lost them would
// show. S1 and s1 stay separate set members because the texts differ in case.
QuizConfig fullConfig() {
    return QuizConfig({
        .mode = QuizMode::akte,
        .sectionKeys = {u"s2"_s, u"S1"_s, u"s1"_s},
        .topicIds = {u"t9"_s, u"t10"_s},
        .difficulties = {Difficulty::medium, Difficulty::easy, Difficulty::hard},
        .questionCount = 12,
        .timeLimitSeconds = 900,
        .questionIds = QStringList{u"q3"_s, u"q1"_s, u"q2"_s},
        .akteId = u"akte-erbe"_s,
        .akteStage = 0,
        .onlyNew = true,
        .title = u"Der Fall „Erbe“"_s,
        .areaId = u"A1"_s,
    });
}

TEST(QuizMode, NamesParseBackAndOtherTextsAreRefused) {
    // Every mode must parse back from its own name.
    for (QuizMode mode : allQuizModes)
        EXPECT_EQ(parseQuizMode(quizModeName(mode)), mode);
    EXPECT_EQ(quizModeName(QuizMode::akte), u"akte"_s);
    EXPECT_EQ(quizModeLabel(QuizMode::exam), u"Prüfungssimulation"_s);
    EXPECT_EQ(quizModeDescription(QuizMode::akte), u"Einen Akt in Etappen bearbeiten, Stempel sammeln und abschließen."_s);
    // Parsing is exact: another case, a trailing space, empty text or an unknown word all throw.
    for (const QString &bad : {u"Training"_s, u"training "_s, u""_s, u"quiz"_s})
        EXPECT_THROW(parseQuizMode(bad), QuizFormatError) << bad.toStdString();
}

TEST(QuizConfigJson, WritesAllTwelveKeysInFixedOrderWithSortedSets) {
    // Sets are written sorted by plain string order, so "S1" precedes "s1" and "t10" precedes
    // "t9". questionIds is a list and keeps its given order q3, q1, q2.
    EXPECT_EQ(fullConfig().encode(),
              uR"({"mode":"akte","sections":["S1","s1","s2"],"topics":["t10","t9"],)"
              uR"("difficulties":["easy","hard","medium"],"count":12,"timeLimit":900,)"
              uR"("questionIds":["q3","q1","q2"],"akteId":"akte-erbe","akteStage":0,"onlyNew":true,)"
              uR"("title":"Der Fall „Erbe“","area":"A1"})"_s);

    // With only mode and count set, empty sets still appear as [], onlyNew as false and each
    // optional value as null, so both outputs carry the same twelve keys.
    EXPECT_EQ(QuizConfig({.mode = QuizMode::training, .questionCount = 20}).encode(),
              uR"({"mode":"training","sections":[],"topics":[],"difficulties":[],"count":20,"timeLimit":null,)"
              uR"("questionIds":null,"akteId":null,"akteStage":null,"onlyNew":false,"title":null,"area":null})"_s);
}

TEST(QuizConfigJson, RoundTripKeepsEveryField) {
    const QuizConfig original = fullConfig();
    const QuizConfig read = QuizConfig::decode(original.encode());
    EXPECT_EQ(read.mode(), original.mode());
    EXPECT_EQ(read.sectionKeys(), original.sectionKeys());
    EXPECT_EQ(read.topicIds(), original.topicIds());
    EXPECT_EQ(read.difficulties(), original.difficulties());
    EXPECT_EQ(read.questionCount(), 12);
    EXPECT_EQ(read.timeLimitSeconds(), 900);
    EXPECT_EQ(read.questionIds(), original.questionIds());
    EXPECT_EQ(read.akteId(), original.akteId());
    EXPECT_EQ(read.akteStage(), 0);
    EXPECT_TRUE(read.onlyNew());
    EXPECT_EQ(read.title(), original.title());
    EXPECT_EQ(read.areaId(), original.areaId());
    // Re-encoding the decoded config must give the same text, which also covers anything the field
    // checks above might miss.
    EXPECT_EQ(read.encode(), original.encode());
}

TEST(QuizConfigJson, AbsentAndNullKeysTakeTheirDefaults) {
    // "extreme" is an unknown difficulty and is dropped rather than refused. "future" is an
    // unknown key and is ignored, and null sections read as an empty set.
    const QuizConfig c = QuizConfig::decode(
        uR"({"mode":"daily","sections":null,"difficulties":["easy","extreme"],"timeLimit":null,"future":{"x":1}})"_s);
    EXPECT_EQ(c.mode(), QuizMode::daily);
    EXPECT_TRUE(c.sectionKeys().isEmpty());
    EXPECT_TRUE(c.topicIds().isEmpty());
    EXPECT_EQ(c.difficulties(), EnumSet<Difficulty>{Difficulty::easy});
    // An absent count takes the default of 10.
    EXPECT_EQ(c.questionCount(), 10);
    // A null time limit reads as no limit, the same as an absent one.
    EXPECT_FALSE(c.timeLimitSeconds());
    EXPECT_FALSE(c.questionIds());
    EXPECT_FALSE(c.onlyNew());
    EXPECT_FALSE(c.areaId());

    // Duplicate topics collapse in the set, and an empty questionIds list stays present as an
    // empty list, distinct from an absent key.
    const QuizConfig dup = QuizConfig::decode(uR"({"mode":"training","topics":["t1","t1"],"questionIds":[]})"_s);
    EXPECT_EQ(dup.topicIds(), QSet<QString>{u"t1"_s});
    ASSERT_TRUE(dup.questionIds());
    EXPECT_TRUE(dup.questionIds()->isEmpty());
}

TEST(QuizConfigJson, RefusesWrongTypesAndUnknownModes) {
    const struct {
        const char *name;
        QString json;
    } cases[] = {
        {"unknown mode", uR"({"mode":"Training"})"_s},
        {"mode missing", uR"({"count":10})"_s},
        {"mode not a text", uR"({"mode":3})"_s},
        {"count as text", uR"({"mode":"duel","count":"10"})"_s},
        {"count as fraction", uR"({"mode":"duel","count":10.0})"_s},
        {"count as yes/no", uR"({"mode":"duel","count":true})"_s},
        {"count beyond int", uR"({"mode":"duel","count":4294967296})"_s},
        {"time limit as text", uR"({"mode":"duel","timeLimit":"90"})"_s},
        {"sections not a list", uR"({"mode":"duel","sections":"s1"})"_s},
        {"section not a text", uR"({"mode":"duel","sections":[1]})"_s},
        {"difficulty not a text", uR"({"mode":"duel","difficulties":[0]})"_s},
        {"question ids not a list", uR"({"mode":"akte","questionIds":"q1"})"_s},
        {"onlyNew as number", uR"({"mode":"duel","onlyNew":1})"_s},
        {"title as number", uR"({"mode":"duel","title":5})"_s},
        {"area as list", uR"({"mode":"duel","area":["A1"]})"_s},
        {"not an object", uR"(["training"])"_s},
        {"not JSON", uR"({"mode":"duel",)"_s},
    };
    for (const auto &c : cases)
        EXPECT_THROW(QuizConfig::decode(c.json), QuizFormatError) << c.name;
}

// The key joins mode, a version tag, area, sections sorted and joined by +, count and time limit.
// A missing time limit gives 0, and with neither area nor sections the single segment alle takes
// their place. The third row shows topics, difficulties, onlyNew and title leave the key
// unchanged, and the last shows section order does not matter.
TEST(QuizConfigKey, NamesAreaSectionsCountAndLimitOnly) {
    const struct {
        QuizConfig config;
        QString key;
    } cases[] = {
        {QuizConfig({.mode = QuizMode::duel, .sectionKeys = {u"s2"_s, u"s1"_s}, .questionCount = 10,
                     .timeLimitSeconds = 90, .areaId = u"A1"_s}),
         u"duel:v1:A1:s1+s2:10:90"_s},
        {QuizConfig({.mode = QuizMode::duel, .questionCount = 10}), u"duel:v1:alle:10:0"_s},
        {QuizConfig({.mode = QuizMode::duel, .topicIds = {u"t1"_s}, .difficulties = {Difficulty::hard},
                     .questionCount = 10, .onlyNew = true, .title = u"Blitz"_s}),
         u"duel:v1:alle:10:0"_s},
        {QuizConfig({.mode = QuizMode::duel, .sectionKeys = {u"s1"_s, u"s2"_s}, .questionCount = 10,
                     .timeLimitSeconds = 90, .areaId = u"A1"_s}),
         u"duel:v1:A1:s1+s2:10:90"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.config.comparisonKey(), c.key);
}

TEST(QuizConfigCopy, ChangesOnlyWhatIsGiven) {
    const QuizConfig base = fullConfig();
    // Passing nullopt for timeLimitSeconds keeps the base's value instead of clearing it, so the
    // encoding is unchanged.
    const QuizConfig same = base.copyWith({.timeLimitSeconds = std::nullopt});
    EXPECT_EQ(same.encode(), base.encode());

    // An explicit empty set and an explicit false do replace the base's values. Every field not
    // named keeps its base value, as the checks below confirm.
    const QuizConfig changed = base.copyWith({.areaId = u"A2"_s,
                                              .sectionKeys = QSet<QString>{},
                                              .questionCount = 5,
                                              .timeLimitSeconds = 60,
                                              .onlyNew = false});
    EXPECT_EQ(changed.areaId(), u"A2"_s);
    EXPECT_TRUE(changed.sectionKeys().isEmpty());
    EXPECT_EQ(changed.questionCount(), 5);
    EXPECT_EQ(changed.timeLimitSeconds(), 60);
    EXPECT_FALSE(changed.onlyNew());
    EXPECT_EQ(changed.topicIds(), base.topicIds());
    EXPECT_EQ(changed.mode(), QuizMode::akte);
    EXPECT_EQ(changed.questionIds(), base.questionIds());
    EXPECT_EQ(changed.akteId(), base.akteId());
    EXPECT_EQ(changed.akteStage(), base.akteStage());
    EXPECT_EQ(changed.title(), base.title());
}

} // namespace
} // namespace lumora
