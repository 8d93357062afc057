#pragma once

#include "features/sync/domain/backend_results.h"
#include "features/sync/domain/registered_profile.h"

#include <QString>

#include <nlohmann/json.hpp>

namespace lumora {

/// Readers that turn a reply object of the backend into its value type.
/// Each throws `ProtocolError` for a reply that breaks the protocol.
namespace backend_replies {

RegisteredProfile registration(const nlohmann::json &reply);
/// A link reply; without a "token" the token that was sent stays.
RegisteredProfile link(const nlohmann::json &reply, const QString &sentToken);
SyncResult sync(const nlohmann::json &reply);
SpendResult purchase(const nlohmann::json &reply);
ServerEntry entry(const nlohmann::json &value, const QString &path);
ServerInventoryItem inventoryItem(const nlohmann::json &value, const QString &path);

} // namespace backend_replies

} // namespace lumora
