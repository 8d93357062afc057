/*
 * Declares the tables behind per-question learning: QuestionStates keeps one mutable row per
 * question, Notes one row per question, and Attempts one row per answer. QuestionStates and
 * Attempts both carry questionId and solutionHash. Attempts also records the dayKey,
 * catalogVersion and revision of each answer. Each table lists its fields in columns in
 * declaration order. Each insert builder returns a Partial holding exactly the fields that are
 * neither optional nor given a "0" column default.
 */
#pragma once

#include "data/db/table.h"

namespace lumora::db {

struct QuestionStates;
struct Notes;
struct Attempts;

/// The learning state of one catalog question: Leitner box, due time, counters, marks.
struct QuestionStateRow {
    using Table = QuestionStates;
    QString questionId;
    // Zero in a default-constructed row and through the column default; insert leaves it unset, so
    // a new row relies on that "0".
    qint64 box = 0;
    std::optional<Instant> dueAt;
    std::optional<QString> lastOutcome;
    std::optional<Instant> lastAnsweredAt;
    qint64 attempts = 0;
    qint64 correctCount = 0;
    bool unsure = false;
    bool favorite = false;
    // Both QuestionStates and Attempts store a solutionHash; here it is optional, and
    // solutionChanged is a separate flag with a "0" default that insert does not touch.
    std::optional<QString> solutionHash;
    bool solutionChanged = false;
    std::optional<Instant> firstAnsweredAt;
    std::optional<Instant> firstCorrectAt;
    // The only timestamp insert requires; the first and last answered times are optional and stay
    // unset.
    Instant updatedAt;
    friend bool operator==(const QuestionStateRow &, const QuestionStateRow &) = default;
};

struct QuestionStates {
    using Row = QuestionStateRow;
    static constexpr std::string_view name = "question_states";
    static constexpr std::string_view rowName = "QuestionStateRow";
    static constexpr std::string_view companionName = "QuestionStatesCompanion";
    static constexpr bool companionHasRowid = true;
    // Six columns carry a "0" default (box, attempts, correct_count, unsure, favorite,
    // solution_changed); the optional ones have none, and question_id and updated_at come from
    // insert.
    static constexpr auto columns = std::make_tuple(
        column("question_id", &Row::questionId), column("box", &Row::box, "0"), column("due_at", &Row::dueAt),
        column("last_outcome", &Row::lastOutcome), column("last_answered_at", &Row::lastAnsweredAt),
        column("attempts", &Row::attempts, "0"), column("correct_count", &Row::correctCount, "0"),
        column("unsure", &Row::unsure, "0"), column("favorite", &Row::favorite, "0"),
        column("solution_hash", &Row::solutionHash), column("solution_changed", &Row::solutionChanged, "0"),
        column("first_answered_at", &Row::firstAnsweredAt), column("first_correct_at", &Row::firstCorrectAt),
        column("updated_at", &Row::updatedAt));
    static constexpr std::array<std::string_view, 1> primaryKey{"question_id"};
    static Partial<Row> insert(const QString &questionId, Instant updatedAt);
};
using QuestionStatesCompanion = Partial<QuestionStateRow>;

/// The learner's note on a question; exists only while not empty.
struct NoteRow {
    using Table = Notes;
    QString questionId;
    // Besides the key, only body and updatedAt exist, and insert sets all three, so a Partial from
    // insert covers the whole row.
    QString body;
    Instant updatedAt;
    friend bool operator==(const NoteRow &, const NoteRow &) = default;
};

struct Notes {
    using Row = NoteRow;
    static constexpr std::string_view name = "notes";
    static constexpr std::string_view rowName = "NoteRow";
    static constexpr std::string_view companionName = "NotesCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns = std::make_tuple(column("question_id", &Row::questionId),
                                                    column("body", &Row::body),
                                                    column("updated_at", &Row::updatedAt));
    // Keyed by question_id, so each question has at most one note, and a second write for the same
    // question targets the same key.
    static constexpr std::array<std::string_view, 1> primaryKey{"question_id"};
    static Partial<Row> insert(const QString &questionId, const QString &body, Instant updatedAt);
};
using NotesCompanion = Partial<NoteRow>;

