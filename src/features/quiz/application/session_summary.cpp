/*
 * Converts a round's summary to and from JSON text. `toJson` writes every field under a fixed key
 * order, with empty optionals as null. `decode` parses the text, and `fromJson` reads each key
 * through small helpers. These helpers treat a missing key and a null key alike. On a wrong type
 * they throw `QuizFormatError`, naming the key.
 */
#include "features/quiz/application/session_summary.h"

#include "features/quiz/domain/quiz_format_error.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// The message names the key and states what it is instead, for example missing or not an integer.
[[noreturn]] void typeError(const char *key, const QString &expected) {
    throw QuizFormatError(QuizFormatError::Kind::type,
                          u"Rundenergebnis: \""_s + QString::fromLatin1(key) + u"\" ist "_s + expected);
}

// Null is treated like a missing key, so an optional written by `orNull` as null reads back as
// none.
const nlohmann::json *present(const nlohmann::json &object, const char *key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

// A missing or null key throws, and so does a non-integer value such as 3.5 or "3".
qint64 requiredInt(const nlohmann::json &object, const char *key) {
    const nlohmann::json *value = present(object, key);
    if (!value)
        typeError(key, u"nicht vorhanden"_s);
    if (!value->is_number_integer())
        typeError(key, u"keine ganze Zahl"_s);
    return value->get<qint64>();
}

std::optional<qint64> optionalInt(const nlohmann::json &object, const char *key) {
    const nlohmann::json *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_number_integer())
        typeError(key, u"keine ganze Zahl"_s);
    return value->get<qint64>();
}

// A missing or null flag reads as false, while a value of any other type throws.
bool flag(const nlohmann::json &object, const char *key) {
    const nlohmann::json *value = present(object, key);
    if (!value)
        return false;
    if (!value->is_boolean())
        typeError(key, u"kein Wahrheitswert"_s);
    return value->get<bool>();
}

// An empty optional becomes JSON null, so the key is still present.
template <typename T>
nlohmann::ordered_json orNull(const std::optional<T> &value) {
    if (!value)
        return nullptr;
    return *value;
}

} // namespace

// Every key is always written, so text produced here passes every required check in `fromJson`.
nlohmann::ordered_json SessionSummary::toJson() const {
    nlohmann::ordered_json o;
    o["total"] = total;
    o["correct"] = correct;
    o["partial"] = partial;
    o["wrong"] = wrong;
    o["revealed"] = revealed;
    o["skipped"] = skipped;
    o["xp"] = xp;
    o["coins"] = coins;
    o["durationMs"] = durationMs;
    o["timedOut"] = timedOut;
    o["dailyRewarded"] = dailyRewarded;
    o["newRecord"] = newRecord;
    o["previousRecordCorrect"] = orNull(previousRecordCorrect);
    o["previousRecordTimeMs"] = orNull(previousRecordTimeMs);
    o["akteStage"] = orNull(akteStage);
    o["akteStagePassed"] = akteStagePassed;
    o["akteStampedNow"] = akteStampedNow;
    o["akteCompletedNow"] = akteCompletedNow;
    auto ids = nlohmann::ordered_json::array();
    for (const QString &id : achievements)
        ids.push_back(id.toStdString());
    o["achievements"] = std::move(ids);
    return o;
}

// The text is dumped without indentation.
QString SessionSummary::encode() const { return QString::fromStdString(toJson().dump()); }

// A non-object root, such as an array or a number, is rejected before any key is read.
SessionSummary SessionSummary::fromJson(const nlohmann::json &json) {
    if (!json.is_object())
        throw QuizFormatError(QuizFormatError::Kind::type, u"Rundenergebnis ist kein JSON-Objekt"_s);
    SessionSummary s;
    s.total = int(requiredInt(json, "total"));
    s.correct = int(requiredInt(json, "correct"));
    s.partial = int(requiredInt(json, "partial"));
    s.wrong = int(requiredInt(json, "wrong"));
    s.revealed = int(requiredInt(json, "revealed"));
    s.skipped = int(requiredInt(json, "skipped"));
    s.xp = int(requiredInt(json, "xp"));
    s.coins = int(requiredInt(json, "coins"));
    s.durationMs = requiredInt(json, "durationMs");
    s.timedOut = flag(json, "timedOut");
    s.dailyRewarded = flag(json, "dailyRewarded");
    s.newRecord = flag(json, "newRecord");
    if (const auto v = optionalInt(json, "previousRecordCorrect"))
        s.previousRecordCorrect = int(*v);
    s.previousRecordTimeMs = optionalInt(json, "previousRecordTimeMs");
    if (const auto v = optionalInt(json, "akteStage"))
        s.akteStage = int(*v);
    s.akteStagePassed = flag(json, "akteStagePassed");
    s.akteStampedNow = flag(json, "akteStampedNow");
    s.akteCompletedNow = flag(json, "akteCompletedNow");
    // A missing or null list leaves no achievements. A list holding any non-text entry throws.
    if (const nlohmann::json *ids = present(json, "achievements")) {
        if (!ids->is_array())
            typeError("achievements", u"keine Liste von Texten"_s);
        for (const auto &id : *ids) {
            if (!id.is_string())
                typeError("achievements", u"keine Liste von Texten"_s);
            s.achievements.push_back(QString::fromStdString(id.get<std::string>()));
        }
    }
    return s;
}

// A parse failure becomes a `format` error, while type errors from `fromJson` stay of kind `type`.
SessionSummary SessionSummary::decode(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(bytes.cbegin(), bytes.cend());
    } catch (const nlohmann::json::parse_error &) {
        throw QuizFormatError(QuizFormatError::Kind::format, u"Rundenergebnis ist kein JSON"_s);
    }
    return fromJson(json);
}

} // namespace lumora
