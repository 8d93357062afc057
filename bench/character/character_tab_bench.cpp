// The character tab draws 50 still portraits. In one offscreen window of
// 1280 x 800 over a booted session (shipped catalog, avatar pictures from the
// source tree), this opens the real CharacterScreen and, as the reference,
// the home tab, the way the shell does on a tab click, and reports:
// - click -> first frame of the tab, once every picture was decoded before
//   (median and worst of several opens, each tab in turn);
// - the decodes of the first open, checked against the decode width of every
//   view, and the decodes while the grid is scrolled from top to bottom;
// - the bytes of the decoded pictures the cache holds after home and after
//   the character tab as well.
// Goals: first frame within 100 ms, no decode while scrolling, one decode
// per picture and shown width, decoded pictures within 40 MiB. Exits 1 when
// one is missed.
#include "app/boot/asset_source.h"
#include "app/boot/boot_controller.h"
#include "app/session/app_services.h"
#include "app/session/app_session.h"
#include "core/design/controls/icon_font.h"
#include "core/design/theme/qml/theme_qml.h"
#include "core/design/theme/theme.h"
#include "core/time/clock.h"
#include "core/util/uuid_source.h"
#include "features/avatar/domain/decode_width.h"
#include "features/avatar/render/avatar_image_cache.h"
#include "features/avatar/ui/character_view.h"
#include "support/process_rss.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// The Lumora QML modules are linked statically, so each plugin has to be imported for the engine
// to resolve the imports the screens use.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AvatarPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShopPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_CharacterPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_RoundPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ExamsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_HomePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ReportsPlugin)

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// The median click-to-frame time of the character tab must stay at or below 100 ms.
constexpr double openGoalMs = 100;
// The decoded picture bytes held after both tabs, and after the scroll, must stay at or below 40
// MiB.
constexpr double memoryGoalMiB = 40;
// With nine samples per tab, the median is the fifth smallest value.
constexpr int timedOpens = 9;
// Every wait gives up after 60 s, and the caller treats that as a failure.
constexpr int waitMs = 60'000;
constexpr double mib = 1024.0 * 1024.0;

const QString sourceDir = QStringLiteral(LUMORA_SOURCE_DIR);

class FixedClock final : public Clock {
public:
    // A fixed instant, so the session sees the same time in every run.
    Instant now() const override { return Instant::fromUtc(2026, 3, 14, 9, 15); }
};

// Sound, reminder and sync services that do nothing, so the session starts without audio, a
// scheduler or a server.
class QuietSound final : public SoundControl {
public:
    void setSfxEnabled(bool) override {}
    void setSfxVolume(double) override {}
    QFuture<void> init() override { return QtFuture::makeReadyFuture(); }
    void setMusic(bool, double) override {}
    void setAppActive(bool) override {}
    void play(Sfx) override {}
};

class NoReminder final : public ReminderScheduler {
public:
    void reschedule(const AppSettings &) override {}
};

class NoServer final : public SyncTrigger {
public:
    void syncNow(const QString &) override {}
};

