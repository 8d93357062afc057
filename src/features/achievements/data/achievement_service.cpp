/*
 * Computes the statistics that achievements are judged on and records newly reached achievements
 * together with their coins and experience points. stats counts rows in quiz sessions, attempts,
 * question states, the coin ledger, duel records, inventory, outfit and daily stats, and uses the
 * catalog for section coverage. evaluate calls stats before opening a transaction. Inside it,
 * evaluate checks each definition that is not stored yet, then inserts the unlock, claims its
 * coins through the ledger and writes an XP event. unlocked lists the stored unlocks that still
 * match a known definition.
 */
#include "features/achievements/data/achievement_service.h"

#include "core/time/learning_calendar.h"
#include "data/db/tables/inventory_tables.h"
#include "data/db/tables/progress_tables.h"
#include "features/achievements/domain/achievement_def.h"
#include "features/catalog/domain/catalog.h"
#include "features/economy/domain/reward_keys.h"
#include "features/progress/domain/streak_calendar.h"
#include "features/quiz/domain/question_progress.h"
#include "features/quiz/domain/quiz_mode.h"
#include "features/shop/domain/cosmetics.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

const QString sessionFinished = u"finished"_s;

// The query must alias its single result column as c. No rows, or a NULL such as MAX over an empty
// table, yields 0.
int countOf(db::Db &db, const std::string &sql, const std::vector<db::SqlValue> &params) {
    const auto rows = db.rawSelect(sql, params);
    return rows.empty() || rows.front().isNull("c") ? 0 : int(rows.front().integer("c"));
}

/// Sections of the best-covered subject with an answered question, and the
/// subject's section count. Only subjects divided into several sections
/// compete; a later subject wins only with a strictly larger share.
std::pair<int, int> bestCoverage(const Catalog &catalog, const QSet<QString> &answeredSections) {
    // Starts at 0 of 1, so a catalog without any multi-section subject returns {0, 1} and the
    // share keeps a nonzero denominator.
    int covered = 0;
    int sections = 1;
    bool kept = false;
    for (const Area &area : catalog.areas()) {
        if (area.sections.size() <= 1)
            continue;
        int hit = 0;
        for (const Section &s : area.sections)
            if (answeredSections.contains(s.key()))
                ++hit;
        const int count = int(area.sections.size());
        // hit/count > covered/sections, by cross-multiplication.
        if (!kept || qint64(hit) * sections > qint64(covered) * count) {
            covered = hit;
            sections = count;
            kept = true;
        }
    }
    return {covered, sections};
}

} // namespace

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