/// One recorded answer: one row per round and question, never changed.
struct AttemptRow {
    using Table = Attempts;
    QString id;
    QString sessionId;
    QString questionId;
    QString mode;
    QString outcome;
    // One of only two optional fields in an attempt, with durationMs; insert leaves both unset.
    std::optional<QString> responseJson;
    bool revealed = false;
    bool hintUsed = false;
    bool selfAssessed = false;
    bool unsure = false;
    std::optional<qint64> durationMs;
    Instant answeredAt;
    QString dayKey;
    QString catalogVersion;
    QString revision;
    QString solutionHash;
    // wasDue and firstAttempt get "0" column defaults and are not set by insert; a caller records
    // them on the returned Partial.
    bool wasDue = false;
    bool firstAttempt = false;
    friend bool operator==(const AttemptRow &, const AttemptRow &) = default;
};

struct Attempts {
    using Row = AttemptRow;
    static constexpr std::string_view name = "attempts";
    static constexpr std::string_view rowName = "AttemptRow";
    static constexpr std::string_view companionName = "AttemptsCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns = std::make_tuple(
        column("id", &Row::id), column("session_id", &Row::sessionId), column("question_id", &Row::questionId),
        column("mode", &Row::mode), column("outcome", &Row::outcome), column("response_json", &Row::responseJson),
        column("revealed", &Row::revealed, "0"), column("hint_used", &Row::hintUsed, "0"),
        column("self_assessed", &Row::selfAssessed, "0"), column("unsure", &Row::unsure, "0"),
        column("duration_ms", &Row::durationMs), column("answered_at", &Row::answeredAt),
        column("day_key", &Row::dayKey), column("catalog_version", &Row::catalogVersion),
        column("revision", &Row::revision), column("solution_hash", &Row::solutionHash),
        column("was_due", &Row::wasDue, "0"), column("first_attempt", &Row::firstAttempt, "0"));
    static constexpr std::array<std::string_view, 1> primaryKey{"id"};
    // Besides the id primary key, the pair (session_id, question_id) is declared unique, so a
    // second answer to the same question in the same session collides on this pair even when it
    // has a new id.
    static constexpr std::array<std::array<std::string_view, 2>, 1> uniqueKeys{{{"session_id", "question_id"}}};
    static Partial<Row> insert(const QString &id, const QString &sessionId, const QString &questionId,
                               const QString &mode, const QString &outcome, Instant answeredAt,
                               const QString &dayKey, const QString &catalogVersion, const QString &revision,
                               const QString &solutionHash);
};
using AttemptsCompanion = Partial<AttemptRow>;

inline Partial<QuestionStateRow> QuestionStates::insert(const QString &questionId, Instant updatedAt) {
    Partial<Row> p;
    // Sets only the key and updatedAt; every counter and flag stays unset, and their columns carry
    // "0".
    p.set(&Row::questionId, questionId).set(&Row::updatedAt, updatedAt);
    return p;
}

inline Partial<NoteRow> Notes::insert(const QString &questionId, const QString &body, Instant updatedAt) {
    Partial<Row> p;
    // All three fields are set, so this Partial is a complete note.
    p.set(&Row::questionId, questionId).set(&Row::body, body).set(&Row::updatedAt, updatedAt);
    return p;
}

inline Partial<AttemptRow> Attempts::insert(const QString &id, const QString &sessionId, const QString &questionId,
                                            const QString &mode, const QString &outcome, Instant answeredAt,
                                            const QString &dayKey, const QString &catalogVersion,
                                            const QString &revision, const QString &solutionHash) {
    Partial<Row> p;
    // Sets the ten fields that are neither optional nor given a "0" default, in field order.
    p.set(&Row::id, id)
        .set(&Row::sessionId, sessionId)
        .set(&Row::questionId, questionId)
        .set(&Row::mode, mode)
        .set(&Row::outcome, outcome)
        .set(&Row::answeredAt, answeredAt)
        .set(&Row::dayKey, dayKey)
        .set(&Row::catalogVersion, catalogVersion)
        .set(&Row::revision, revision)
        .set(&Row::solutionHash, solutionHash);
    return p;
}

} // namespace lumora::db
