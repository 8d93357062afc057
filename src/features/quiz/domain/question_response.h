#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <variant>

namespace lumora {

/// The chosen options of a single-choice, multiple-choice or yes/no question.
/// `none` is the multiple-choice option "no answer is correct".
struct ChoiceResponse {
    bool none = false;
    QSet<QString> ids;

    bool isEmpty() const { return ids.isEmpty() && !none; }
    /// {"kind":"choice","ids":[sorted],"none":true}; "none" only when set.
    nlohmann::ordered_json toJson() const;

    friend bool operator==(const ChoiceResponse &, const ChoiceResponse &) = default;
};

/// A typed answer, kept exactly as typed.
struct TextResponse {
    QString text;

    bool isEmpty() const { return text.trimmed().isEmpty(); }
    nlohmann::ordered_json toJson() const;

    friend bool operator==(const TextResponse &, const TextResponse &) = default;
};

/// The arranged order of an ordering question's pieces.
struct OrderResponse {
    QStringList ids;

    bool isEmpty() const { return ids.isEmpty(); }
    nlohmann::ordered_json toJson() const;

    friend bool operator==(const OrderResponse &, const OrderResponse &) = default;
};

/// A user's answer to one question: exactly one of the three kinds. Held as
/// a draft while the question is open and stored with the recorded attempt.
class QuestionResponse {
public:
    using Value = std::variant<ChoiceResponse, TextResponse, OrderResponse>;

    QuestionResponse(ChoiceResponse response) : _value(std::move(response)) {}
    QuestionResponse(TextResponse response) : _value(std::move(response)) {}
    QuestionResponse(OrderResponse response) : _value(std::move(response)) {}

    const Value &value() const { return _value; }
    /// The response as kind `T`, or null when it is another kind.
    template <typename T>
    const T *as() const {
        return std::get_if<T>(&_value);
    }

    /// An empty response is never stored as a draft and grades as skipped.
    bool isEmpty() const;
    nlohmann::ordered_json toJson() const;
    /// `toJson` as compact JSON text, the stored form.
    QString encode() const;

    /// Reads a response by its "kind". An unknown or missing kind throws a
    /// format QuizFormatError "Unbekannte Antwortart " + the kind found; a
    /// missing or mistyped "ids" or "text" throws a type QuizFormatError.
    static QuestionResponse fromJson(const nlohmann::json &json);
    static QuestionResponse fromJson(const nlohmann::ordered_json &json);
    /// No text gives no response; otherwise JSON text read with `fromJson`.
    static std::optional<QuestionResponse> decode(const std::optional<QString> &text);

    friend bool operator==(const QuestionResponse &, const QuestionResponse &) = default;

private:
    Value _value;
};

} // namespace lumora
