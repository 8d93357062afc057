#pragma once

#include <QString>

#include <memory>
#include <variant>

namespace lumora {

class Catalog;

/// Why a catalog could not be loaded. The kind decides how the boot reports
/// it: format errors (bad UTF-8 or JSON, a wrong format number) as a damaged
/// catalog, type and state errors as a failure of the local data.
struct CatalogError {
    enum class Kind { format, type, state };

    Kind kind = Kind::format;
    QString message;

    friend bool operator==(const CatalogError &, const CatalogError &) = default;
};

/// The outcome of loading a catalog: the finished catalog or a typed error.
/// A plain value, so it crosses from a worker thread with its kind intact.
class CatalogResult {
public:
    CatalogResult() : _value(CatalogError{CatalogError::Kind::state, QString()}) {}
    CatalogResult(std::shared_ptr<const Catalog> catalog) : _value(std::move(catalog)) {}
    CatalogResult(CatalogError error) : _value(std::move(error)) {}

    bool ok() const { return std::holds_alternative<std::shared_ptr<const Catalog>>(_value); }
    /// The catalog; null when the load failed.
    std::shared_ptr<const Catalog> catalog() const {
        return ok() ? std::get<std::shared_ptr<const Catalog>>(_value) : nullptr;
    }
    /// The error; only meaningful when `ok()` is false.
    CatalogError error() const { return ok() ? CatalogError{} : std::get<CatalogError>(_value); }

private:
    std::variant<std::shared_ptr<const Catalog>, CatalogError> _value;
};

} // namespace lumora
