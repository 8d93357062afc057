#include "app/instance/single_instance.h"

#include "support/event_wait.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

TEST(SingleInstance, ASecondLaunchHandsOverToTheRunningOne) {
    test::TempDir dir;
    SingleInstance running(dir.path());
    SingleInstance alone(dir.path());
    ASSERT_FALSE(alone.handOverToRunning()) << "nobody runs yet";
    ASSERT_TRUE(running.listen());

    QSignalSpy raised(&running, &SingleInstance::activationRequested);
    SingleInstance second(dir.path());
    EXPECT_TRUE(second.handOverToRunning());
    EXPECT_TRUE(raised.wait(test::kEventWait));

    // Another store is another app: its launch does not reach this one.
    test::TempDir other;
    SingleInstance elsewhere(other.path());
    EXPECT_FALSE(elsewhere.handOverToRunning());
    EXPECT_NE(SingleInstance::serverName(dir.path()), SingleInstance::serverName(other.path()));
}

TEST(SingleInstance, ASocketLeftByACrashedInstanceIsTakenOver) {
    test::TempDir dir;
    // A process killed while it listened leaves its socket file behind.
    const QString leftover = QDir::tempPath() + u'/' + SingleInstance::serverName(dir.path());
    {
        QFile file(leftover);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SingleInstance next(dir.path());
    EXPECT_FALSE(next.handOverToRunning());
    EXPECT_TRUE(next.listen());
    SingleInstance second(dir.path());
    EXPECT_TRUE(second.handOverToRunning());
}
