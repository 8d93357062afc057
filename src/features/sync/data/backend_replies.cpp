/*
 * Turns parsed backend reply objects into the domain results, reading each field through
 * ReplyFields so that a missing or wrongly typed required field fails with its path. Lists are
 * read element by element with an indexed path, and optional fields fall back to fixed defaults.
 */
#include "features/sync/data/backend_replies.h"

#include "features/sync/data/reply_fields.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace lumora::backend_replies {

namespace {

// Reads the array under key into a vector; an absent array yields an empty vector rather than a
// failure. Element i is read under the key's path followed by "[i]", so the third claim gets the
// claims path plus "[2]".
template<typename T, typename Read>
std::vector<T> readList(const ReplyFields &fields, const char *key, Read read) {
    std::vector<T> out;
    const nlohmann::json *array = fields.optionalArray(key);
    if (!array)
        return out;
    out.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i)
        out.push_back(read((*array)[i], fields.pathOf(key) + u'[' + QString::number(i) + u']'));
    return out;
}

std::vector<ServerInventoryItem> inventoryOf(const ReplyFields &fields) {
    return readList<ServerInventoryItem>(fields, "inventory", inventoryItem);
}

// A claim without an amount counts as amount 0.
ClaimResult claimResult(const nlohmann::json &value, const QString &path) {
    const ReplyFields fields(value, path);
    return ClaimResult{
        .eventId = fields.credential("eventId"),
        .accepted = fields.boolean("accepted"),
        .amount = fields.optionalAmount("amount").value_or(0),
        .note = fields.optionalString("note"),
    };
}

} // namespace

RegisteredProfile registration(const nlohmann::json &reply) {
    const ReplyFields fields(reply, {});
    return RegisteredProfile{
        .profileId = fields.credential("profileId"),
        .token = fields.credential("token"),
        .appAccountToken = fields.credential("appAccountToken"),
    };
}

RegisteredProfile link(const nlohmann::json &reply, const QString &sentToken) {
    const ReplyFields fields(reply, {});
    RegisteredProfile profile;
    profile.profileId = fields.credential("profileId");
    // A link reply may omit the token; the token sent with the request then stays in the profile.
    profile.token = fields.optionalCredential("token").value_or(sentToken);
    profile.appAccountToken = fields.credential("appAccountToken");
    return profile;
}

ServerEntry entry(const nlohmann::json &value, const QString &path) {
    const ReplyFields fields(value, path);
    return ServerEntry{
        .eventId = fields.credential("eventId"),
        .rewardKey = fields.optionalString("rewardKey"),
        .kind = fields.string("kind"),
        .amount = fields.amount("amount"),
        .reason = fields.optionalString("reason").value_or(QString()),
        .createdAt = fields.instant("createdAt"),
    };
}

// An item without a revoked flag is taken as not revoked.
ServerInventoryItem inventoryItem(const nlohmann::json &value, const QString &path) {
    const ReplyFields fields(value, path);
    return ServerInventoryItem{
        .itemId = fields.credential("itemId"),
        .source = fields.string("source"),
        .acquiredAt = fields.instant("acquiredAt"),
        .revoked = fields.optionalBool("revoked").value_or(false),
    };
}

// The balance is required, while claims, entries and inventory may each be absent and then come
// back empty.
SyncResult sync(const nlohmann::json &reply) {
    const ReplyFields fields(reply, {});
    SyncResult result;
    result.balance = fields.balance("balance");
    result.claims = readList<ClaimResult>(fields, "claims", claimResult);
    result.entries = readList<ServerEntry>(fields, "entries", entry);
    result.inventory = inventoryOf(fields);
    return result;
}

SpendResult purchase(const nlohmann::json &reply) {
    const ReplyFields fields(reply, {});
    SpendResult result;
    // The entry is optional: a missing key and an explicit null both leave it unset; otherwise it
    // is read under the path "entry".
    if (const auto it = reply.find("entry"); it != reply.end() && !it->is_null())
        result.entry = entry(*it, u"entry"_s);
    result.balance = fields.balance("balance");
    result.inventory = inventoryOf(fields);
    result.alreadyOwned = fields.optionalBool("alreadyOwned").value_or(false);
    return result;
}

} // namespace lumora::backend_replies