AchievementStats AchievementService::stats() {
    AchievementStats s;
    // Rounds count only sessions with the finished status; exams also require the exam mode name.
    s.finishedRounds = countOf(_db, "SELECT COUNT(*) AS c FROM quiz_sessions WHERE status = ?", {sessionFinished});
    s.finishedExams = countOf(_db, "SELECT COUNT(*) AS c FROM quiz_sessions WHERE status = ? AND mode = ?",
                              {sessionFinished, quizModeName(QuizMode::exam)});
    const QString skipped = outcomeName(Outcome::skipped);
    // Skipped attempts are left out of the answer count.
    s.answers = countOf(_db, "SELECT COUNT(*) AS c FROM attempts WHERE outcome <> ?", {skipped});
    // A skipped due question was not worked on, so it is no review.
    s.dueReviews = countOf(_db, "SELECT COUNT(*) AS c FROM attempts WHERE mode = ? AND was_due = 1 AND outcome <> ?",
                           {quizModeName(QuizMode::review), skipped});
    s.mistakesCorrected = countOf(_db, "SELECT COUNT(*) AS c FROM attempts WHERE mode = ? AND outcome = ?",
                                  {quizModeName(QuizMode::mistakes), outcomeName(Outcome::correct)});
    s.masteredQuestions = countOf(_db, "SELECT COUNT(*) AS c FROM question_states WHERE box >= ?", {qint64(4)});
    // Every status counts: an Akte completed once stays completed even when
    // the server refused its coins.
    s.completedAkten = countOf(_db,
                               "SELECT COUNT(DISTINCT ledger.reward_key) AS c FROM coin_ledger ledger "
                               "WHERE ledger.reward_key LIKE ?",
                               {RewardKeys::akteCompleteLikePattern()});
    // MAX yields NULL when there are no duel records, and countOf turns that into 0.
    s.bestDuel = countOf(_db, "SELECT MAX(correct) AS c FROM duel_records", {});

    // Only questions that were answered, not skipped, cover their section.
    QSet<QString> answeredSections;
    for (const db::SqlRow &row :
         _db.rawSelect("SELECT DISTINCT question_id AS q FROM attempts WHERE outcome <> ?", {skipped}))
        if (const Question *q = _catalog.questionById(row.text("q")))
            answeredSections.insert(Catalog::sectionKeyOf(*q));
    std::tie(s.coveredSections, s.sectionCount) = bestCoverage(_catalog, answeredSections);

    QSet<QString> owned;
    // Revoked inventory items are not treated as owned.
    for (const db::InventoryRow &item : _db.select<db::InventoryRow>({.where = db::col(&db::InventoryRow::revoked) == false, .orderBy = {}, .limit = {}}))
        owned.insert(item.itemId);
    for (const db::OutfitRow &slot : _db.select<db::OutfitRow>()) {
        const Cosmetic *cosmetic = cosmeticById(slot.itemId);
        // A slot counts only if its item is owned, known as a cosmetic and not free, so a free or
        // revoked item adds nothing.
        if (owned.contains(slot.itemId) && cosmetic && !cosmetic->isFree())
            ++s.stylesEquipped;
    }

    const auto daily = _db.select<db::DailyStatRow>();
    // Today's day key comes from _clock, not from _stampClock. The best streak is the second value
    // that streaks returns.
    const QString today = LearningCalendar::instance().dayKey(_clock.now());
    s.bestStreak = StreakCalendar::streaks(QList<db::DailyStatRow>(daily.begin(), daily.end()), today).second;
    return s;
}

AchievementEvaluation AchievementService::evaluate() {
    // Stats are read before the transaction opens, so the checks compare against counts taken just
    // before it.
    const AchievementStats reached = stats();
    return _db.transaction([&](db::Db &tx) {
        QSet<QString> unlocked;
        for (const db::AchievementRow &row : tx.select<db::AchievementRow>())
            unlocked.insert(row.id);

        AchievementEvaluation result;
        for (const AchievementDef &def : achievementDefs()) {
            if (unlocked.contains(def.id) || !def.reached(reached))
                continue;
            // Unlock times come from _stampClock, which can differ from the _clock used for the
            // streak day.
            const Instant at = _stampClock.now();
            // OrIgnore turns an existing row with this id into a no-op instead of an error.
            tx.insert(db::AchievementsCompanion{}.set(&db::AchievementRow::id, def.id).set(&db::AchievementRow::unlockedAt, at),
                      db::InsertMode::OrIgnore);

            AchievementUnlock unlock{def.id, 0};
            const RewardClaim claim = _rules.achievement(def.id);
            // The key outlives a reset of the learning progress: coins once per profile.
            if (_ledger.addClaim(claim)) {
                unlock.coins = claim.amount;
                result.claims.append(claim);
            }

            // Each unlock gets an XP event with a fresh id and a reference key built from the
            // achievement id.
            auto xp = db::XpEvents::insert(_uuids.next(), unlockXp, u"Erfolg: "_s + def.title, at);
            xp.set(&db::XpEventRow::refKey, std::optional<QString>(RewardKeys::achievement(def.id)));
            tx.insert(xp, db::InsertMode::OrIgnore);

            // The unlock is listed even when no coins were granted.
            result.unlocked.append(unlock);
        }
        return result;
    });
}

// Reads from the database passed in, not from _db. Rows whose id has no known definition are left
// out.
QMap<QString, Instant> AchievementService::unlocked(db::Db &db) {
    QMap<QString, Instant> out;
    for (const db::AchievementRow &row : db.select<db::AchievementRow>())
        if (achievementById(row.id))
            out.insert(row.id, row.unlockedAt);
    return out;
}

} // namespace lumora
