#pragma once

#include "core/time/instant.h"
#include "data/db/tables/learning_state_tables.h"
#include "features/catalog/domain/catalog.h"
#include "features/quiz/application/session_summary.h"
#include "features/quiz/data/learning_engine.h"
#include "features/quiz/data/stored_session.h"
#include "features/quiz/domain/grade.h"
#include "features/quiz/domain/question_response.h"

#include <QList>
#include <QString>

#include <map>
#include <optional>

namespace lumora {

/// Where one question of a round stands on the round screen.
enum class ItemPhase { answering, selfAssessment, feedback };

/// The round controller's state: the stored round with its items mapped onto
/// the current catalog, its answers and drafts, the question shown and the
/// transient results of the last action. Read by the round and result screens.
struct QuizViewState {
    explicit QuizViewState(StoredSession stored) : session(std::move(stored)) {}

    StoredSession session;
    std::map<QString, db::AttemptRow> attempts;
    /// Only non-empty entries.
    std::map<QString, QuestionResponse> drafts;
    int index = 0;
    /// When the current question was shown; an answer's duration counts from here.
    Instant shownAt;
    bool busy = false;
    /// A typed answer's grade waiting for the learner's own judgement.
    std::optional<Grade> pendingGrade;
    /// What recording the last answer added, for the coin sound and pill.
    std::optional<AttemptRecord> lastRecord;
    std::optional<SessionSummary> summary;
    /// The round began with another catalog version than the current one.
    bool catalogChanged = false;

    QuizMode mode() const { return session.config.mode(); }
    bool isActive() const { return session.status == SessionStatus::active; }
    bool isLast() const { return index >= int(session.items.size()) - 1; }
    /// Exam: the questions with a draft; elsewhere those with an answer.
    int answeredCount() const;
    ItemPhase phaseFor(const QString &questionId) const;
    /// The item shown, or null for a round without items.
    const SessionItem *currentItem() const;
};

/// The coins of the record's claims; 0 without a record.
int rewardCoins(const std::optional<AttemptRecord> &record);

/// The round's items on the current catalog, in play order: questions the
/// catalog no longer holds are dropped; each option order keeps its stored
/// ids that the question still offers, followed by new options in catalog order.
QList<SessionItem> remapItems(const QList<SessionItem> &items, const Catalog &catalog);

/// A stored position within 0 … count − 1, or 0 for no items.
int clampIndex(int index, int count);

} // namespace lumora
