#pragma once

#include "features/quiz/application/quiz_controller.h"
#include "features/quiz/application/session_service.h"
#include "result_sounds.h"

#include "round/round_fixture.h"
#include "support/db_settle.h"
#include "support/event_wait.h"

#include <QTest>

#include <qcoro/qcorotask.h>

namespace lumora::test {

/// Records the celebration's sounds in order.
class RecordingResultSounds final : public ResultSounds {
public:
    void play(Sfx sfx) override { played.push_back(sfx); }
    std::vector<Sfx> played;
};

/// A booted app session with rounds that can be started, answered and
/// finished through the same services the pages use.
struct SetupFixture : RoundFixture {
    /// The first playable single-choice questions of a subject, in catalog order.
    QStringList singleChoiceIds(const QString &areaId, int n) const {
        QStringList ids;
        for (const Question *q : session->boot().catalog->playable()) {
            if (q->areaId == areaId && q->type == QuestionType::singleChoice && q->correctAnswerIds &&
                q->answers.size() > 1)
                ids << q->id;
            if (ids.size() == n)
                break;
        }
        return ids;
    }

    QString start(const QuizConfig &config) {
        auto deps = RoundServices::of(session.get())->dependencies();
        const StartResult result = query([&](db::Db &db) { return SessionService(db, deps).start(config); });
        EXPECT_TRUE(result.sessionId.has_value());
        return result.sessionId.value_or(QString());
    }

    QuizController *controller(const QString &id) {
        QuizController *c = RoundServices::of(session.get())->controller(id);
        EXPECT_TRUE(QTest::qWaitFor([c] { return c->status() != QuizController::Status::Loading; }, test::kEventWait));
        return c;
    }

    /// Answers the current question with its first correct option, or with a wrong one.
    void answer(QuizController *c, bool correctly) {
        const Question *q = session->boot().catalog->questionById(c->questionId());
        ASSERT_TRUE(q);
        QString choice = q->correctAnswerIds->first();
        if (!correctly)
            for (const Answer &a : q->answers)
                if (!q->correctAnswerIds->contains(a.id))
                    choice = a.id;
        QCoro::waitFor(c->toggleChoiceAsync(choice));
        QCoro::waitFor(c->submitAsync());
        QCoro::waitFor(c->goToAsync(c->index() + 1));
    }

    void insertDuelRecord(const QString &key, int correct, int total, qint64 timeMs) {
        query([&](db::Db &db) {
            db.rawUpdate("INSERT INTO duel_records (config_key, correct, total, time_ms, achieved_at, session_id) "
                         "VALUES (?, ?, ?, ?, ?, ?)",
                         {key, qint64(correct), qint64(total), timeMs, u"2026-03-13T10:00:00.000Z"_s, u"s-1"_s},
                         {"duel_records"});
        });
    }

    void markDailyRoundDone(const QString &dayKey) {
        query([&](db::Db &db) {
            db.rawUpdate("INSERT INTO daily_stats (day_key, daily_round_done) VALUES (?, 1)", {dayKey},
                         {"daily_stats"});
        });
    }

    /// Lets the session's watches deliver what the last writes changed.
    void settle() { EXPECT_TRUE(test::settle(session->database())); }
};

} // namespace lumora::test
