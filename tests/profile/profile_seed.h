/*
 * Seeds a session's database with a learner partway into one subject and returns the question ids
 * it used. seedProfile takes up to three of the subject's playable questions. In one transaction
 * it writes their learning states, four attempts, one daily-stat row and a 140 XP event. It then
 * waits for the database to settle, so callers see the data before they check anything.
 */
#pragma once

#include "../app/session_fixture.h"

#include "data/db/tables/learning_state_tables.h"
#include "data/db/tables/progress_tables.h"
#include "features/catalog/domain/catalog.h"

namespace lumora::test {

using namespace Qt::Literals::StringLiterals;

/// A learner a little way into the first subject: one question answered
/// once correctly, one secure, one answered wrongly, a busy day today and
/// 140 XP (level 2, 40 of 150).
struct SeededProfile {
    QStringList questions; ///< the first subject's first playable questions
};

inline db::QuestionStateRow stateRow(const QString &id, qint64 box, const QString &outcome, Instant answered,
                                     Instant due, qint64 attempts) {
    // A correct outcome counts every attempt as correct, and any other outcome counts none.
    return {id, box, due, outcome, answered, attempts, outcome == u"correct"_s ? attempts : 0, false, false,
            u"h"_s, false, answered, std::nullopt, answered};
}

inline db::AttemptRow attemptRow(const QString &id, const QString &question, const QString &outcome, bool first,
                                 std::optional<qint64> ms, Instant answered) {
    return {id,    u"round-"_s + id, question, u"training"_s, outcome, std::nullopt, false, false, false, false,
            ms,    answered,         u"2026-03-14"_s, u"v"_s,  u"r"_s, u"h"_s, false,       first};
}

inline SeededProfile seedProfile(SessionFixture &fx, const QString &areaId) {
    SeededProfile seeded;
    const auto catalog = fx.boot->data().catalog->forArea(areaId);
    // Stops at three, or earlier when the subject has fewer playable questions. The writes below
    // index the first three, so the subject needs at least that many.
    for (qsizetype i = 0; i < 3 && i < catalog->playable().size(); ++i)
        seeded.questions << catalog->playable().at(i)->id;
    const Instant now = fx.clock.now();
    const Instant later = now.addSecs(30 * 86400);
    fx.query([&](db::Db &db) {
        db.transaction([&](db::Db &tx) {
            const QStringList &q = seeded.questions;
            // q[0] is correct once at box 1, q[1] is secure at box 5 after five attempts, and q[2]
            // is wrong at box 0 and due now.
            tx.insert(stateRow(q[0], 1, u"correct"_s, now, later, 1));
            tx.insert(stateRow(q[1], 5, u"correct"_s, now, later, 5));
            tx.insert(stateRow(q[2], 0, u"wrong"_s, now, now, 1));
            // Three first attempts, two of them correct, plus one correct repeat of q[1]. They are
            // timed at 400, 20, 10 and 5 seconds.
            tx.insert(attemptRow(u"a1"_s, q[0], u"correct"_s, true, 400000, now));
            tx.insert(attemptRow(u"a2"_s, q[1], u"correct"_s, true, 20000, now));
            tx.insert(attemptRow(u"a3"_s, q[2], u"wrong"_s, true, 10000, now));
            tx.insert(attemptRow(u"a4"_s, q[1], u"correct"_s, false, 5000, now));
            // Twelve answered with nine correct feeds the statistics chart's last day: 9 / 12 =
            // 0.75.
            db::DailyStatRow today;
            today.dayKey = u"2026-03-14"_s;
            today.answered = 12;
            today.correct = 9;
            tx.insert(today);
            // 140 XP puts the learner at level 2, 40 of the 150 XP toward level 3.
            tx.insert(db::XpEventRow{u"xp1"_s, 140, u"answer"_s, std::nullopt, now});
        });
    });
    EXPECT_TRUE(settle(fx.boot->database()));
    return seeded;
}

} // namespace lumora::test
