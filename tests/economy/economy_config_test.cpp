/*
 * Tests how EconomyConfig::parse reads the economy asset and how it fails. validDocument is a
 * baseline that parses. Each test edits one part of it through nlohmann::json, serialises it with
 * textOf and parses it again. Failures are thrown as AssetFormatError, and parseError turns them
 * into their message text so a test can check which field the message names.
 */
#include "features/economy/domain/asset_format_error.h"
#include "features/economy/domain/economy_config.h"

#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using nlohmann::json;

namespace lumora {
namespace {

QByteArray shippedAsset()
{
    QFile file(test::sourceDir() + u"/assets/config/economy.json"_s);
    // EXPECT rather than ASSERT because the helper returns a value; if the file cannot be opened,
    // the empty result is passed on and the parser rejects it as invalid JSON.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

json validDocument()
{
    return json::parse(R"({
      "economyVersion": "test-1",
      "rewards": {
        "startCoins": 50, "firstCorrect": 3, "firstCorrectDailyCap": 30, "reviewCorrect": 1,
        "reviewDailyCap": 40, "dailyRound": 15, "akteStage": 20, "akteComplete": 50,
        "achievement": 25, "claimMaxAgeDays": 30
      },
      "items": [
        {"id": "avatar.bibliotheksprofi", "price": 150},
        {"id": "avatar.richter_in_spe", "price": 400}
      ]
    })");
}

QByteArray textOf(const json &document)
{
    // dump writes compact JSON, and a float such as 10.0 keeps its decimal point, which lets the
    // parser tell it apart from an integer.
    return QByteArray::fromStdString(document.dump());
}

// The error's text, or a marker when parsing wrongly succeeded.
QString parseError(const QByteArray &text)
{
    try {
        EconomyConfig::parse(text);
    } catch (const AssetFormatError &error) {
        // Every failure must name the asset path, and what() must carry the same text as
        // message(), encoded as UTF-8.
        EXPECT_EQ(error.asset(), u"assets/config/economy.json"_s);
        EXPECT_EQ(error.message(), QString::fromUtf8(error.what()));
        return error.message();
    }
    return u"<parsed>"_s;
}

TEST(EconomyConfigParse, ShippedAssetParsesCompletely)
{
    const EconomyConfig config = EconomyConfig::parse(shippedAsset());
    EXPECT_FALSE(config.economyVersion.isEmpty());
    EXPECT_GT(config.rewards.startCoins, 0);
    EXPECT_GT(config.rewards.firstCorrect, 0);
    EXPECT_GT(config.rewards.firstCorrectDailyCap, 0);
    EXPECT_GT(config.rewards.dailyRound, 0);
    EXPECT_GT(config.rewards.claimMaxAgeDays, 0);
    // 46 is the 50 avatars minus the four free ones, in line with the catalogue test that only
    // coin avatars are priced.
    EXPECT_EQ(config.prices.size(), 46);
}

TEST(EconomyConfigParse, ReadsEveryFieldUnderItsOwnKey)
{
    // Distinct values catch two keys read into the wrong fields.
    json document = validDocument();
    const char *const keys[] = {"startCoins",   "firstCorrect", "firstCorrectDailyCap", "reviewCorrect",
                                "reviewDailyCap", "dailyRound", "akteStage",            "akteComplete",
                                "achievement",  "claimMaxAgeDays"};
    int value = 1;
    for (const char *key : keys)
        document["rewards"][key] = value++;
    const EconomyConfig config = EconomyConfig::parse(textOf(document));

    const RewardConfig expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(config.rewards, expected);
    EXPECT_EQ(config.economyVersion, u"test-1"_s);
    EXPECT_EQ(config.prices, (QList<ItemPrice>{{u"avatar.bibliotheksprofi"_s, 150}, {u"avatar.richter_in_spe"_s, 400}}));
}

TEST(EconomyConfigParse, RepeatedItemTakesLaterPriceAtFirstPosition)
{
    json document = validDocument();
    document["items"].push_back({{"id", "avatar.bibliotheksprofi"}, {"price", 90}});
    const EconomyConfig config = EconomyConfig::parse(textOf(document));

    // The repeated id keeps the list at two entries: its price is replaced by the later 90, but it
    // stays first.
    EXPECT_EQ(config.prices, (QList<ItemPrice>{{u"avatar.bibliotheksprofi"_s, 90}, {u"avatar.richter_in_spe"_s, 400}}));
    EXPECT_EQ(config.priceOf(u"avatar.bibliotheksprofi"_s), 90);
}

TEST(EconomyConfigParse, EmptyItemsLeaveEverythingUnpriced)
{
    json document = validDocument();
    document["items"] = json::array();
    const EconomyConfig config = EconomyConfig::parse(textOf(document));

    EXPECT_TRUE(config.prices.isEmpty());
    EXPECT_EQ(config.priceOf(u"avatar.bibliotheksprofi"_s), std::nullopt);
}

// Zero is a valid amount, cap and price; the mutations below show that negative values are
// rejected.
TEST(EconomyConfigParse, ZeroAmountsAndCapsAreAllowed)
{
    json document = validDocument();
    document["rewards"]["firstCorrect"] = 0;
    document["rewards"]["reviewDailyCap"] = 0;
    document["items"][0]["price"] = 0;
    const EconomyConfig config = EconomyConfig::parse(textOf(document));
    EXPECT_EQ(config.rewards.firstCorrect, 0);
    EXPECT_EQ(config.rewards.reviewDailyCap, 0);
    EXPECT_EQ(config.priceOf(u"avatar.bibliotheksprofi"_s), 0);
}

struct Mutation {
    const char *name;
    // Edits the valid document so that exactly one thing is broken.
    std::function<void(json &)> apply;
    /// The field the message must name, in „…“ quotes.
    QString field;
};

// Parameterised over Mutation, so each broken document runs as its own named test.
class EconomyConfigMutation : public ::testing::TestWithParam<Mutation> {};

TEST_P(EconomyConfigMutation, FailsNamingTheField)
{
    json document = validDocument();
    GetParam().apply(document);
    const QString message = parseError(textOf(document));

    // The field path is matched inside the quotes „ and “; nested keys are joined by dots and
    // array entries are written as [index], as in items[1].price.
    EXPECT_TRUE(message.contains(u"„"_s + GetParam().field + u"“"_s)) << message.toStdString();
}

// The name generator uses each Mutation's name, so names must stay unique and use only letters,
// digits and underscores for gtest to accept them. The out-of-range case uses 3000000000, which is
// above the largest 32-bit int, 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Mutations, EconomyConfigMutation,
    ::testing::Values(
        Mutation{"IntegerWrittenAsFloat", [](json &d) { d["rewards"]["startCoins"] = 10.0; }, u"rewards.startCoins"_s},
        Mutation{"LastRewardKeyMissing", [](json &d) { d["rewards"].erase("claimMaxAgeDays"); },
                 u"rewards.claimMaxAgeDays"_s},
        Mutation{"IntegerAsText", [](json &d) { d["rewards"]["dailyRound"] = "15"; }, u"rewards.dailyRound"_s},
        Mutation{"IntegerAsBoolean", [](json &d) { d["rewards"]["akteStage"] = true; }, u"rewards.akteStage"_s},
        Mutation{"NegativeCap", [](json &d) { d["rewards"]["reviewDailyCap"] = -1; }, u"rewards.reviewDailyCap"_s},
        Mutation{"IntegerBeyondRange", [](json &d) { d["rewards"]["achievement"] = 3000000000LL; },
                 u"rewards.achievement"_s},
        Mutation{"VersionAsNumber", [](json &d) { d["economyVersion"] = 1; }, u"economyVersion"_s},
        Mutation{"VersionNull", [](json &d) { d["economyVersion"] = nullptr; }, u"economyVersion"_s},
        Mutation{"VersionMissing", [](json &d) { d.erase("economyVersion"); }, u"economyVersion"_s},
        Mutation{"RewardsNotAnObject", [](json &d) { d["rewards"] = json::array(); }, u"rewards"_s},
        Mutation{"ItemsMissing", [](json &d) { d.erase("items"); }, u"items"_s},
        Mutation{"ItemsNotAnArray", [](json &d) { d["items"] = json::object(); }, u"items"_s},
        Mutation{"ItemNotAnObject", [](json &d) { d["items"][1] = 5; }, u"items[1]"_s},
        Mutation{"PriceAsFloatInLastItem", [](json &d) { d["items"][1]["price"] = 5.0; }, u"items[1].price"_s},
        Mutation{"NegativePrice", [](json &d) { d["items"][0]["price"] = -5; }, u"items[0].price"_s},
        Mutation{"PriceMissing", [](json &d) { d["items"][0].erase("price"); }, u"items[0].price"_s},
        Mutation{"IdAsNumber", [](json &d) { d["items"][0]["id"] = 3; }, u"items[0].id"_s}),
    [](const ::testing::TestParamInfo<Mutation> &param) { return std::string(param.param.name); });

TEST(EconomyConfigParse, TextThatIsNoJsonObjectFails)
{
    // Truncated text, a lead byte with no continuation byte, bytes that never occur in UTF-8, and
    // a comment line all give the invalid-JSON message. An array or a string at the top level is
    // well-formed JSON and gets the top-level-object message instead.
    const struct {
        QByteArray text;
        QString expected;
    } cases[] = {
        {QByteArray(), u"kein gültiges JSON"_s},
        {QByteArray("{\"economyVersion\": \"1\", "), u"kein gültiges JSON"_s},
        {QByteArray("{\"economyVersion\": \"caf\xC3\", \"rewards\": {}, \"items\": []}"), u"kein gültiges JSON"_s},
        {QByteArray("{\"economyVersion\": \"\xFF\xFE\"}"), u"kein gültiges JSON"_s},
        {QByteArray("// note\n{}"), u"kein gültiges JSON"_s},
        {QByteArray("[]"), u"oberste Ebene muss ein Objekt sein"_s},
        {QByteArray("\"economy\""), u"oberste Ebene muss ein Objekt sein"_s},
    };
    for (const auto &c : cases) {
        const QString message = parseError(c.text);
        EXPECT_TRUE(message.contains(c.expected)) << c.text.toStdString() << " -> " << message.toStdString();
    }
}

TEST(EconomyConfigParse, ErrorTextIsGermanAndShowsWhatWasFound)
{
    json document = validDocument();
    document["rewards"]["startCoins"] = 10.0;
    // The whole message is fixed: the asset in quotes, the field in quotes, the kind expected,
    // then what was found with its kind and its value as written, here a float shown as 10.0.
    EXPECT_EQ(parseError(textOf(document)),
              u"Die Datei „assets/config/economy.json“ ist fehlerhaft: „rewards.startCoins“ muss eine ganze Zahl "
              u"sein, gefunden: Kommazahl 10.0"_s);
}

} // namespace
} // namespace lumora
