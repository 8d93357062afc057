#pragma once

#include "app/session/app_session.h"

#include "boot_fixture.h"
#include "fake_services.h"

#include "support/db_settle.h"

#include <QTest>

#include <memory>

namespace lumora::test {

/// A booted app database with a running session over silent platform services.
struct SessionFixture : BootFixture {
    SilentSound sound;
    NoReminder reminder;
    RecordingSync sync;
    Lifecycle lifecycle;
    std::unique_ptr<AppSession> session;

    SessionFixture() {
        EXPECT_TRUE(runToEnd([&] { boot->start(); }));
        startSession();
    }

    // The session goes before the database and services it runs on.
    ~SessionFixture() { session.reset(); }

    /// The app as after a restart: a new session over the same database, so
    /// whatever it shows comes back only from what was stored.
    void restartSession() {
        session.reset();
        startSession();
    }

    QString firstArea() const { return boot->data().catalog->areas().first().id; }
    QString area(int index) const { return boot->data().catalog->areas().at(index).id; }
    /// The chosen subject as the settings row stores it.
    QString storedActiveExam() {
        return query([](db::Db &db) { return SettingsController::load(db).activeExam().value_or(QString()); });
    }

private:
    void startSession() {
        session = std::make_unique<AppSession>(boot->database(), boot->data(),
                                               AppSession::Services{sound, reminder, sync, lifecycle, clock});
        session->start();
        // The live values deliver their first results before a test reads them.
        EXPECT_TRUE(settle(boot->database()));
    }
};

} // namespace lumora::test
