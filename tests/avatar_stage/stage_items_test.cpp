/*
 * Loads a QML page holding a character stage and a still character view, then checks how both
 * behave. The Page fixture builds the window, records every engine warning and finds items by
 * objectName. Each test builds its own Page and waits with QTest::qWaitFor for the asynchronous
 * picture loads. It then changes application state, visibility, mood, reduced motion or the
 * picture root, and checks running, ticking, effects, accessible names and rendered pixels. Each
 * Page constructor points the shared image cache back at the source assets, so a redirect made
 * inside one test does not carry over to the next Page.
 */
#include "character_stage.h"
#include "character_view.h"

#include "features/avatar/render/avatar_image_cache.h"
#include "support/temp_dir.h"
#include "support/event_wait.h"

#include <QQmlApplicationEngine>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

// Registers the statically linked QML modules so the page's imports resolve; without them the
// window is never created and the first null check fails.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AvatarPlugin)

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// Holds a 400×220 stage driven by a controller, stacked above a 140×200 still view that animates
// and draws a backdrop. The window alias stageShown exposes the stage's visibility, so C++ can
// hide the stage through setProperty.
const QByteArray stagePage = R"(
import QtQuick
import Lumora.Avatar

Window {
    width: 400; height: 520; visible: true
    property alias stageShown: stage.visible
    CharacterStageController { id: ctl; objectName: "controller" }
    Column {
        CharacterStage {
            id: stage
            objectName: "stage"
            width: 400; height: 220
            mood: CharacterMood.Happy
            avatarId: "avatar.bibliotheksprofi"
            controller: ctl
        }
        CharacterView {
            id: view
            objectName: "view"
            width: 140; height: 200
            mood: CharacterMood.Thinking
            avatarId: "avatar.hoersaal_held"
            animate: true
            backdrop: true
        }
    }
}
)";

/// The page above in a real (offscreen) window; every QML warning is kept.
struct Page {
    QQmlApplicationEngine engine;
    // Engine warnings, plus one made-up entry when creation fails; an empty list means the page
    // loaded without complaint.
    QList<QQmlError> warnings;

    Page()
    {
        // Set before loading so the first picture requests read the source tree's assets; this
        // also undoes any root an earlier test left on the shared cache.
        AvatarImageCache::shared().setPictureRoot(test::sourceDir() + u"/assets/avatars"_s);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &w) { warnings << w; });
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, [this](const QUrl &) {
            QQmlError failed;
            failed.setDescription(u"the page failed to load"_s);
            warnings << failed;
        });
        engine.loadData(stagePage, QUrl(u"qrc:/avatar_stage_test/StagePage.qml"_s));
    }
    QQuickWindow *window() const
    {
        // Null when loading produced no root object or the root is not a window; every lookup
        // below depends on this check.
        return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    }
    template <typename T>
    T *find(const QString &name) const
    {
        return window() ? window()->findChild<T *>(name) : nullptr;
    }
    CharacterStage *stage() const { return find<CharacterStage>(u"stage"_s); }
    CharacterView *view() const { return find<CharacterView>(u"view"_s); }
    CharacterStageController *controller() const { return find<CharacterStageController>(u"controller"_s); }
    QString accessibleName(QObject *item)
    {
        // Accessible.name is an attached QML property, so it is read by evaluating that expression
        // in the item's own context with the item as scope.
        QQmlExpression expression(qmlContext(item), item, u"Accessible.name"_s);
        return expression.evaluate().toString();
    }
    std::string warningText() const
    {
        std::string s;
        for (const auto &w : warnings)
            s += w.toString().toStdString() + "\n";
        return s;
    }
};

