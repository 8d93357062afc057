/*
 * Reads and writes round configurations and derives two values from them. `toJson` writes every
 * field under a fixed key, with sets sorted so equal configurations encode to the same text.
 * `read` accepts both nlohmann JSON types and treats a missing or null key as absent. It throws a
 * type `QuizFormatError` for a value of the wrong type or an integer outside int. `copyWith`
 * applies partial changes, and `comparisonKey` builds the text that duel configurations share when
 * area, sections, count and time limit match.
 */
#include "features/quiz/domain/quiz_config.h"

#include "features/quiz/domain/quiz_format_error.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList sorted(const QSet<QString> &set) {
    QStringList list(set.cbegin(), set.cend());
    // QString's operator< compares UTF-16 code units, the order stored sets use.
    std::sort(list.begin(), list.end());
    return list;
}

nlohmann::ordered_json textList(const QStringList &list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const QString &s : list)
        array.push_back(s.toStdString());
    return array;
}

// An empty optional becomes JSON null, which `present` reads back as absent, so such fields
// round-trip.
template <typename T>
nlohmann::ordered_json orNull(const std::optional<T> &value) {
    if (!value)
        return nullptr;
    if constexpr (std::is_same_v<T, QString>)
        return value->toStdString();
    else if constexpr (std::is_same_v<T, QStringList>)
        return textList(*value);
    else
        return *value;
}

// The message names the key and the expected kind of value, such as a "count" that is not a whole
// number.
[[noreturn]] void typeError(const char *key, const char *expected) {
    throw QuizFormatError(QuizFormatError::Kind::type, u"Rundenkonfiguration: \""_s + QString::fromLatin1(key)
                                                           + u"\" ist kein "_s + QString::fromLatin1(expected));
}

// Missing and null both count as absent. Every reader below can therefore handle optional keys by
// this one test.
template <typename Json>
const Json *present(const Json &object, const char *key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

template <typename Json>
QStringList readTextList(const Json &object, const char *key) {
    QStringList list;
    const Json *value = present(object, key);
    if (!value)
        return list;
    // A non-array value, or any item that is not a string, fails the whole key; no item is
    // skipped.
    if (!value->is_array())
        typeError(key, "Liste von Texten");
    list.reserve(qsizetype(value->size()));
    for (const Json &item : *value) {
        if (!item.is_string())
            typeError(key, "Liste von Texten");
        list.push_back(QString::fromStdString(item.template get<std::string>()));
    }
    return list;
}

template <typename Json>
std::optional<int> readInt(const Json &object, const char *key) {
    const Json *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_number_integer())
        typeError(key, "ganze Zahl");
    // A number beyond int would wrap silently; it cannot be a count or a limit we wrote.
    if (value->is_number_unsigned()) {
        if (value->template get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
            typeError(key, "ganze Zahl im gültigen Bereich");
    } else {
        const auto n = value->template get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            typeError(key, "ganze Zahl im gültigen Bereich");
    }
    return value->template get<int>();
}

template <typename Json>
std::optional<QString> readText(const Json &object, const char *key) {
    const Json *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        typeError(key, "Text");
    return QString::fromStdString(value->template get<std::string>());
}

template <typename Json>
QuizConfig read(const Json &json) {
    if (!json.is_object())
        throw QuizFormatError(QuizFormatError::Kind::type, u"Rundenkonfiguration ist kein JSON-Objekt"_s);

    const auto modeIt = json.find("mode");
    if (modeIt == json.end() || !modeIt->is_string())
        typeError("mode", "Text");

    const QuizMode mode = parseQuizMode(QString::fromStdString(modeIt->template get<std::string>()));
    const QStringList sections = readTextList(json, "sections");
    const QStringList topics = readTextList(json, "topics");
    EnumSet<Difficulty> difficulties;
    for (const QString &name : readTextList(json, "difficulties")) {
        // Names of difficulties a later catalog may add are dropped, not fatal.
        if (const auto d = parseDifficulty(name))
            difficulties = difficulties.inserted(*d);
    }
    bool onlyNew = false;
    if (const Json *value = present(json, "onlyNew")) {
        if (!value->is_boolean())
            typeError("onlyNew", "Wahrheitswert");
        onlyNew = value->template get<bool>();
    }
    // A missing "count" gives 10. "questionIds" stays absent unless present, so an explicit empty
    // list stays distinct from no list and later restricts the candidates to none.
    return QuizConfig({
        .mode = mode,
        .sectionKeys = QSet<QString>(sections.cbegin(), sections.cend()),
        .topicIds = QSet<QString>(topics.cbegin(), topics.cend()),
        .difficulties = difficulties,
        .questionCount = readInt(json, "count").value_or(10),
        .timeLimitSeconds = readInt(json, "timeLimit"),
        .questionIds = present(json, "questionIds") ? std::optional(readTextList(json, "questionIds")) : std::nullopt,
        .akteId = readText(json, "akteId"),
        .akteStage = readInt(json, "akteStage"),
        .onlyNew = onlyNew,
        .title = readText(json, "title"),
        .areaId = readText(json, "area"),
    });
}

} // namespace

