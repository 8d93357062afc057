#pragma once

#include "app/session/app_session.h"
#include "features/quiz/data/session_repository.h"
#include "round_services.h"

#include "app/session_fixture.h"

#include <memory>

namespace lumora::test {

/// Records what a round asked of sound and haptics, in order.
class RecordingEffects final : public RoundEffects {
public:
    void play(RoundSound sound) override { calls.push_back(u"sound:"_s + QString::number(int(sound))); }
    void selection() override { calls.push_back(u"selection"_s); }
    void success() override { calls.push_back(u"success"_s); }
    void error() override { calls.push_back(u"error"_s); }
    void platformSelectionClick() override { calls.push_back(u"click"_s); }
    QStringList calls;
};

/// A booted app with a running session and reproducible round picks.
struct RoundFixture : SessionFixture {
    SeededRandomSource random{7};
    RecordingEffects effects;

    RoundFixture() { prepareRounds(); }
    // The session's rounds hold the sources and effects above.
    ~RoundFixture() { session.reset(); }

    /// As SessionFixture's, with the round sources set again on the new session.
    void restartSession() {
        SessionFixture::restartSession();
        prepareRounds();
    }

    void prepareRounds() {
        RoundServices::of(session.get())->setSources(&uuids, &random);
        RoundServices::of(session.get())->setEffects(&effects);
    }

    void chooseSubject(const QString &areaId) { session->settings()->setActiveExam(areaId).waitForFinished(); }

    std::optional<StoredSession> stored(const QString &id) {
        return query([&](db::Db &db) { return SessionRepository(db, clock).load(id); });
    }

    std::map<QString, QuestionResponse> storedDrafts(const QString &id) {
        return query([&](db::Db &db) { return SessionRepository(db, clock).drafts(id); });
    }

    std::vector<db::AttemptRow> storedAttempts(const QString &id) {
        return query([&](db::Db &db) { return SessionRepository(db, clock).attempts(id); });
    }
};

} // namespace lumora::test