TEST(AvatarItems, LoadWithoutWarningsAndShowTheirPictures)
{
    Page page;
    ASSERT_NE(page.window(), nullptr) << page.warningText();
    ASSERT_NE(page.stage(), nullptr) << page.warningText();
    ASSERT_NE(page.view(), nullptr);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();

    // Both pictures arrive asynchronously, and sizes and scene contents mean nothing before these
    // waits succeed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.view()->isReady(); }, test::kEventWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.stage()->game().scene().has_value(); }, test::kEventWait));
    // 200 high at ratio 1 needs about 110 pixels: the 180-wide copy.
    EXPECT_EQ(page.view()->decodeWidth(), 180);
    // The stage's scene holds a copy as wide as the full 860-pixel canvas that the picture tests
    // require.
    EXPECT_EQ(page.stage()->game().scene()->picture.width(), 860);
    EXPECT_EQ(page.view()->outfit().id(Slot::avatar), u"avatar.hoersaal_held"_s);

    EXPECT_EQ(page.view()->semanticLabel(), u"Dein Avatar denkt nach"_s);
    EXPECT_EQ(page.accessibleName(page.view()), u"Dein Avatar denkt nach"_s);
    EXPECT_EQ(page.accessibleName(page.stage()), u"Dein Avatar freut sich"_s);
    // Replacing the stage's default label changes Accessible.name at once, which shows the
    // attached property tracks semanticLabel rather than a value fixed at load.
    page.stage()->setSemanticLabel(stageSemanticLabel(CharacterMood::happy));
    EXPECT_EQ(page.accessibleName(page.stage()), u"Dein Charakter freut sich"_s);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(AvatarItems, TheControllerSetsOffEffectsOnlyWhileAStageIsMounted)
{
    Page page;
    ASSERT_NE(page.stage(), nullptr) << page.warningText();
    CharacterStageController *controller = page.controller();
    EXPECT_TRUE(controller->isAttached());

    controller->celebrate();
    controller->coinBurst(50);
    controller->coinBurst(1);
    const auto &effects = page.stage()->game().effects();
    ASSERT_EQ(effects.size(), 3u);
    // The amount asked for is not the particle count: celebrate makes 36, coinBurst(50) makes 16
    // and coinBurst(1) makes 3, in call order.
    EXPECT_EQ(effects[0].particles().size(), 36u);
    EXPECT_EQ(effects[1].particles().size(), 16u);
    EXPECT_EQ(effects[2].particles().size(), 3u);
    // Effects start at the stage's horizontal centre, 400 / 2 = 200, and 35 % down its height,
    // 0.35 × 220 = 77.
    EXPECT_EQ(effects[0].origin(), QPointF(200, 0.35 * 220));

    // Destroying the stage item must detach the controller; the two calls after it carry no
    // expectations and only have to return.
    delete page.stage();
    EXPECT_FALSE(controller->isAttached());
    controller->celebrate();
    controller->coinBurst(5);
}

TEST(AvatarItems, TheStageRunsOnlyWhileTheAppIsActiveAndTheStageVisible)
{
    Page page;
    CharacterStage *stage = page.stage();
    ASSERT_NE(stage, nullptr) << page.warningText();
    // The state signal is emitted by hand so the test, not the platform, decides whether the app
    // counts as active.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(stage->isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage->game().elapsed() > 0; }, test::kEventWait));

    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(stage->isRunning());
    // Captured right after going inactive; 80 ms later the value must be exactly the same.
    const double frozen = stage->game().elapsed();
    QTest::qWait(80);
    EXPECT_EQ(stage->game().elapsed(), frozen);

    page.window()->setProperty("stageShown", false);
    // Becoming active again does not restart a hidden stage: running needs both conditions.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(stage->isRunning());
    page.window()->setProperty("stageShown", true);
    EXPECT_TRUE(stage->isRunning());

    // Hiding the whole window stops the stage even though the stage's own visible flag stays true.
    page.window()->hide();
    EXPECT_FALSE(stage->isRunning());
    page.window()->show();
    EXPECT_TRUE(stage->isRunning());
}

TEST(AvatarItems, ReducedMotionStillsTheStageAndDropsItsEffects)
{
    Page page;
    CharacterStage *stage = page.stage();
    ASSERT_NE(stage, nullptr) << page.warningText();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    page.controller()->celebrate();
    stage->setReducedMotion(true);
    EXPECT_FALSE(stage->isRunning());
    // Reduced motion discards running effects instead of pausing them.
    EXPECT_TRUE(stage->game().effects().empty());
    // Requests made while motion is reduced are ignored, not queued.
    page.controller()->coinBurst(10);
    EXPECT_TRUE(stage->game().effects().empty());
    stage->setReducedMotion(false);
    EXPECT_TRUE(stage->isRunning());
    // Leaving reduced motion resumes the clock but brings back none of the dropped effects.
    EXPECT_TRUE(stage->game().effects().empty());
}

TEST(AvatarItems, TheStillViewTicksOnlyWhenAskedAndMotionIsNotReduced)
{
    Page page;
    CharacterView *view = page.view();
    ASSERT_NE(view, nullptr) << page.warningText();
    EXPECT_TRUE(view->isAnimating());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->time() > 0.05; }, test::kEventWait));

    // The same mood again keeps the motion going; another one restarts it.
    view->setMood(qml::CharacterMoodQml::Thinking);
    EXPECT_GT(view->time(), 0.05);
    view->setMood(qml::CharacterMoodQml::Encourage);
    EXPECT_EQ(view->time(), 0.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->time() > 0.05; }, test::kEventWait));

    // Reduced motion stops the clock and also resets time to zero; the fixed wait confirms no tick
    // follows.
    view->setReducedMotion(true);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(view->time(), 0.0);
    QTest::qWait(50);
    EXPECT_EQ(view->time(), 0.0);

    view->setReducedMotion(false);
    // Reduced motion is off again, yet animate false alone keeps time at zero, so either setting
    // is enough to stop the motion.
    view->setAnimate(false);
    EXPECT_FALSE(view->isAnimating());
    QTest::qWait(50);
    EXPECT_EQ(view->time(), 0.0);
}

