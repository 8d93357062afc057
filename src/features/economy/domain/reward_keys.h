#pragma once

#include <QString>
#include <QStringView>

namespace lumora {

/// The kinds that the app itself books in the coin ledger; the server may
/// send further kinds, which are stored as they come.
namespace RewardKind {
QString start();
QString first();
QString review();
QString daily();
QString akte();
QString achievement();
/// The server's entry of a coin purchase.
QString spend();
} // namespace RewardKind

/// The reward keys of the coin ledger, the one place where they are spelled.
/// Ids are used exactly as stored; stages and day keys as given.
namespace RewardKeys {
QString start();
QString first(QStringView questionId);
QString review(QStringView questionId, QStringView dayKey);
QString daily(QStringView dayKey);
QString akteStage(QStringView akteId, int stage);
QString akteComplete(QStringView akteId);
QString achievement(QStringView achievementId);
/// The pattern of completed-Akte keys for a SQL LIKE.
QString akteCompleteLikePattern();
} // namespace RewardKeys

} // namespace lumora
