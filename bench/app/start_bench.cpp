// Starts the real app (its benchmark build) again and again and reports, as
// medians: process start to the first frame (the splash), to the first frame
// of the shell with home, the resident memory once idle on home, and the
// frames drawn per second while nothing moves. Each figure is set against the
// same figure of a bare Qt Quick window and of the shipped catalog, measured
// in the same run. The app reads a generated catalog of 10,000 questions
// from a temporary asset root.
//
//   lumora_start_bench [runs=5] [questions=10000]

#include "catalog_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Run {
    double firstFrameS = 0;
    double readyFrameS = 0;
    double idleFps = 0;
    double rssMib = 0;
};

struct Setup {
    const char *name;
    QString assetRoot; ///< empty: the shipped assets
    bool bare = false;
    QString dataHome;
};

std::optional<Run> runOnce(const Setup &setup)
{
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, env.value(u"QT_QPA_PLATFORM"_s, u"offscreen"_s));
    // The app's files, the reminder units and the desktop bus stay away from the user's own.
    env.insert(u"XDG_DATA_HOME"_s, setup.dataHome + u"/data"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, setup.dataHome + u"/config"_s);
    env.insert(u"XDG_CACHE_HOME"_s, setup.dataHome + u"/cache"_s);
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/nonexistent"_s);
    env.insert(u"QT_LOGGING_RULES"_s, u"*=false"_s);
    if (setup.bare)
        env.insert(u"LUMORA_BENCH_BARE"_s, u"1"_s);
    if (!setup.assetRoot.isEmpty())
        env.insert(u"LUMORA_BENCH_ASSET_ROOT"_s, setup.assetRoot);
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.setStandardErrorFile(QProcess::nullDevice());

    Run run;
    bool done = false;
    QEventLoop loop;
    QElapsedTimer clock;
    QByteArray pending;
    QObject::connect(&app, &QProcess::readyReadStandardOutput, [&] {
        const double at = clock.nsecsElapsed() / 1e9;
        pending += app.readAllStandardOutput();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (line == "first_frame")
                run.firstFrameS = at;
            else if (line == "ready_frame")
                run.readyFrameS = at;
            else if (line.startsWith("idle_fps "))
                run.idleFps = line.mid(9).toDouble();
            else if (line.startsWith("rss_kib ")) {
                run.rssMib = line.mid(8).toDouble() / 1024.0;
                done = true;
            }
        }
    });
    QObject::connect(&app, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    clock.start();
    app.start(QStringLiteral(LUMORA_BENCH_APP_PATH), {});
    loop.exec();
    if (app.state() != QProcess::NotRunning) {
        app.kill();
        app.waitForFinished();
    }
    if (!done)
        return std::nullopt;
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Medians {
    double first, ready, fps, rss;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? args[1].toInt() : 5;
    const int questions = args.size() > 2 ? args[2].toInt() : 10000;

    QTemporaryDir root;
    const QString assets = root.filePath(u"assets"_s);
    QDir().mkpath(assets + u"/catalog"_s);
    QDir().mkpath(assets + u"/config"_s);
    QString error;
    if (!lumora::CatalogGenerator::writeFile({.questions = questions, .seed = 42},
                                             assets + u"/catalog/catalog.json"_s, &error)
        || !QFile::copy(QStringLiteral(LUMORA_SOURCE_DIR) + u"/assets/config/economy.json"_s,
                        assets + u"/config/economy.json"_s)) {
        std::fprintf(stderr, "cannot write the asset root: %s\n", qPrintable(error));
        return 1;
    }

    std::vector<Setup> setups = {
        {"generated", root.path(), false, root.filePath(u"home-generated"_s)},
        {"shipped", {}, false, root.filePath(u"home-shipped"_s)},
        {"bare", {}, true, root.filePath(u"home-bare"_s)},
    };
    std::vector<Medians> medians;
    for (const Setup &setup : setups) {
        // The first start creates the database; the measured ones open it.
        if (!runOnce(setup)) {
            std::fprintf(stderr, "the %s start did not finish\n", setup.name);
            return 1;
        }
        std::vector<double> first, ready, fps, rss;
        for (int i = 0; i < runs; ++i) {
            const std::optional<Run> r = runOnce(setup);
            if (!r) {
                std::fprintf(stderr, "the %s start did not finish\n", setup.name);
                return 1;
            }
            first.push_back(r->firstFrameS);
            ready.push_back(r->readyFrameS);
            fps.push_back(r->idleFps);
            rss.push_back(r->rssMib);
            std::fprintf(stderr, "%-9s run %d: first %.3f s, home %.3f s, idle %.1f fps, %.1f MiB\n", setup.name,
                         i + 1, r->firstFrameS, r->readyFrameS, r->idleFps, r->rssMib);
        }
        medians.push_back({median(first), median(ready), median(fps), median(rss)});
    }

    const Medians &g = medians[0], &s = medians[1], &b = medians[2];
    std::printf("medians of %d starts, %d generated questions\n", runs, questions);
    std::printf("%-34s %10s %10s %10s %12s %10s\n", "figure", "generated", "shipped", "bare", "gen/shipped",
                "gen/bare");
    std::printf("%-34s %10.3f %10.3f %10.3f %12.2f %10.2f\n", "start -> first frame (s)", g.first, s.first, b.first,
                g.first / s.first, g.first / b.first);
    std::printf("%-34s %10.3f %10.3f %10.3f %12.2f %10.2f\n", "start -> first frame of home (s)", g.ready, s.ready,
                b.ready, g.ready / s.ready, g.ready / b.ready);
    std::printf("%-34s %10.1f %10.1f %10.1f %12.2f %10.2f\n", "RSS idle on home (MiB)", g.rss, s.rss, b.rss,
                g.rss / s.rss, g.rss / b.rss);
    std::printf("%-34s %10.1f %10.1f %10.1f\n", "frames per second, idle", g.fps, s.fps, b.fps);
    return 0;
}
