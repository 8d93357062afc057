/*
 * Implements the strict asset reader. Each accessor finds its key through require and checks the
 * JSON type. On any mismatch it calls fail, which throws an AssetFormatError naming the full path
 * and describing the value found in German. Readers for nested objects and array elements carry
 * the asset name and extend the path, so an error deep inside still says where it sits.
 */
#include "features/economy/domain/json_fields.h"

#include "features/economy/domain/asset_format_error.h"

#include <climits>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// What the asset actually holds, in words a maintainer of the file reads.
QString describe(const nlohmann::json &value)
{
    using Type = nlohmann::json::value_t;
    // dump() gives the value's JSON spelling; only the scalar cases show it, while lists and
    // objects are named by kind alone.
    const QString shown = QString::fromStdString(value.dump());
    switch (value.type()) {
    case Type::null:
        return u"null"_s;
    case Type::boolean:
        return u"Wahrheitswert "_s + shown;
    case Type::number_integer:
    case Type::number_unsigned:
        return u"ganze Zahl "_s + shown;
    case Type::number_float:
        return u"Kommazahl "_s + shown;
    case Type::string:
        return u"Text "_s + shown;
    case Type::array:
        return u"Liste"_s;
    case Type::object:
        return u"Objekt"_s;
    // Binary and discarded values have no wording of their own and fall through to the generic
    // text below.
    case Type::binary:
    case Type::discarded:
        break;
    }
    return u"unbekannter Wert"_s;
}

QString quoted(const QString &path)
{
    return u"„"_s + path + u"“"_s;
}

} // namespace

JsonFields::JsonFields(const nlohmann::json &value, QString asset, QString path)
    : _value(value)
    , _asset(std::move(asset))
    , _path(std::move(path))
{
    if (!_value.is_object()) {
        // The top level has no path to quote, so its message names the level instead of a field.
        if (_path.isEmpty())
            throw AssetFormatError(_asset, u"Die oberste Ebene muss ein Objekt sein, gefunden: "_s + describe(_value));
        fail(_path, u"muss ein Objekt sein, gefunden: "_s + describe(_value));
    }
}

QString JsonFields::pathOf(const char *key) const
{
    const QString name = QString::fromUtf8(key);
    // Top-level keys stand alone and nested ones join with a dot: "rewards" plus "startCoins"
    // gives rewards.startCoins.
    return _path.isEmpty() ? name : _path + u'.' + name;
}

void JsonFields::fail(const QString &path, const QString &problem) const
{
    throw AssetFormatError(_asset, quoted(path) + u' ' + problem);
}

const nlohmann::json &JsonFields::require(const char *key) const
{
    const auto it = _value.find(key);
    if (it == _value.end())
        fail(pathOf(key), u"fehlt"_s);
    return *it;
}

QString JsonFields::string(const char *key) const
{
    const nlohmann::json &value = require(key);
    if (!value.is_string())
        fail(pathOf(key), u"muss ein Text sein, gefunden: "_s + describe(value));
    return QString::fromStdString(value.get_ref<const std::string &>());
}

int JsonFields::nonNegativeInt(const char *key) const
{
    const nlohmann::json &value = require(key);
    // A float such as 10.0 is rejected on purpose: the asset's format asks for
    // integers, and accepting 10.5 by truncation would hide an editing slip.
    if (value.is_number_unsigned()) {
        // The parser reads a non-negative JSON integer as unsigned. A value above INT_MAX, such as
        // 3000000000, would not fit in an int.
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX))
            fail(pathOf(key), u"ist zu groß, gefunden: "_s + describe(value));
        return static_cast<int>(value.get<std::uint64_t>());
    }
    // Signed integers: a negative such as -5 fails before the size check is reached.
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number < 0)
            fail(pathOf(key), u"darf nicht negativ sein, gefunden: "_s + describe(value));
        if (number > INT_MAX)
            fail(pathOf(key), u"ist zu groß, gefunden: "_s + describe(value));
        return static_cast<int>(number);
    }
    // Floats, strings and every other type end here; fail never returns, so no value is needed
    // after it.
    fail(pathOf(key), u"muss eine ganze Zahl sein, gefunden: "_s + describe(value));
}

JsonFields JsonFields::object(const char *key) const
{
    // require runs first, then the constructor: a missing key reports "fehlt", and a value that is
    // not an object reports that it must be one.
    return JsonFields(require(key), _asset, pathOf(key));
}

const nlohmann::json &JsonFields::array(const char *key) const
{
    const nlohmann::json &value = require(key);
    if (!value.is_array())
        fail(pathOf(key), u"muss eine Liste sein, gefunden: "_s + describe(value));
    return value;
}

JsonFields JsonFields::element(const char *key, std::size_t index) const
{
    const nlohmann::json &list = array(key);
    // An index past the end makes at() throw the library's out_of_range rather than
    // AssetFormatError, so callers loop below array(key).size().
    return JsonFields(list.at(index), _asset, pathOf(key) + u'[' + QString::number(index) + u']');
}

} // namespace lumora
