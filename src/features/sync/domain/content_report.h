#pragma once

#include "core/time/instant.h"

#include <QString>

#include <nlohmann/json.hpp>

namespace lumora {

/// A learner's report on one question, as it is delivered to the server.
struct ContentReport {
    QString id;
    QString questionId;
    QString revision;
    QString catalogVersion;
    QString category;
    QString note;
    Instant createdAt;

    /// The wire object; `createdAt` in UTC as stored text.
    nlohmann::ordered_json toJson() const;

    friend bool operator==(const ContentReport &, const ContentReport &) = default;
};

} // namespace lumora
