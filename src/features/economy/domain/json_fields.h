#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <cstddef>

namespace lumora {

/// Strict reader over one JSON object of a shipped asset. Every accessor
/// either returns the value in exactly the expected JSON type or throws an
/// `AssetFormatError` that names the field by its full path
/// ("rewards.startCoins", "items[2].price"); nothing is ever defaulted.
class JsonFields {
public:
    /// Checks that `value` is an object; `path` is empty for the top level.
    JsonFields(const nlohmann::json &value, QString asset, QString path = {});

    QString string(const char *key) const;
    /// A JSON integer (5, never 5.0) from 0 up to the largest `int`.
    int nonNegativeInt(const char *key) const;
    JsonFields object(const char *key) const;
    /// Checks that the field is an array; read its elements with `element`.
    const nlohmann::json &array(const char *key) const;
    /// Element `index` of the array field `key`, which must be an object.
    JsonFields element(const char *key, std::size_t index) const;

    const nlohmann::json &json() const { return _value; }
    const QString &path() const { return _path; }

private:
    const nlohmann::json &require(const char *key) const;
    QString pathOf(const char *key) const;
    [[noreturn]] void fail(const QString &path, const QString &problem) const;

    const nlohmann::json &_value;
    QString _asset;
    QString _path;
};

} // namespace lumora
