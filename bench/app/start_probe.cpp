/*
 * Lets the benchmark build of the app report its start-up milestones on standard output, one line
 * per milestone, for a parent process to read. watchWindow hooks a window's afterAnimating and
 * frameSwapped signals. The first swapped frame reports first_frame. The first swap after the
 * ready test has passed on the GUI thread reports ready_frame. Timers then wait settleMs, count
 * frames for countMs, print idle_fps and rss_kib, and quit the app. runBareWindowIfAsked puts a
 * plain white window in place of the app when LUMORA_BENCH_BARE is set, applyAssetRoot redirects
 * the asset root, and watchStart waits for a session and a visible HomeScreen item.
 */
#include "start_probe.h"

#include "support/process_rss.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace lumora::bench {

namespace {

// Idle means: home shown, the start's background work done, nothing touched.
constexpr int settleMs = 4000;
// Frames are counted over this span and scaled to a rate: 180 frames in 3000 ms give 180 * 1000 /
// 3000 = 60.0 fps.
constexpr int countMs = 3000;

// Flushes after every line so the reader sees each marker when it happens, not when the buffer
// fills; it is also called from the render thread.
void report(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Depth-first search. An invisible item returns false without visiting its children, so a
// HomeScreen under a hidden parent never counts. The match is on the class-name prefix, so a class
// name with anything after HomeScreen also matches.
bool showsHome(QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    if (QByteArray(item->metaObject()->className()).startsWith("HomeScreen"))
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), showsHome);
}

/// Watches one window: first frame, first frame of `ready`, then the idle
/// memory and frame rate, then quits.
void watchWindow(QQuickWindow *window, std::function<bool()> ready)
{
    struct State {
        std::atomic<bool> firstSeen{false};
        std::atomic<bool> readySynced{false};
        std::atomic<bool> readySeen{false};
        std::atomic<int> frames{0};
    };
    // The state is created on the heap and never freed, so the signal lambdas and the nested
    // timers that hold the pointer can still use it after this function returns.
    auto *state = new State;
    // The ready test runs on the GUI thread after each animation step, where items may be read.
    // Once it has held, readySynced latches and the test is not run again.
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [state, ready] {
        if (!state->readySynced && ready())
            state->readySynced = true;
    });
    // Swapped on the render thread where there is one: only atomics here.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [state, window] {
            // Counts every swap, including those before the ready frame; the count is set back to
            // zero when the settle time ends.
            ++state->frames;
            // exchange returns the old value, so only the first swap prints the marker.
            if (!state->firstSeen.exchange(true))
                report("first_frame");
            // readySynced is set on the GUI thread before a frame is synchronised, so the ready
            // frame is the first swap after the ready test held.
            if (state->readySynced && !state->readySeen.exchange(true)) {
                report("ready_frame");
                // The render thread has no event loop to run timers, so the timer chain is queued
                // to the window's thread.
                QMetaObject::invokeMethod(window, [state] {
                    QTimer::singleShot(settleMs, [state] {
                        // Sets the counter back to zero after the settle time so that frames drawn
                        // during start-up do not count toward the idle rate.
                        state->frames = 0;
                        QTimer::singleShot(countMs, [state] {
                            const double fps = state->frames * 1000.0 / countMs;
                            report(QByteArray("idle_fps " + QByteArray::number(fps, 'f', 1)).constData());
                            // This is printed last; the start benchmark marks a run as finished
                            // only when it reads this line.
                            report(QByteArray("rss_kib " + QByteArray::number(qlonglong(rssKib()))).constData());
                            QCoreApplication::quit();
                        });
                    });
                });
            }
        },
        Qt::DirectConnection);
}

} // namespace

std::optional<int> runBareWindowIfAsked(QGuiApplication &app)
{
    // Returning none tells the caller to go on and start the real app.
    if (qEnvironmentVariableIsEmpty("LUMORA_BENCH_BARE"))
        return std::nullopt;
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1100; height: 760; visible: true; color: \"white\" }");
    // The window is null when the QML fails to load or its root is not a Qt Quick window; that
    // case ends with exit code 1.
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    // The ready test is always true here, so ready_frame follows at the first swap after the first
    // synchronisation.
    watchWindow(window, [] { return true; });
    return app.exec();
}

void applyAssetRoot(AppRoot::Platform &platform)
{
    const QString root = qEnvironmentVariable("LUMORA_BENCH_ASSET_ROOT");
    if (!root.isEmpty())
        platform.assetRoot = root;
}

void watchStart(QQmlApplicationEngine &engine, AppRoot &root)
{
    // When the first root object is not a Qt Quick window, nothing is watched and no marker is
    // ever printed.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return;
    // Ready needs both a session and a visible HomeScreen item under the window's content item.
    watchWindow(window, [window, &root] { return root.session() && showsHome(window->contentItem()); });
}

} // namespace lumora::bench
