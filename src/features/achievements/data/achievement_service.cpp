#include "features/achievements/data/achievement_service.h"

namespace lumora {

QStringList AchievementEvaluation::ids() const {
    QStringList out;
    for (const AchievementUnlock &u : unlocked)
        out.append(u.id);
    return out;
}

int AchievementEvaluation::coins() const {
    int sum = 0;
    for (const AchievementUnlock &u : unlocked)
        sum += u.coins;
    return sum;
}

AchievementService::AchievementService(db::Db &db, const Clock &clock, const Catalog &catalog,
                                       LedgerRepository &ledger, const RewardRules &rules, UuidSource &uuids,
                                       const Clock &stampClock)
    : _db(db), _clock(clock), _catalog(catalog), _ledger(ledger), _rules(rules), _uuids(uuids),
      _stampClock(stampClock) {}

const Clock &AchievementService::systemClock() {
    static const SystemClock clock;
    return clock;
}

AchievementStats AchievementService::stats() { return {}; }

AchievementEvaluation AchievementService::evaluate() { return {}; }

} // namespace lumora
