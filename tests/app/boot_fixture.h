/*
 * Helpers and a fixture that prepare a boot over temporary directories. BootFixture copies the
 * shipped catalog and economy files from the source tree into its own asset root. It then builds a
 * BootController over a temporary data directory, a clock fixed at one instant and sequential
 * UUIDs. Tests edit those files, call makeBoot when they need a fresh controller, drive it through
 * runToEnd, and read or write its database through query.
 */
#pragma once

#include "app/boot/boot_controller.h"

#include "support/fake_clock.h"
#include "support/temp_dir.h"
#include "support/event_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace lumora::test {

using namespace Qt::Literals::StringLiterals;


inline QByteArray shipped(const QString &relative) {
    QFile f(sourceDir() + u'/' + relative);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

inline QByteArray readFile(const QString &path) {
    QFile f(path);
    // A file that is missing or cannot be opened reads as an empty array, so the result can be
    // compared with the bytes from an earlier read.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes) {
    // Parent directories are created first, because paths inside a TempDir may point below folders
    // that do not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

/// A data directory, an asset root with the shipped assets (changeable per test) and a boot over both.
struct BootFixture {
    TempDir data;
    TempDir assetsDir;
    // A fixed instant keeps timestamps and reset backup names predictable from one run to the
    // next.
    FakeClock clock{Instant::fromUtc(2026, 3, 14, 9, 15, 2, 123)};
    SequentialUuidSource uuids;
    FileAssetSource assets{assetsDir.path()};
    std::unique_ptr<BootController> boot;

    BootFixture() {
        writeFile(assetsDir.file(u"assets/catalog/catalog.json"_s), shipped(u"assets/catalog/catalog.json"_s));
        writeFile(assetsDir.file(u"assets/config/economy.json"_s), shipped(u"assets/config/economy.json"_s));
        makeBoot();
    }

    void makeBoot() {
        // The old controller is destroyed before its replacement is built, so two controllers
        // never exist over the same data directory.
        boot.reset();
        BootController::Environment env;
        env.dataDirectory = data.path();
        env.tempDirectory = data.path();
        env.clock = &clock;
        env.uuids = &uuids;
        env.assets = &assets;
        boot = std::make_unique<BootController>(env);
    }

    /// Starts (or retries) and waits for the result.
    bool runToEnd(const std::function<void()> &action) {
        // The spy must exist before the action runs. busy() is also false before a start, so the
        // wait needs at least one busyChanged to tell the end of a run from never having run.
        QSignalSpy spy(boot.get(), &BootController::busyChanged);
        action();
        return QTest::qWaitFor([&] { return !boot->busy() && spy.count() > 0; }, test::kEventWait);
    }

    template <class F>
    auto query(F f) {
        auto future = boot->database().run(f);
        // A callback that returns nothing is only awaited. Otherwise query blocks until the result
        // is ready and returns it.
        if constexpr (std::is_void_v<std::invoke_result_t<F, db::Db &>>)
            future.waitForFinished();
        else
            return future.result();
    }
};


} // namespace lumora::test
