/*
 * Spells the kind names and the ledger's reward keys. Each key starts with a prefix for its kind,
 * followed by the ids and the day key joined by colons, so keys of different events stay distinct.
 */
#include "features/economy/domain/reward_keys.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace RewardKind {
QString start() { return u"start"_s; }
QString first() { return u"first"_s; }
QString review() { return u"review"_s; }
QString daily() { return u"daily"_s; }
QString akte() { return u"akte"_s; }
QString achievement() { return u"achievement"_s; }
QString spend() { return u"spend"_s; }
} // namespace RewardKind

namespace RewardKeys {
QString start() { return u"start"_s; }
QString first(QStringView questionId) { return u"first:"_s + questionId; }
QString review(QStringView questionId, QStringView dayKey) { return u"review:"_s + questionId + u':' + dayKey; }
QString daily(QStringView dayKey) { return u"daily:"_s + dayKey; }
// Stage and completion keys share the "akte:" prefix. For id "a3", stage 2 gives "akte:a3:2" and
// completion gives "akte:a3:done", which the LIKE pattern below matches.
QString akteStage(QStringView akteId, int stage) { return u"akte:"_s + akteId + u':' + QString::number(stage); }
QString akteComplete(QStringView akteId) { return u"akte:"_s + akteId + u":done"_s; }
QString achievement(QStringView achievementId) { return u"ach:"_s + achievementId; }
QString akteCompleteLikePattern() { return u"akte:%:done"_s; }
} // namespace RewardKeys

} // namespace lumora
