/*
 * Serialises a pending claim into an ordered JSON object, so the five keys go out in insertion
 * order. The timestamp is converted to UTC before it is rendered as ISO text.
 */
#include "features/sync/domain/claim_request.h"

namespace lumora {

nlohmann::ordered_json ClaimRequest::toJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["eventId"] = eventId.toStdString();
    out["rewardKey"] = rewardKey.toStdString();
    out["kind"] = kind.toStdString();
    out["occurredAt"] = occurredAt.toUtc().toIsoText().toStdString();
    out["catalogVersion"] = catalogVersion.toStdString();
    return out;
}

} // namespace lumora