// Only changes holding a value overwrite, so an empty optional means "keep". An area or time limit
// can be set here but not cleared. Mode, question ids, file id, stage and title always carry over.
QuizConfig QuizConfig::copyWith(const Changes &changes) const {
    Fields f = _f;
    if (changes.areaId)
        f.areaId = changes.areaId;
    if (changes.sectionKeys)
        f.sectionKeys = *changes.sectionKeys;
    if (changes.topicIds)
        f.topicIds = *changes.topicIds;
    if (changes.difficulties)
        f.difficulties = *changes.difficulties;
    if (changes.questionCount)
        f.questionCount = *changes.questionCount;
    if (changes.timeLimitSeconds)
        f.timeLimitSeconds = changes.timeLimitSeconds;
    if (changes.onlyNew)
        f.onlyNew = *changes.onlyNew;
    return QuizConfig(std::move(f));
}

// For example, area "a", sections {"x","b"}, count 10 and no time limit give "duel:v1:a:b+x:10:0".
// Without an area, that segment and its colon are left out. Topics, difficulties and `onlyNew` do
// not affect the key.
QString QuizConfig::comparisonKey() const {
    QString key = u"duel:v1:"_s;
    if (_f.areaId)
        key += *_f.areaId + u':';
    key += _f.sectionKeys.isEmpty() ? u"alle"_s : sorted(_f.sectionKeys).join(u'+');
    key += u':' + QString::number(_f.questionCount);
    key += u':' + QString::number(_f.timeLimitSeconds.value_or(0));
    return key;
}

nlohmann::ordered_json QuizConfig::toJson() const {
    // Difficulties are collected in `allDifficulties` order and then sorted by name, so the output
    // follows their names.
    QStringList difficultyNames;
    for (Difficulty d : allDifficulties) {
        if (_f.difficulties.contains(d))
            difficultyNames.push_back(difficultyName(d));
    }
    std::sort(difficultyNames.begin(), difficultyNames.end());

    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["mode"] = quizModeName(_f.mode).toStdString();
    json["sections"] = textList(sorted(_f.sectionKeys));
    json["topics"] = textList(sorted(_f.topicIds));
    json["difficulties"] = textList(difficultyNames);
    json["count"] = _f.questionCount;
    // Absent values are written as null rather than left out, so every key is always present.
    json["timeLimit"] = orNull(_f.timeLimitSeconds);
    json["questionIds"] = orNull(_f.questionIds);
    json["akteId"] = orNull(_f.akteId);
    json["akteStage"] = orNull(_f.akteStage);
    json["onlyNew"] = _f.onlyNew;
    json["title"] = orNull(_f.title);
    json["area"] = orNull(_f.areaId);
    return json;
}

QString QuizConfig::encode() const {
    return QString::fromStdString(toJson().dump());
}

QuizConfig QuizConfig::fromJson(const nlohmann::json &json) {
    return read(json);
}

QuizConfig QuizConfig::fromJson(const nlohmann::ordered_json &json) {
    return read(json);
}

QuizConfig QuizConfig::decode(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(bytes.cbegin(), bytes.cend());
    } catch (const nlohmann::json::parse_error &e) {
        // Only parse errors are caught here; type errors from `fromJson` pass through unchanged.
        throw QuizFormatError(QuizFormatError::Kind::format,
                              u"Rundenkonfiguration ist kein gültiges JSON: "_s + QString::fromUtf8(e.what()));
    }
    return fromJson(json);
}

} // namespace lumora
