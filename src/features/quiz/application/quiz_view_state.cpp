/*
 * Derives round-screen facts from the view state's own fields and provides helpers for a restored
 * round: the coin sum of a record, remapping stored items onto the current catalog, and clamping a
 * stored position into range.
 */
#include "features/quiz/application/quiz_view_state.h"

#include <algorithm>

namespace lumora {

// Exam mode counts drafts. Other modes count session items that have an attempt, so attempts for
// ids outside the items are ignored.
int QuizViewState::answeredCount() const {
    if (mode() == QuizMode::exam)
        return int(drafts.size());
    return int(std::count_if(session.items.cbegin(), session.items.cend(),
                             [this](const SessionItem &item) { return attempts.count(item.q) > 0; }));
}

// A recorded attempt wins over a pending grade, and self-assessment applies only to the current
// item.
ItemPhase QuizViewState::phaseFor(const QString &questionId) const {
    if (attempts.count(questionId) > 0)
        return ItemPhase::feedback;
    const SessionItem *current = currentItem();
    if (pendingGrade && current && current->q == questionId)
        return ItemPhase::selfAssessment;
    return ItemPhase::answering;
}

const SessionItem *QuizViewState::currentItem() const {
    if (index < 0 || index >= session.items.size())
        return nullptr;
    return &session.items[index];
}

int rewardCoins(const std::optional<AttemptRecord> &record) {
    if (!record)
        return 0;
    int sum = 0;
    for (const RewardClaim &claim : record->claims)
        sum += claim.amount;
    return sum;
}

// Example: stored order b, x, b against offered a, b, c gives b, a, c. x is no longer offered, the
// second b is a duplicate, and a and c follow in catalog order.
QList<SessionItem> remapItems(const QList<SessionItem> &items, const Catalog &catalog) {
    QList<SessionItem> out;
    out.reserve(items.size());
    for (const SessionItem &item : items) {
        const Question *question = catalog.questionById(item.q);
        if (!question)
            continue;
        QStringList offered;
        offered.reserve(question->answers.size());
        for (const Answer &answer : question->answers)
            offered.push_back(answer.id);
        QStringList order;
        for (const QString &id : item.o) {
            if (offered.contains(id) && !order.contains(id))
                order.push_back(id);
        }
        for (const QString &id : offered) {
            if (!order.contains(id))
                order.push_back(id);
        }
        out.push_back(SessionItem{item.q, order});
    }
    return out;
}

// For 5 items, 7 becomes 4 and −2 becomes 0. With no items, std::clamp would get an upper bound
// below its lower one, so count ≤ 0 returns 0 first.
int clampIndex(int index, int count) {
    if (count <= 0)
        return 0;
    return std::clamp(index, 0, count - 1);
}

} // namespace lumora
