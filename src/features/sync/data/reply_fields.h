#pragma once

#include "core/time/instant.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace lumora {

/// Strict reader over one JSON object of a backend reply. A required field
/// that is missing or of another type, and an optional one of another type,
/// throw `ProtocolError` naming the field ("entries[2].createdAt"). Null
/// counts as absent for optional fields.
class ReplyFields {
public:
    /// Throws when `value` is not an object.
    ReplyFields(const nlohmann::json &value, QString path);

    QString string(const char *key) const;
    std::optional<QString> optionalString(const char *key) const;
    /// A server-issued token or id: a string that passes `isSafeCredentialText`.
    QString credential(const char *key) const;
    std::optional<QString> optionalCredential(const char *key) const;
    /// A JSON integer (never 5.0) within the range of qint64.
    qint64 integer(const char *key) const;
    std::optional<qint64> optionalInteger(const char *key) const;
    /// A coin amount of one entry: an integer within ±`kAmountLimit`. Larger
    /// values are no answer of a sane server and would overflow sums.
    qint64 amount(const char *key) const;
    std::optional<qint64> optionalAmount(const char *key) const;
    static constexpr qint64 kAmountLimit = 1'000'000;
    /// A balance: an integer within ±`kBalanceLimit`, a thousand of the
    /// largest entries. Far beyond what learning earns, and far enough from
    /// qint64's limits that no sum with a price or the pending claims wraps.
    qint64 balance(const char *key) const;
    static constexpr qint64 kBalanceLimit = 1000 * kAmountLimit;
    std::optional<bool> optionalBool(const char *key) const;
    bool boolean(const char *key) const;
    /// ISO-8601 text, converted to UTC.
    Instant instant(const char *key) const;
    /// The array, or null when the field is absent or null.
    const nlohmann::json *optionalArray(const char *key) const;

    QString pathOf(const char *key) const;

private:
    const nlohmann::json *find(const char *key) const;
    const nlohmann::json &require(const char *key) const;
    [[noreturn]] void wrongType(const char *key) const;
    qint64 bounded(const char *key, qint64 limit) const;

    const nlohmann::json &_value;
    QString _path;
};

} // namespace lumora
