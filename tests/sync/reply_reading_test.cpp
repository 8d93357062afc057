/*
 * Feeds hand-built JSON straight into the backend_replies readers, with no network, to pin down
 * how a reply becomes a SyncResult, SpendResult or RegisteredProfile. The tests fix which fields
 * are optional and what they default to, how instants are normalised to UTC, and which shapes,
 * types and ranges make a reader throw ProtocolError. validEntry and validItem are minimal
 * well-formed records that tests copy and then change one field at a time. The last test covers
 * the opposite direction, ClaimRequest::toJson.
 */
#include "features/sync/data/backend_replies.h"
#include "features/sync/domain/claim_request.h"
#include "features/sync/domain/credential_text.h"
#include "features/sync/domain/protocol_error.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using nlohmann::json;

namespace lumora {
namespace {

// rewardKey and reason are left out on purpose, so readers must supply their defaults.
const json validEntry = {{"eventId", "e1"}, {"kind", "answer"}, {"amount", 5},
                         {"createdAt", "2025-03-14T09:26:53.589Z"}};
const json validItem = {{"itemId", "avatar_owl"}, {"source", "purchase"},
                        {"acquiredAt", "2025-03-14T09:26:53Z"}};

// Defaults traced: a claim without amount reads 0 with no note, an entry has no rewardKey and an
// empty reason, and an item is not revoked.
TEST(ReplyReadingTest, OptionalFieldsTakeTheirDefaults) {
    const SyncResult result = backend_replies::sync({{"balance", 7},
                                                     {"claims", {{{"eventId", "e1"}, {"accepted", false}}}},
                                                     {"entries", {validEntry}},
                                                     {"inventory", {validItem}}});
    EXPECT_EQ(result.balance, 7);
    ASSERT_EQ(result.claims.size(), 1u);
    EXPECT_EQ(result.claims[0].amount, 0);
    EXPECT_FALSE(result.claims[0].note.has_value());
    ASSERT_EQ(result.entries.size(), 1u);
    EXPECT_FALSE(result.entries[0].rewardKey.has_value());
    EXPECT_EQ(result.entries[0].reason, QString());
    ASSERT_EQ(result.inventory.size(), 1u);
    EXPECT_FALSE(result.inventory[0].revoked);

    // A null claims list reads as empty, and so do entries and inventory when they are absent.
    const SyncResult bare = backend_replies::sync({{"balance", 3}, {"claims", nullptr}});
    EXPECT_TRUE(bare.claims.empty() && bare.entries.empty() && bare.inventory.empty());

    // A null entry means no entry, and alreadyOwned defaults to false.
    const SpendResult spend = backend_replies::purchase({{"balance", 2}, {"entry", nullptr}});
    EXPECT_FALSE(spend.entry.has_value());
    EXPECT_FALSE(spend.alreadyOwned);
    EXPECT_TRUE(spend.inventory.empty());
}

TEST(ReplyReadingTest, InstantsWithAnOffsetBecomeUtc) {
    json entry = validEntry;
    entry["createdAt"] = "2025-03-14T10:26:53.589+01:00";
    const ServerEntry read = backend_replies::entry(entry, u"entry"_s);
    EXPECT_EQ(read.createdAt, Instant::fromUtc(2025, 3, 14, 9, 26, 53, 589));
    EXPECT_TRUE(read.createdAt.isUtc());
}

TEST(ReplyReadingTest, BrokenRepliesAreProtocolErrors) {
    // A discarded json value is used as a marker to remove the key rather than set it, so one
    // helper covers both a missing field and a wrongly typed one.
    const auto withEntry = [](const char *key, json value) {
        json entry = validEntry;
        if (value.is_discarded())
            entry.erase(key);
        else
            entry[key] = std::move(value);
        return json{{"balance", 0}, {"entries", {entry}}};
    };
    const json gone = json(json::value_t::discarded);
    // Integers are read strictly: 1.0 and "1" are refused, as is an unsigned value above qint64.
    // Lists must be arrays, accepted and revoked must be real booleans, and reason must be a
    // string.
    const std::vector<json> replies = {
        json::object(),                         // no balance
        {{"balance", 1.0}},                     // 1.0 is no integer
        {{"balance", "1"}},
        {{"balance", 18446744073709551615ull}}, // beyond qint64
        {{"balance", 0}, {"claims", json::object()}},
        {{"balance", 0}, {"claims", {{{"eventId", "e1"}}}}},
        {{"balance", 0}, {"claims", {{{"eventId", "e1"}, {"accepted", "yes"}}}}},
        {{"balance", 0}, {"entries", {42}}},
        withEntry("eventId", gone),
        withEntry("kind", gone),
        withEntry("amount", 1.5),
        withEntry("createdAt", "gestern"),
        withEntry("reason", 3),
        {{"balance", 0}, {"inventory", {{{"itemId", "x"}, {"source", "s"}, {"acquiredAt", "2025-01-01T00:00:00Z"},
                                         {"revoked", 1}}}}},
    };
    for (const json &reply : replies)
        EXPECT_THROW(backend_replies::sync(reply), ProtocolError) << reply.dump();
}

TEST(ReplyReadingTest, AmountsBeyondASaneRangeAreProtocolErrors) {
    const auto entryOf = [](json amount) {
        json entry = validEntry;
        entry["amount"] = std::move(amount);
        return entry;
    };
    const auto claimOf = [](json amount) {
        return json{{"eventId", "e1"}, {"accepted", true}, {"amount", std::move(amount)}};
    };
    // Amounts are accepted in the inclusive range of minus to plus one million; one step past
    // either bound, or the qint64 extremes, is refused.
    const struct {
        json amount;
        bool accepted;
    } cases[] = {
        {1'000'000, true},      {-1'000'000, true},       {0, true},
        {1'000'001, false},     {-1'000'001, false},      {9223372036854775807ll, false},
        {-9223372036854775807ll - 1, false},
    };
    // Each amount is tried in all three places it can occur: a sync entry, a sync claim and a
    // purchase entry.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount.dump());
        const json withEntry{{"balance", 0}, {"entries", {entryOf(c.amount)}}};
        const json withClaim{{"balance", 0}, {"claims", {claimOf(c.amount)}}};
        const json spend{{"balance", 0}, {"entry", entryOf(c.amount)}};
        if (c.accepted) {
            EXPECT_EQ(backend_replies::sync(withEntry).entries.at(0).amount, c.amount.get<qint64>());
            EXPECT_EQ(backend_replies::sync(withClaim).claims.at(0).amount, c.amount.get<qint64>());
            EXPECT_NO_THROW(backend_replies::purchase(spend));
        } else {
            EXPECT_THROW(backend_replies::sync(withEntry), ProtocolError);
            EXPECT_THROW(backend_replies::sync(withClaim), ProtocolError);
            EXPECT_THROW(backend_replies::purchase(spend), ProtocolError);
        }
    }
}

// A balance is bounded like an entry's amount, only a thousand times wider:
// one near qint64's limit once overflowed the wallet's sum and the shop's
// "dir fehlen noch" line.
TEST(ReplyReadingTest, BalancesBeyondTheirBoundAreProtocolErrors) {
    // Balances are bounded at plus and minus one billion inclusive; a value 300 below qint64's
    // maximum is refused as well.
    const struct {
        json balance;
        bool accepted;
    } cases[] = {
        {1'000'000'000, true},  {-1'000'000'000, true},  {0, true},
        {1'000'000'001, false}, {-1'000'000'001, false}, {9223372036854775807ll - 300, false},
        {-9223372036854775807ll - 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.balance.dump());
        const json reply{{"balance", c.balance}};
        if (c.accepted) {
            EXPECT_EQ(backend_replies::sync(reply).balance, c.balance.get<qint64>());
            EXPECT_EQ(backend_replies::purchase(reply).balance, c.balance.get<qint64>());
        } else {
            // Unary plus turns the captureless lambdas into function pointers of one type, so both
            // readers fit in one initializer list.
            for (const auto &read : {+[](const json &r) { backend_replies::sync(r); },
                                     +[](const json &r) { backend_replies::purchase(r); }}) {
                // The catch checks the exact message; an exception of any other type escapes and
                // fails the test.
                try {
                    read(reply);
                    ADD_FAILURE() << "accepted";
                } catch (const ProtocolError &error) {
                    EXPECT_EQ(error.message(),
                              u"Ungültige Antwort des Servers: „balance“ liegt außerhalb des zulässigen Bereichs."_s);
                }
            }
        }
    }
}

TEST(ReplyReadingTest, UnsafeCredentialsAreRefused) {
    const json base = {{"profileId", "p1"}, {"token", "tok"}, {"appAccountToken", "acc"}};
    EXPECT_EQ(backend_replies::registration(base).token, u"tok"_s);
    // Each credential field refuses an empty value, one character over maxCredentialLength, CR,
    // LF, DEL, a zero-width space, null and a number.
    const std::vector<json> badValues = {"", std::string(maxCredentialLength + 1, 'a'), "to\nken", "to\rken",
                                         "tok\x7f", "to\u200bken", nullptr, 17};
    for (const char *key : {"profileId", "token", "appAccountToken"}) {
        for (const json &value : badValues) {
            json reply = base;
            reply[key] = value;
            EXPECT_THROW(backend_replies::registration(reply), ProtocolError) << key << " = " << value.dump();
        }
    }
    // The bound is inclusive: exactly maxCredentialLength characters are accepted.
    json longest = base;
    longest["token"] = std::string(maxCredentialLength, 'a');
    EXPECT_NO_THROW(backend_replies::registration(longest));
}

// An absent or null token keeps the one that was sent; only a string replaces it.
TEST(ReplyReadingTest, LinkKeepsTheSentTokenWhenTheReplyHasNone) {
    const json reply = {{"profileId", "p1"}, {"appAccountToken", "acc"}};
    EXPECT_EQ(backend_replies::link(reply, u"sent"_s).token, u"sent"_s);
    json withNull = reply;
    withNull["token"] = nullptr;
    EXPECT_EQ(backend_replies::link(withNull, u"sent"_s).token, u"sent"_s);
    json rotated = reply;
    rotated["token"] = "new";
    EXPECT_EQ(backend_replies::link(rotated, u"sent"_s).token, u"new"_s);
}

// Keys are written in a fixed order, and an offset instant is written in UTC with milliseconds;
// when a sub-millisecond part is present, six fractional digits are written instead, so 7
// microseconds becomes .000007Z.
TEST(ClaimRequestTest, WritesUtcTextWithMillisecondsOrMicroseconds) {
    ClaimRequest claim{u"e1"_s, u"answer:q1"_s, u"answer"_s,
                       Instant::fromUtc(2025, 3, 14, 9, 26, 53, 589).withOffset(3600), u"2025.1"_s};
    EXPECT_EQ(claim.toJson().dump(),
              R"({"eventId":"e1","rewardKey":"answer:q1","kind":"answer","occurredAt":"2025-03-14T09:26:53.589Z","catalogVersion":"2025.1"})");
    claim.occurredAt = Instant::fromUtc(2025, 3, 14, 9, 26, 53, 0, 7);
    EXPECT_EQ(claim.toJson()["occurredAt"], "2025-03-14T09:26:53.000007Z");
}

} // namespace
} // namespace lumora