// Runs the event loop in slices of at most 5 ms until done holds. Returns false once 60 s have
// passed.
bool waitFor(const std::function<bool()> &done) {
    const QDeadlineTimer deadline(waitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

/// Until the database worker and the watches on this thread are at rest.
bool settle(db::AppDatabase &database) {
    // The database is treated as at rest when two idle rounds in a row return the same number. For
    // results 7, 9, 9 it returns true in the third round. sendPostedEvents delivers work that was
    // queued between the rounds. It returns false after 100 rounds without a repeat, or on a
    // timeout.
    std::optional<quint64> before;
    for (int round = 0; round < 100; ++round) {
        QFuture<quint64> idle = database.whenIdle();
        if (!waitFor([&] { return idle.isFinished(); }))
            return false;
        QCoreApplication::sendPostedEvents();
        if (before == idle.result())
            return true;
        before = idle.result();
    }
    return false;
}

/// The first frame the window swaps after `arm`: synchronised with the items
/// as they are then, drawn and shown. Swaps may come from the render thread.
class FrameProbe {
public:
    // A three-step latch: arm, then a synchronisation after arm, then the swap after that
    // synchronisation. Requiring the synchronisation means a frame already in flight when arm was
    // called cannot count. Both handlers run directly on the render thread, which is why every
    // field is atomic.
    explicit FrameProbe(QQuickWindow &window) : _window(window) {
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window,
            [this] {
                if (_armed)
                    _synced = true;
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                if (_synced && !_swapped) {
                    // Stores the raw tick count because a time_point cannot sit in an atomic;
                    // waitForFrame rebuilds the time_point from it.
                    _swappedAt = std::chrono::steady_clock::now().time_since_epoch().count();
                    _swapped = true;
                }
            },
            Qt::DirectConnection);
    }

    // Must be called before arm. Otherwise a latch left over from the previous frame would be
    // accepted at once.
    void reset() {
        _armed = false;
        _synced = false;
        _swapped = false;
    }
    void arm() {
        _armed = true;
        // Asks for a frame even when nothing has changed, so waiting always ends with a swap.
        _window.update();
    }
    /// The swap's time, or none when no frame came.
    std::optional<std::chrono::steady_clock::time_point> waitForFrame() {
        if (!waitFor([this] { return _swapped.load(); }))
            return std::nullopt;
        return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(_swappedAt.load()));
    }
    // Used as "wait until the screen is drawn"; several callers ignore the result.
    bool nextFrame() {
        reset();
        arm();
        return waitForFrame().has_value();
    }

private:
    QQuickWindow &_window;
    std::atomic<bool> _armed{false};
    std::atomic<bool> _synced{false};
    std::atomic<bool> _swapped{false};
    std::atomic<std::chrono::steady_clock::rep> _swappedAt{0};
};

/// One tab's screen, made as the shell makes it on a tab click: created in
/// the window's context with the session, parented before completion.
class Tab {
public:
    Tab(QQmlEngine &engine, QQuickWindow &window, AppSession &session, QUrl url)
        : _engine(engine), _window(window), _session(session), _url(std::move(url)) {}

    // Splitting creation into beginCreate and completeCreate lets the session, the parent item and
    // the size be set before completion, so bindings already see them while the object completes.
    QQuickItem *open() {
        QQmlComponent component(&_engine, _url, QQmlComponent::PreferSynchronous);
        if (component.isError()) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return nullptr;
        }
        QObject *object = component.beginCreate(_engine.rootContext());
        if (!object) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return nullptr;
        }
        component.setInitialProperties(object, {{u"session"_s, QVariant::fromValue<QObject *>(&_session)}});
        _screen = qobject_cast<QQuickItem *>(object);
        // Parents the screen to the window's content item before completion, the same way the
        // shell does.
        _screen->setParentItem(_window.contentItem());
        _screen->setSize(QSizeF(_window.size()));
        component.completeCreate();
        return _screen;
    }

    void close() {
        // Deleting a null pointer does nothing, so close can be called on a tab that is not open.
        delete _screen;
        _screen = nullptr;
    }

    QQuickItem *screen() const { return _screen; }

private:
    QQmlEngine &_engine;
    QQuickWindow &_window;
    AppSession &_session;
    QUrl _url;
    QQuickItem *_screen = nullptr;
};

// Walks every visual descendant, including the item itself, and collects each CharacterView it
// finds.
void collectViews(QQuickItem *item, QList<CharacterView *> &views) {
    if (auto *view = qobject_cast<CharacterView *>(item))
        views.append(view);
    for (QQuickItem *child : item->childItems())
        collectViews(child, views);
}

QList<CharacterView *> viewsOf(QQuickItem *screen) {
    QList<CharacterView *> views;
    collectViews(screen, views);
    return views;
}

