#pragma once

#include "features/catalog/domain/enum_set.h"
#include "features/catalog/domain/question_type.h"
#include "features/quiz/domain/quiz_mode.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace lumora {

/// The rules of one quiz round: mode, question filters, size, time limit and
/// the Akte it belongs to. Immutable; built by the screens that start a round,
/// stored as JSON with the round, and the source of a duel's record key.
///
/// Deliberately without equality: two rounds have the same rules when their
/// `comparisonKey` is the same.
class QuizConfig {
public:
    /// Every field of a configuration, for designated initialisation:
    /// `QuizConfig({.mode = QuizMode::duel, .questionCount = 10})`.
    struct Fields {
        QuizMode mode = QuizMode::training;
        QSet<QString> sectionKeys = {};
        QSet<QString> topicIds = {};
        EnumSet<Difficulty> difficulties = {};
        int questionCount = 10;
        std::optional<int> timeLimitSeconds = std::nullopt;
        std::optional<QStringList> questionIds = std::nullopt;
        std::optional<QString> akteId = std::nullopt;
        std::optional<int> akteStage = std::nullopt;
        bool onlyNew = false;
        std::optional<QString> title = std::nullopt;
        std::optional<QString> areaId = std::nullopt;
    };

    /// The changes `copyWith` may make; an omitted field keeps its value, so
    /// neither the area nor the time limit can be cleared this way.
    struct Changes {
        std::optional<QString> areaId = std::nullopt;
        std::optional<QSet<QString>> sectionKeys = std::nullopt;
        std::optional<QSet<QString>> topicIds = std::nullopt;
        std::optional<EnumSet<Difficulty>> difficulties = std::nullopt;
        std::optional<int> questionCount = std::nullopt;
        std::optional<int> timeLimitSeconds = std::nullopt;
        std::optional<bool> onlyNew = std::nullopt;
    };

    explicit QuizConfig(Fields fields) : _f(std::move(fields)) {}

    QuizMode mode() const { return _f.mode; }
    const QSet<QString> &sectionKeys() const { return _f.sectionKeys; }
    const QSet<QString> &topicIds() const { return _f.topicIds; }
    EnumSet<Difficulty> difficulties() const { return _f.difficulties; }
    int questionCount() const { return _f.questionCount; }
    const std::optional<int> &timeLimitSeconds() const { return _f.timeLimitSeconds; }
    /// Explicit question ids; for an Akte round also the play order.
    const std::optional<QStringList> &questionIds() const { return _f.questionIds; }
    const std::optional<QString> &akteId() const { return _f.akteId; }
    /// The Akte stage; 0 is the Akte's final round.
    const std::optional<int> &akteStage() const { return _f.akteStage; }
    bool onlyNew() const { return _f.onlyNew; }
    const std::optional<QString> &title() const { return _f.title; }
    const std::optional<QString> &areaId() const { return _f.areaId; }
    const Fields &fields() const { return _f; }

    QuizConfig copyWith(const Changes &changes) const;

    /// The identity of a duel's rules: area, sections, size and time limit.
    QString comparisonKey() const;

    /// All twelve keys, always present, in their fixed order; sets as sorted lists.
    nlohmann::ordered_json toJson() const;
    /// `toJson` as compact JSON text, the stored form.
    QString encode() const;

    /// Strict reading: a value of the wrong JSON type, or an unknown mode,
    /// throws QuizFormatError; absent optional keys take their defaults and
    /// unknown keys are ignored.
    static QuizConfig fromJson(const nlohmann::json &json);
    static QuizConfig fromJson(const nlohmann::ordered_json &json);
    /// Parses JSON text and reads it with `fromJson`; malformed text throws QuizFormatError.
    static QuizConfig decode(const QString &text);

private:
    Fields _f;
};

} // namespace lumora
