#pragma once

#include "core/time/instant.h"

#include <QString>

#include <nlohmann/json.hpp>

namespace lumora {

/// One pending coin claim as the sync sends it to the server.
struct ClaimRequest {
    QString eventId;
    QString rewardKey;
    QString kind;
    Instant occurredAt;
    QString catalogVersion;

    /// The wire object, keys in a fixed order; `occurredAt` in UTC with
    /// milliseconds (microseconds when present) and "Z".
    nlohmann::ordered_json toJson() const;

    friend bool operator==(const ClaimRequest &, const ClaimRequest &) = default;
};

} // namespace lumora
