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
    /// The same content as `read` of the parsed text, read question by
    /// question on several threads without the whole document in memory.
    /// Nothing when the text is faulty or unusually shaped: `read` then
    /// finds and names the fault.
    static std::optional<CatalogContent> readInParts(QByteArrayView text);
};

} // namespace lumora
