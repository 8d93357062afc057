#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace lumora {

/// Settings of a synthetic catalog.
struct CatalogGeneratorOptions {
    int questions = 1000;
    std::uint64_t seed = 1;
};

/// Writes synthetic catalog files for benchmarks and tests: valid for the
/// loader, all seven question types, three areas (one without sections of its
/// own), topics whose counts match, case studies, read-only and reviewed
/// questions, German text of realistic length. The same options always give
/// the same bytes.
class CatalogGenerator {
public:
    static QByteArray generate(const CatalogGeneratorOptions &options);
    /// Generates into `path`; false with `error` set when the file cannot be written.
    static bool writeFile(const CatalogGeneratorOptions &options, const QString &path, QString *error = nullptr);
};

} // namespace lumora
