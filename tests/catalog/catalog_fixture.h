#pragma once

#include "features/catalog/domain/catalog.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <memory>

namespace lumora::test {

/// A small valid catalog file: two areas (one without sections of its own),
/// questions of several types, a case study across both areas, two sources.
nlohmann::ordered_json smallCatalogJson();

/// One valid question object with the given id and area.
nlohmann::ordered_json questionJson(const std::string &id, const std::string &areaId = "CivilProcedure",
                                    const std::string &type = "singleChoice");

/// Parses the JSON as the catalog file would be parsed.
CatalogResult parseJson(const nlohmann::ordered_json &root);

/// Parses and fails the test when the catalog does not load.
std::shared_ptr<const Catalog> loadOrFail(const nlohmann::ordered_json &root);

} // namespace lumora::test
