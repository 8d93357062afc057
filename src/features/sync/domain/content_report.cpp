/*
 * Serialises a content report into an ordered JSON object whose seven keys keep their insertion
 * order on the wire.
 */
#include "features/sync/domain/content_report.h"

namespace lumora {

nlohmann::ordered_json ContentReport::toJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["id"] = id.toStdString();
    out["questionId"] = questionId.toStdString();
    out["revision"] = revision.toStdString();
    out["catalogVersion"] = catalogVersion.toStdString();
    out["category"] = category.toStdString();
    out["note"] = note.toStdString();
    // Converting to UTC first makes reports created in any time zone render the same way.
    out["createdAt"] = createdAt.toUtc().toIsoText().toStdString();
    return out;
}

} // namespace lumora
