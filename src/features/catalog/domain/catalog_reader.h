#pragma once

#include "features/catalog/domain/catalog.h"

#include <nlohmann/json_fwd.hpp>

namespace lumora {

/// Reads the catalog file's JSON into catalog content, strictly: every
/// required key with its kind, integers without fraction or exponent.
/// Errors name the place of the fault ("questions[12].answers[0].id").
class CatalogReader {
public:
    /// The content, or the first fault in reading order.
    static std::variant<CatalogContent, CatalogError> read(const nlohmann::json &root);
};

} // namespace lumora
