#pragma once

#include "app/session/app_session.h"
#include "features/quiz/data/session_repository.h"
#include "round_services.h"

#include "app/boot_fixture.h"

#include <QCoreApplication>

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
struct RoundFixture : BootFixture {
    SilentSound sound;
    NoReminder reminder;
    UnconfiguredSync sync;
    Lifecycle lifecycle;
    SeededRandomSource random{7};
    RecordingEffects effects;
    std::unique_ptr<AppSession> session;

    RoundFixture() {
        EXPECT_TRUE(runToEnd([&] { boot->start(); }));
        startSession();
    }

    ~RoundFixture() { session.reset(); }

    /// The app as after a restart: a new session over the same database, so
    /// rounds come back only from what was stored.
    void restartSession() {
        session.reset();
        startSession();
    }

    void startSession() {
        session = std::make_unique<AppSession>(boot->database(), boot->data(),
                                               AppSession::Services{sound, reminder, sync, lifecycle, clock});
        session->start();
        QCoreApplication::processEvents();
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
