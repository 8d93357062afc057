#pragma once

#include "app/boot_fixture.h"
#include "features/economy/data/ledger_repository.h"
#include "features/quiz/data/learning_engine.h"
#include "features/quiz/domain/grader.h"

#include <gtest/gtest.h>

namespace lumora::test {

/// One first correct answer to a playable single-choice question of the
/// booted catalog, booked as the learning engine books it in a round: it
/// earns exactly one claim beside the start credit, for a sync to bring to
/// the server.
inline void answerOneQuestionRight(BootFixture &fx) {
    const BootData &boot = fx.boot->data();
    const Question *question = nullptr;
    for (const Question &q : boot.catalog->questions()) {
        if (q.playable && q.type == QuestionType::singleChoice && q.correctAnswerIds) {
            question = &q;
            break;
        }
    }
    ASSERT_NE(question, nullptr);
    ChoiceResponse choice;
    for (const QString &id : *question->correctAnswerIds)
        choice.ids.insert(id);
    const QuestionResponse response(choice);
    AttemptInput input;
    input.sessionId = u"round-1"_s;
    input.question = question;
    input.response = response;
    input.grade = Grader::grade(*question, response);
    input.catalogVersion = boot.catalog->catalogVersion();
    ASSERT_EQ(input.grade.outcome, Outcome::correct);
    const AttemptRecord record = fx.query([&](db::Db &db) {
        LedgerRepository ledger(db, fx.clock, fx.uuids);
        const RewardRules rules(boot.economy.rewards);
        LearningEngine engine(db, fx.clock, ledger, rules, [] { return 20; }, fx.uuids);
        return engine.record(input);
    });
    ASSERT_EQ(record.claims.size(), 1);
}

} // namespace lumora::test
