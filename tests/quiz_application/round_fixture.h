/*
 * Shared helpers for the quiz service and controller tests. They supply a fixed start instant and
 * day, builders for single-choice and short-text questions, catalogs, reward amounts and Akten,
 * plus RoundFixture. RoundFixture migrates a SQLite file in a temporary directory and calls
 * SessionService on it directly on the test thread, building a fresh service from its fields on
 * every call. It can also record answers through LearningEngine and LedgerRepository the way the
 * round controller does.
 */
#pragma once

#include "core/util/uuid_source.h"
#include "data/db/schema.h"
#include "data/db/tables/round_tables.h"
#include "features/akten/domain/akte_def.h"
#include "features/catalog/domain/catalog.h"
#include "features/economy/data/ledger_repository.h"
#include "features/economy/domain/reward_rules.h"
#include "features/quiz/application/session_service.h"
#include "features/quiz/data/learning_engine.h"
#include "features/quiz/data/session_repository.h"
#include "features/quiz/domain/grader.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace lumora::test {

using namespace Qt::Literals::StringLiterals;

// 10:00 in Vienna (summer time).
inline const Instant kStart = Instant::fromUtc(2026, 5, 4, 8, 0);
// The local calendar day of kStart, as text.
inline const QString kDay = u"2026-05-04"_s;

/// A single-choice question with the options a and b, a being correct.
inline Question choiceQuestion(const QString &id) {
    // Every built question shares area A1, topic t1 and revision 1; the id and the solutionHash
    // derived from it tell them apart.
    Question q;
    q.id = id;
    q.areaId = u"A1"_s;
    q.topicId = u"t1"_s;
    q.type = QuestionType::singleChoice;
    q.playable = true;
    q.answers = {Answer{u"a"_s, u"A"_s}, Answer{u"b"_s, u"B"_s}};
    q.correctAnswerIds = QStringList{u"a"_s};
    q.solutionHash = u"hash-"_s + id;
    q.revision = u"1"_s;
    return q;
}

/// A short-text question accepting "Hypothek".
inline Question textQuestion(const QString &id) {
    // Starts from a choice question, keeping its id, area, topic, hash and revision, then drops
    // the options and correct ids.
    Question q = choiceQuestion(id);
    q.type = QuestionType::shortText;
    q.answers.clear();
    q.correctAnswerIds.reset();
    q.acceptedTextAnswers = QStringList{u"Hypothek"_s};
    return q;
}

// The version defaults to v1. Passing another lets a case make stored rounds look as if they were
// built on a different catalog.
inline std::shared_ptr<const Catalog> catalogOf(QList<Question> questions, const QString &version = u"v1"_s) {
    CatalogContent content;
    content.catalogVersion = version;
    content.questions = std::move(questions);
    return Catalog::create(std::move(content));
}

inline RewardConfig testRewards() {
    // firstCorrect = 3 is the coin amount the controller test expects for each first correct
    // choice answer.
    RewardConfig r;
    r.firstCorrect = 3;
    r.firstCorrectDailyCap = 100;
    r.reviewCorrect = 2;
    r.reviewDailyCap = 100;
    r.dailyRound = 15;
    r.akteStage = 10;
    r.akteComplete = 40;
    r.achievement = 25;
    return r;
}

/// An Akte of two numbered stages; with `final` also a final round (stage 0).
inline AkteDef akte(const QString &id, bool final) {
    AkteDef a;
    a.id = id;
    a.title = id;
    a.stages = {AkteStage{1, u"Etappe 1"_s, {}}, AkteStage{2, u"Etappe 2"_s, {}}};
    if (final)
        a.finalStage = AkteStage{0, u"Abschluss"_s, {}};
    return a;
}

/// A database file with the full schema, a catalog of six choice questions
/// (c1 … c6) and one short-text question (t1), and the session service's
/// dependencies over a clock that stands still until moved.
class RoundFixture : public ::testing::Test {
protected:
    // Each case migrates its own database file inside its temporary directory.
    RoundFixture() { db = db::schema::openAndMigrate(dir.file(u"lumora.sqlite"_s)); }

    static QList<Question> questions() {
        QList<Question> list;
        for (int i = 1; i <= 6; ++i)
            list.push_back(choiceQuestion(u"c"_s + QString::number(i)));
        list.push_back(textQuestion(u"t1"_s));
        return list;
    }

    SessionService::Dependencies deps() {
        return SessionService::Dependencies{clock, catalog, rules, akten, uuids, random, [] { return 10; },
                                            evaluator};
    }
    // A new service on each call, so any change to the catalog, akten or evaluator fields applies
    // from the next call on.
    SessionService service() { return SessionService(*db, deps()); }

    QString start(QuizConfig config) {
        const StartResult result = service().start(config);
        // A missing session id is a soft test failure and gives back an empty id.
        EXPECT_TRUE(result.sessionId.has_value());
        return result.sessionId.value_or(QString());
    }
    QString startWith(QuizMode mode, const QStringList &ids, std::optional<int> limit = std::nullopt,
                      std::optional<QString> akteId = std::nullopt, std::optional<int> stage = std::nullopt) {
        return start(QuizConfig({.mode = mode,
                                 .questionCount = int(ids.size()),
                                 .timeLimitSeconds = limit,
                                 .questionIds = ids,
                                 .akteId = akteId,
                                 .akteStage = stage}));
    }

    /// Records an answer the way the round controller does.
    void answer(const QString &sessionId, QuizMode mode, const QString &questionId, bool correct) {
        // Answering a as correct and b as wrong fits only questions built by choiceQuestion.
        // Grader computes the grade from that choice, and the duration is fixed at 3 s.
        const Question *q = catalog->questionById(questionId);
        ASSERT_NE(q, nullptr);
        LedgerRepository ledger(*db, clock, uuids);
        LearningEngine engine(*db, clock, ledger, rules, [] { return 10; }, uuids);
        AttemptInput input;
        input.sessionId = sessionId;
        input.mode = mode;
        input.question = q;
        input.response = QuestionResponse(ChoiceResponse{false, {correct ? u"a"_s : u"b"_s}});
        input.grade = Grader::grade(*q, input.response);
        input.catalogVersion = catalog->catalogVersion();
        input.durationMs = 3000;
        engine.record(input);
    }

    std::optional<StoredSession> load(const QString &id) { return SessionRepository(*db, clock).load(id); }

    TempDir dir;
    std::unique_ptr<db::Db> db;
    FakeClock clock{kStart};
    SequentialUuidSource uuids;
    SeededRandomSource random{42};
    RewardRules rules{testRewards()};
    QList<AkteDef> akten{akte(u"akte-final"_s, true), akte(u"akte-plain"_s, false)};
    std::shared_ptr<const Catalog> catalog = catalogOf(questions());
    /// Most cases leave achievements out of their figures.
    AchievementEvaluator evaluator = [](db::Db &) { return AchievementEvaluation{}; };
};

} // namespace lumora::test