TEST(AvatarItems, TheStillViewPausesWhileItOrItsWindowIsHidden)
{
    Page page;
    CharacterView *view = page.view();
    ASSERT_NE(view, nullptr) << page.warningText();
    // isTicking asks more than isAnimating: the view, its parents and its window must also be
    // shown.
    EXPECT_TRUE(view->isTicking());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->time() > 0.05; }, test::kEventWait));

    // Hidden itself or through its parent: still animating, but no ticks.
    view->setVisible(false);
    EXPECT_TRUE(view->isAnimating());
    EXPECT_FALSE(view->isTicking());
    const double paused = view->time();
    EXPECT_GT(paused, 0.0);
    view->setVisible(true);
    EXPECT_TRUE(view->isTicking());
    view->parentItem()->setVisible(false);
    EXPECT_FALSE(view->isTicking());
    view->parentItem()->setVisible(true);
    EXPECT_TRUE(view->isTicking());
    EXPECT_GE(view->time(), paused);

    page.window()->hide();
    EXPECT_FALSE(view->isTicking());
    // A new mood while hidden restarts the motion without ticking.
    view->setMood(qml::CharacterMoodQml::Encourage);
    EXPECT_FALSE(view->isTicking());
    page.window()->show();
    EXPECT_TRUE(view->isTicking());

    view->setAnimate(false);
    EXPECT_FALSE(view->isTicking());
    view->setVisible(false);
    view->setAnimate(true);
    EXPECT_FALSE(view->isTicking());
    view->setVisible(true);
    EXPECT_TRUE(view->isTicking());
}

TEST(AvatarItems, AMissingPictureLeavesOnlyTheBackdrop)
{
    test::TempDir empty;
    // A private cache over an empty folder, so the request below can only fail.
    AvatarImageCache cache(empty.path());
    QFuture<QImage> failed = cache.picture(AvatarArt{u"01_paragraphen_profi"_s, 605, 248}, 180);
    failed.waitForFinished();
    EXPECT_TRUE(failed.result().isNull());
    // A null picture yields no scene, which leaves the view with nothing but its backdrop.
    EXPECT_FALSE(avatarSceneOf(Outfit(), failed).has_value());
    // The failure is kept: the finished entry comes back, not a new load.
    const QFuture<QImage> again = cache.picture(AvatarArt{u"01_paragraphen_profi"_s, 605, 248}, 180);
    EXPECT_TRUE(again.isFinished());
    EXPECT_TRUE(again.result().isNull());

    Page page;
    CharacterView *view = page.view();
    ASSERT_NE(view, nullptr) << page.warningText();
    // Redirected after the page has loaded, so only the avatar set next is read from the empty
    // folder.
    AvatarImageCache::shared().setPictureRoot(empty.path());
    view->setAvatarId(u"avatar.mensa_stammgast"_s);
    QTest::qWait(100);
    EXPECT_FALSE(view->isReady());
    const QImage shot = page.window()->grabWindow();
    // Point (70, 20) is the horizontal middle of the 140-wide view, 20 pixels below its top,
    // mapped into window coordinates to index the screenshot.
    const QPointF inside = view->mapToScene(QPointF(70, 20));
    // Near the top the gradient has barely begun.
    const QRgb pixel = shot.pixel(inside.toPoint());
    const QRgb backdrop = view->backdropColor().rgb();
    EXPECT_NEAR(qRed(pixel), qRed(backdrop), 1);
    EXPECT_NEAR(qGreen(pixel), qGreen(backdrop), 1);
    EXPECT_NEAR(qBlue(pixel), qBlue(backdrop), 1);
}

} // namespace
} // namespace lumora