// Depth-first search; returns the first item whose objectName matches, or null.
QQuickItem *findNamed(QQuickItem *item, const QString &name) {
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

/// Views whose decode width is not the one the decode-width rule gives for
/// their height, and the distinct pictures (figure and width) they show.
struct WidthCheck {
    int wrongWidth = 0;
    int distinct = 0;
};

// Counts the views whose decodeWidth differs from decodeWidthFor(height, ratio). It also counts
// the distinct file@width keys: two views of file f at width 120 and one at full width give f@120
// and f@full, so distinct is 2.
WidthCheck checkWidths(const QList<CharacterView *> &views, qreal ratio) {
    WidthCheck check;
    QSet<QString> pictures;
    for (CharacterView *view : views) {
        if (view->decodeWidth() != decodeWidthFor(view->height(), ratio))
            ++check.wrongWidth;
        const std::optional<int> width = view->decodeWidth();
        // A view with no decode width is keyed as full.
        pictures.insert(view->outfit().shown().avatar().file + u'@' +
                        (width ? QString::number(*width) : u"full"_s));
    }
    check.distinct = int(pictures.size());
    return check;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Sorts a copy of the values and takes the element at index size / 2.
    return values[values.size() / 2];
}

double msBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

const char *verdict(bool met) { return met ? "met" : "MISSED"; }

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A fixed locale, so text formatting does not depend on the machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
    // Registers the fonts from the source tree, so the screens lay out with the app's fonts rather
    // than the system fonts.
    for (QDirIterator fonts(sourceDir + u"/assets/fonts"_s, {u"*.ttf"_s}, QDir::Files, QDirIterator::Subdirectories);
         fonts.hasNext();)
        QFontDatabase::addApplicationFont(fonts.next());
    QGuiApplication::setFont(QFont(u"Instrument Sans"_s));
    registerIconFont();
    AvatarImageCache::shared().setPictureRoot(sourceDir + u"/assets/avatars"_s);

    // A first start over the shipped catalog: 4 free avatars, 46 for coins.
    QTemporaryDir data;
    FixedClock clock;
    SequentialUuidSource uuids;
    FileAssetSource assets(sourceDir);
    BootController::Environment env;
    // The data and temp directories both sit in a new temporary directory, so every run boots
    // without an existing database.
    env.dataDirectory = data.path();
    env.tempDirectory = data.path();
    env.clock = &clock;
    env.uuids = &uuids;
    env.assets = &assets;
    BootController boot(env);
    boot.start();
    if (!waitFor([&] { return boot.state() == BootController::State::Succeeded; })) {
        std::fprintf(stderr, "the boot did not succeed\n");
        return 2;
    }
    QuietSound sound;
    NoReminder reminder;
    NoServer sync;
    Lifecycle lifecycle;
    // Builds the session from the booted database and data, with the services above that do
    // nothing.
    AppSession session(boot.database(), boot.data(), AppSession::Services{sound, reminder, sync, lifecycle, clock});
    session.start();
    settle(boot.database());

    Theme theme;
    theme.setMode(Theme::Mode::Light);
    theme.finishTransition();
    // Installs the theme for QML before any screen is created; it is removed at the end, before
    // the local theme is destroyed.
    qml::installTheme(&theme);
    QQmlEngine engine;
    // Lets imports resolve to the modules registered under qrc:/.
    engine.addImportPath(u"qrc:/"_s);
    QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &w : warnings)
            std::fprintf(stderr, "qml: %s\n", qPrintable(w.toString()));
    });
    QQuickWindow window;
    window.resize(1280, 800);
    FrameProbe probe(window);
    window.show();
    // Waits for a first frame of the empty window so that the window is exposed before its pixel
    // ratio is read.
    if (!probe.nextFrame()) {
        std::fprintf(stderr, "the window shows no frame\n");
        return 2;
    }
    // The ratio feeds the decode-width rule in checkWidths.
    const qreal ratio = window.effectiveDevicePixelRatio();

    Tab home(engine, window, session, QUrl(u"qrc:/Lumora/Home/HomeScreen.qml"_s));
    Tab character(engine, window, session, QUrl(u"qrc:/Lumora/Character/CharacterScreen.qml"_s));
    // Polls until every CharacterView under the screen reports ready. A screen with no views
    // counts as ready at once.
    auto picturesReady = [](QQuickItem *screen) {
        return waitFor([screen] {
            const QList<CharacterView *> views = viewsOf(screen);
            return std::all_of(views.begin(), views.end(), [](CharacterView *v) { return v->isReady(); });
        });
    };

    // First opens: every picture decoded once, home first.
    const AvatarImageCache::Usage before = AvatarImageCache::shared().usage();
    // Open, wait for every picture to decode, let the database settle and draw one frame, in that
    // order. Only then are cache usage and RSS read.
    if (!home.open() || !picturesReady(home.screen()) || !settle(boot.database()) || !probe.nextFrame())
        return 2;
    const AvatarImageCache::Usage afterHome = AvatarImageCache::shared().usage();
    const WidthCheck homeWidths = checkWidths(viewsOf(home.screen()), ratio);
    const long rssHome = bench::rssKib();
    home.close();
    // Draws a frame without home, so the character tab's first open starts from an empty window.
    probe.nextFrame();

    if (!character.open() || !picturesReady(character.screen()) || !settle(boot.database()) || !probe.nextFrame())
        return 2;
    const AvatarImageCache::Usage afterCharacter = AvatarImageCache::shared().usage();
    const QList<CharacterView *> characterViews = viewsOf(character.screen());
    const WidthCheck characterWidths = checkWidths(characterViews, ratio);
    const long rssCharacter = bench::rssKib();

    // The whole grid scrolled through, a frame at every step, and back.
    auto *scroller = findNamed(character.screen(), u"characterScroller"_s);
    if (!scroller)
        return 2;
    // The largest scroll position, clamped at 0 when the content is shorter than the view. For a
    // contentHeight of 2000 and a height of 700, end is 1300. y then runs 0, 60, …, 1320, which is
    // 23 steps, and the last step is clamped to 1300. The extra 60 makes sure end itself is
    // reached.
    const qreal end = std::max<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height());
    int steps = 0;
    for (qreal y = 0; y <= end + 60; y += 60, ++steps) {
        scroller->setProperty("contentY", std::min(y, end));
        probe.nextFrame();
    }
    // Scrolls back to the top and draws a frame before the cache usage after scrolling is read.
    scroller->setProperty("contentY", 0);
    probe.nextFrame();
    const AvatarImageCache::Usage afterScroll = AvatarImageCache::shared().usage();
    character.close();
    probe.nextFrame();

    // Timed opens with every picture decoded: click -> first frame.
    std::vector<double> homeMs, characterMs;
    // Opens home and the character tab in turn, nine times each. Settling first keeps database
    // work out of the timed span.
    for (int run = 0; run < timedOpens; ++run) {
        for (Tab *tab : {&home, &character}) {
            settle(boot.database());
            // The probe is reset before the click time is taken and armed only after open, so the
            // frame it catches was synchronised with the new screen present.
            probe.reset();
            const auto click = std::chrono::steady_clock::now();
            if (!tab->open())
                return 2;
            probe.arm();
            const auto frame = probe.waitForFrame();
            if (!frame) {
                std::fprintf(stderr, "no frame after opening a tab\n");
                return 2;
            }
            (tab == &home ? homeMs : characterMs).push_back(msBetween(click, *frame));
            // Lets the work started by the open finish before the tab is closed, so it does not
            // spill into the next timed open.
            settle(boot.database());
            tab->close();
            probe.nextFrame();
        }
    }
    // Any decode after the scroll means the timed opens did not measure already-decoded pictures,
    // so the run fails with exit code 1.
    if (AvatarImageCache::shared().usage().decodes != afterScroll.decodes) {
        std::fprintf(stderr, "the timed opens decoded pictures again\n");
        return 1;
    }

    const double homeMedian = median(homeMs);
    const double characterMedian = median(characterMs);
    const double characterWorst = *std::max_element(characterMs.begin(), characterMs.end());
    const double homeWorst = *std::max_element(homeMs.begin(), homeMs.end());
    const int homeDecodes = afterHome.decodes - before.decodes;
    const int characterDecodes = afterCharacter.decodes - afterHome.decodes;
    const int scrollDecodes = afterScroll.decodes - afterCharacter.decodes;
    // heldMiB is the cache's total, not a difference, so it includes any pictures held before the
    // first open.
    const double homeMiB = (afterHome.bytes - before.bytes) / mib;
    const double heldMiB = afterScroll.bytes / mib;
    const double characterMiB = (afterCharacter.bytes - afterHome.bytes) / mib;

    const bool openMet = characterMedian <= openGoalMs;
    // Scrolling must not decode anything: every picture the grid shows was decoded on the first
    // open.
    const bool scrollMet = scrollDecodes == 0;
    // Pictures the home tab decoded already are reused, not decoded again.
    const bool widthMet = characterWidths.wrongWidth == 0 && homeWidths.wrongWidth == 0 &&
                          characterDecodes <= characterWidths.distinct;
    const bool memoryMet = heldMiB <= memoryGoalMiB;

    std::printf("window 1280 x 800 at pixel ratio %.1f, %d timed opens of each tab, %lld portraits in the "
                "character tab\n",
                ratio, timedOpens, static_cast<long long>(characterViews.size()));
    std::printf("%-46s %10s %10s %10s %10s %8s\n", "figure", "character", "home", "char/home", "goal", "");
    std::printf("%-46s %10.1f %10.1f %10.2f %10.0f %8s\n", "click -> first frame, median (ms)", characterMedian,
                homeMedian, characterMedian / homeMedian, openGoalMs, verdict(openMet));
    std::printf("%-46s %10.1f %10.1f %10.2f\n", "click -> first frame, worst (ms)", characterWorst, homeWorst,
                characterWorst / homeWorst);
    std::printf("%-46s %10d %10d %10s %10s %8s\n", "decodes on the first open", characterDecodes, homeDecodes, "",
                "1/picture", verdict(widthMet));
    std::printf("%-46s %10d %10d\n", "  distinct pictures (figure, width) shown", characterWidths.distinct,
                homeWidths.distinct);
    std::printf("%-46s %10d %10d\n", "  views not at the rule's decode width", characterWidths.wrongWidth,
                homeWidths.wrongWidth);
    std::printf("%-46s %10d %10s %10s %10d %8s\n", "decodes while scrolling the grid", scrollDecodes, "", "", 0,
                verdict(scrollMet));
    std::printf("%-46s %10d\n", "  scroll steps of 60 px, a frame each", steps);
    std::printf("%-46s %10.2f %10.2f %10.2f\n", "decoded picture bytes added by the tab (MiB)", characterMiB, homeMiB,
                homeMiB > 0 ? characterMiB / homeMiB : 0.0);
    std::printf("%-46s %10.2f %10s %10s %10.0f %8s\n", "decoded pictures held after both tabs (MiB)", heldMiB, "", "",
                memoryGoalMiB, verdict(memoryMet));
    std::printf("%-46s %10d\n", "  pictures held", afterScroll.pictures);
    std::printf("%-46s %10.1f %10.1f %10.2f\n", "process RSS with the tab open (MiB)", rssCharacter / 1024.0,
                rssHome / 1024.0, double(rssCharacter) / double(rssHome));

    qml::installTheme(nullptr);
    // Exit code 0 only when all four goals are met, and 1 otherwise. Setup failures returned 2
    // earlier.
    return openMet && scrollMet && widthMet && memoryMet ? 0 : 1;
}
