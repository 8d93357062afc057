/*
 * Reads typed fields out of one JSON object of a server reply and turns every absence, wrong type
 * or out-of-range value into a ProtocolError whose text names the field's dotted path. `find` is
 * the base: it treats a missing key and a JSON null alike. `require` builds on it for mandatory
 * fields. Each optional reader asks `find` first and only then calls the mandatory reader, so a
 * present value of the wrong type still throws. The object is held by reference, so the JSON must
 * outlive the reader.
 */
#include "features/sync/data/reply_fields.h"

#include "features/sync/domain/credential_text.h"
#include "features/sync/domain/protocol_error.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

QString quoted(const QString &path) {
    // Wraps the path in German low and high quotation marks, so error texts read as
    // „entries[2].createdAt“.
    return u"„"_s + path + u"“"_s;
}

} // namespace

ReplyFields::ReplyFields(const nlohmann::json &value, QString path) : _value(value), _path(std::move(path)) {
    // Checking once here lets every accessor call `find` on an object. An empty path, meaning the
    // top-level reply, gives the shorter message without a field name.
    if (!_value.is_object())
        throw ProtocolError(u"Ungültige Antwort des Servers: "_s +
                            (_path.isEmpty() ? u"kein Objekt."_s : quoted(_path) + u" ist kein Objekt."_s));
}

QString ReplyFields::pathOf(const char *key) const {
    const QString name = QString::fromUtf8(key);
    // Example: path "entries[2]" and key "createdAt" give "entries[2].createdAt", while an empty
    // path gives just "createdAt".
    return _path.isEmpty() ? name : _path + u'.' + name;
}

const nlohmann::json *ReplyFields::find(const char *key) const {
    const auto it = _value.find(key);
    // A null value is reported as absent. Optional readers therefore return nullopt, and required
    // ones report "fehlt" rather than "hat den falschen Typ".
    if (it == _value.end() || it->is_null())
        return nullptr;
    return &*it;
}

const nlohmann::json &ReplyFields::require(const char *key) const {
    const nlohmann::json *field = find(key);
    if (!field)
        throw ProtocolError(u"Ungültige Antwort des Servers: "_s + quoted(pathOf(key)) + u" fehlt."_s);
    return *field;
}

void ReplyFields::wrongType(const char *key) const {
    throw ProtocolError(u"Ungültige Antwort des Servers: "_s + quoted(pathOf(key)) + u" hat den falschen Typ."_s);
}

QString ReplyFields::string(const char *key) const {
    const nlohmann::json &field = require(key);
    if (!field.is_string())
        wrongType(key);
    return QString::fromStdString(field.get<std::string>());
}

std::optional<QString> ReplyFields::optionalString(const char *key) const {
    if (!find(key))
        return std::nullopt;
    // `find` has already ruled out absence, so `string` can now only succeed or throw for a value
    // of the wrong type.
    return string(key);
}

QString ReplyFields::credential(const char *key) const {
    const QString text = string(key);
    // A string that is empty, longer than `maxCredentialLength` or holds control or separator
    // characters is rejected with its own message rather than as a wrong type.
    if (!isSafeCredentialText(text))
        throw ProtocolError(u"Ungültige Antwort des Servers: "_s + quoted(pathOf(key)) + u" ist unzulässig."_s);
    return text;
}

std::optional<QString> ReplyFields::optionalCredential(const char *key) const {
    if (!find(key))
        return std::nullopt;
    return credential(key);
}

qint64 ReplyFields::integer(const char *key) const {
    const nlohmann::json &field = require(key);
    // Unsigned JSON integers are checked against qint64's maximum, so 2^63 sent by the server
    // throws instead of wrapping to a negative number.
    if (field.is_number_unsigned()) {
        if (field.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
            wrongType(key);
        return qint64(field.get<std::uint64_t>());
    }
    // Floating-point values such as 5.0 are not integers in the JSON model and are rejected here.
    if (!field.is_number_integer())
        wrongType(key);
    return field.get<std::int64_t>();
}

std::optional<qint64> ReplyFields::optionalInteger(const char *key) const {
    if (!find(key))
        return std::nullopt;
    return integer(key);
}

qint64 ReplyFields::amount(const char *key) const {
    return bounded(key, kAmountLimit);
}

qint64 ReplyFields::balance(const char *key) const {
    return bounded(key, kBalanceLimit);
}

qint64 ReplyFields::bounded(const char *key, qint64 limit) const {
    const qint64 value = integer(key);
    // The bound is symmetric and inclusive: with `kAmountLimit` at 1'000'000, both -1'000'000 and
    // 1'000'000 pass, while 1'000'001 throws.
    if (value < -limit || value > limit)
        throw ProtocolError(u"Ungültige Antwort des Servers: "_s + quoted(pathOf(key)) +
                            u" liegt außerhalb des zulässigen Bereichs."_s);
    return value;
}

std::optional<qint64> ReplyFields::optionalAmount(const char *key) const {
    if (!find(key))
        return std::nullopt;
    return amount(key);
}

bool ReplyFields::boolean(const char *key) const {
    const nlohmann::json &field = require(key);
    if (!field.is_boolean())
        wrongType(key);
    return field.get<bool>();
}

std::optional<bool> ReplyFields::optionalBool(const char *key) const {
    if (!find(key))
        return std::nullopt;
    return boolean(key);
}

Instant ReplyFields::instant(const char *key) const {
    // Text that is not a valid timestamp throws its own message. A parsed value is normalised to
    // UTC, so time zones never differ between entries.
    const std::optional<Instant> parsed = Instant::parseIsoText(string(key));
    if (!parsed)
        throw ProtocolError(u"Ungültige Antwort des Servers: "_s + quoted(pathOf(key)) + u" ist keine Zeitangabe."_s);
    return parsed->toUtc();
}

const nlohmann::json *ReplyFields::optionalArray(const char *key) const {
    const nlohmann::json *field = find(key);
    // An absent or null field returns nullptr, and a present non-array throws, so callers only
    // need to test for null.
    if (field && !field->is_array())
        wrongType(key);
    return field;
}

} // namespace lumora
