/*
 * Describes two database tables, quiz rounds and their unsubmitted answer drafts, each as a plain
 * row struct paired with a descriptor struct. Each row names its descriptor through Table, and
 * each descriptor names its row through Row, so generic table code can go from either one to the
 * other. The columns tuple ties each SQL column name to a row member, and an optional third text
 * gives that column a default. The insert helpers build a Partial holding only the values a new
 * row must bring.
 */
#pragma once

#include "data/db/table.h"

namespace lumora::db {

// Declared ahead because each row struct names its descriptor through Table before the descriptor
// is defined.
struct QuizSessions;
struct SessionDrafts;

/// One quiz round from its start to its end.
struct SessionRow {
    using Table = QuizSessions;
    QString id;
    QString mode;
    QString configJson;
    QString catalogVersion;
    QString itemsJson;
    qint64 currentIndex = 0;
    QString status;
    Instant startedAt;
    std::optional<Instant> finishedAt;
    std::optional<Instant> deadlineAt;
    qint64 elapsedMs = 0;
    std::optional<Instant> runningSince;
    QString markedJson;
    std::optional<QString> resultJson;
    Instant updatedAt;
    // The defaulted equality compares every field in declaration order, the optional timestamps
    // included.
    friend bool operator==(const SessionRow &, const SessionRow &) = default;
};

struct QuizSessions {
    using Row = SessionRow;
    static constexpr std::string_view name = "quiz_sessions";
    static constexpr std::string_view rowName = "SessionRow";
    static constexpr std::string_view companionName = "QuizSessionsCompanion";
    static constexpr bool companionHasRowid = true;
    // The order follows SessionRow's members. The columns current_index, elapsed_ms and
    // marked_json carry the default texts "0", "0" and "'[]'"; the last is written as a quoted SQL
    // string literal.
    static constexpr auto columns = std::make_tuple(
        column("id", &Row::id), column("mode", &Row::mode), column("config_json", &Row::configJson),
        column("catalog_version", &Row::catalogVersion), column("items_json", &Row::itemsJson),
        column("current_index", &Row::currentIndex, "0"), column("status", &Row::status),
        column("started_at", &Row::startedAt), column("finished_at", &Row::finishedAt),
        column("deadline_at", &Row::deadlineAt), column("elapsed_ms", &Row::elapsedMs, "0"),
        column("running_since", &Row::runningSince), column("marked_json", &Row::markedJson, "'[]'"),
        column("result_json", &Row::resultJson), column("updated_at", &Row::updatedAt));
    static constexpr std::array<std::string_view, 1> primaryKey{"id"};
    // Takes exactly the fields that are neither optional nor given a column default; currentIndex,
    // elapsedMs, markedJson and the four optional members stay unset in the returned Partial.
    static Partial<Row> insert(const QString &id, const QString &mode, const QString &configJson,
                               const QString &catalogVersion, const QString &itemsJson, const QString &status,
                               Instant startedAt, Instant updatedAt);
};
using QuizSessionsCompanion = Partial<SessionRow>;

/// An entered but unsubmitted answer of a round.
struct DraftRow {
    using Table = SessionDrafts;
    QString sessionId;
    QString questionId;
    QString responseJson;
    Instant updatedAt;
    friend bool operator==(const DraftRow &, const DraftRow &) = default;
};

struct SessionDrafts {
    using Row = DraftRow;
    static constexpr std::string_view name = "session_drafts";
    static constexpr std::string_view rowName = "DraftRow";
    static constexpr std::string_view companionName = "SessionDraftsCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns =
        std::make_tuple(column("session_id", &Row::sessionId), column("question_id", &Row::questionId),
                        column("response_json", &Row::responseJson), column("updated_at", &Row::updatedAt));
    // A composite key, so a round can hold at most one stored draft for each question.
    static constexpr std::array<std::string_view, 2> primaryKey{"session_id", "question_id"};
    static Partial<Row> insert(const QString &sessionId, const QString &questionId, const QString &responseJson,
                               Instant updatedAt);
};
using SessionDraftsCompanion = Partial<DraftRow>;

// Each set names its target member by pointer-to-member together with its value, and the calls
// chain on the same Partial.
inline Partial<SessionRow> QuizSessions::insert(const QString &id, const QString &mode, const QString &configJson,
                                                const QString &catalogVersion, const QString &itemsJson,
                                                const QString &status, Instant startedAt, Instant updatedAt) {
    Partial<Row> p;
    p.set(&Row::id, id)
        .set(&Row::mode, mode)
        .set(&Row::configJson, configJson)
        .set(&Row::catalogVersion, catalogVersion)
        .set(&Row::itemsJson, itemsJson)
        .set(&Row::status, status)
        .set(&Row::startedAt, startedAt)
        .set(&Row::updatedAt, updatedAt);
    return p;
}

// Sets all four columns, because none of DraftRow's fields is optional or has a column default.
inline Partial<DraftRow> SessionDrafts::insert(const QString &sessionId, const QString &questionId,
                                               const QString &responseJson, Instant updatedAt) {
    Partial<Row> p;
    p.set(&Row::sessionId, sessionId)
        .set(&Row::questionId, questionId)
        .set(&Row::responseJson, responseJson)
        .set(&Row::updatedAt, updatedAt);
    return p;
}

} // namespace lumora::db
