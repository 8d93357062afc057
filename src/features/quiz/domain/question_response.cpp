/*
 * Converts answers to and from JSON. Each kind writes its own object tagged with "kind", and
 * `QuestionResponse` forwards `isEmpty` and `toJson` to whichever kind it holds. Reading uses one
 * template for both nlohmann JSON types: `decode` parses text, then `read` dispatches on "kind". A
 * missing or mistyped field throws a type `QuizFormatError`; bad JSON or an unknown kind throws a
 * format one.
 */
#include "features/quiz/domain/question_response.h"

#include "features/quiz/domain/quiz_format_error.h"

#include <algorithm>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

nlohmann::ordered_json textArray(const QStringList &ids) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const QString &id : ids)
        array.push_back(id.toStdString());
    return array;
}

[[noreturn]] void typeError(const QString &message) {
    throw QuizFormatError(QuizFormatError::Kind::type, message);
}

template <typename Json>
QStringList readIds(const Json &json) {
    const auto it = json.find("ids");
    if (it == json.end() || !it->is_array())
        typeError(u"Antwort: \"ids\" fehlt oder ist keine Liste"_s);
    QStringList ids;
    ids.reserve(qsizetype(it->size()));
    for (const Json &item : *it) {
        if (!item.is_string())
            typeError(u"Antwort: \"ids\" enthält einen Wert, der kein Text ist"_s);
        // Order and repeats are kept here. The choice reader folds the ids into a set, so repeats
        // collapse there.
        ids.push_back(QString::fromStdString(item.template get<std::string>()));
    }
    return ids;
}

template <typename Json>
QuestionResponse read(const Json &json) {
    if (!json.is_object())
        typeError(u"Antwort ist kein JSON-Objekt"_s);
    const auto kindIt = json.find("kind");
    // This is the text used for dispatch and the error message: "null" when the key is missing,
    // the string itself, or the dumped JSON of any other value, such as 3 giving "3".
    const std::string kind = kindIt == json.end() ? std::string("null")
                             : kindIt->is_string() ? kindIt->template get<std::string>()
                                                   : kindIt->dump();
    if (kind == "choice" && kindIt->is_string()) {
        const QStringList ids = readIds(json);
        const auto none = json.find("none");
        // "none" counts only when it is the boolean true. A missing or non-boolean value reads as
        // false without an error.
        return ChoiceResponse{none != json.end() && none->is_boolean() && none->template get<bool>(),
                              QSet<QString>(ids.cbegin(), ids.cend())};
    }
    if (kind == "text" && kindIt->is_string()) {
        const auto text = json.find("text");
        // Unlike "ids" in an order answer, an empty string is accepted here; only a missing or
        // non-text value fails.
        if (text == json.end() || !text->is_string())
            typeError(u"Antwort: \"text\" fehlt oder ist kein Text"_s);
        return TextResponse{QString::fromStdString(text->template get<std::string>())};
    }
    if (kind == "order" && kindIt->is_string())
        return OrderResponse{readIds(json)};
    // A kind given as a number or object reaches this branch too, so the message shows its JSON
    // form.
    throw QuizFormatError(QuizFormatError::Kind::format, u"Unbekannte Antwortart "_s + QString::fromStdString(kind));
}

} // namespace

nlohmann::ordered_json ChoiceResponse::toJson() const {
    // The set has no fixed order. Sorting makes equal choices always encode to the same text.
    QStringList sorted(ids.cbegin(), ids.cend());
    std::sort(sorted.begin(), sorted.end());
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["kind"] = "choice";
    json["ids"] = textArray(sorted);
    // "none" is left out when false, which is what the reader assumes for a missing "none".
    if (none)
        json["none"] = true;
    return json;
}

nlohmann::ordered_json TextResponse::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["kind"] = "text";
    json["text"] = text.toStdString();
    return json;
}

nlohmann::ordered_json OrderResponse::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["kind"] = "order";
    json["ids"] = textArray(ids);
    return json;
}

bool QuestionResponse::isEmpty() const {
    return std::visit([](const auto &r) { return r.isEmpty(); }, _value);
}

nlohmann::ordered_json QuestionResponse::toJson() const {
    return std::visit([](const auto &r) { return r.toJson(); }, _value);
}

QString QuestionResponse::encode() const {
    return QString::fromStdString(toJson().dump());
}

QuestionResponse QuestionResponse::fromJson(const nlohmann::json &json) {
    return read(json);
}

QuestionResponse QuestionResponse::fromJson(const nlohmann::ordered_json &json) {
    return read(json);
}

std::optional<QuestionResponse> QuestionResponse::decode(const std::optional<QString> &text) {
    if (!text)
        return std::nullopt;
    const QByteArray bytes = text->toUtf8();
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(bytes.cbegin(), bytes.cend());
    } catch (const nlohmann::json::parse_error &e) {
        throw QuizFormatError(QuizFormatError::Kind::format,
                              u"Antwort ist kein gültiges JSON: "_s + QString::fromUtf8(e.what()));
    }
    return fromJson(json);
}

} // namespace lumora
