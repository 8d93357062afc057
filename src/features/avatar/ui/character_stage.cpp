/*
 * Runs CharacterGame from a FrameTicker. Each tick turns the ticker's elapsed milliseconds into a
 * delta in seconds, updates the game and repaints. pauseCheck combines application state, reduced
 * motion and the visibility of the item and its window to start, resume or pause the ticker, and
 * each of those changes calls it again. The stage registers its game with the controller and
 * unregisters it when the controller is swapped or the stage is destroyed. Mood, backdrop colour,
 * size and pictures are passed into the game, and paint either delegates to the game or draws a
 * still figure.
 */
#include "character_stage.h"

#include "features/avatar/domain/character_animator.h"
#include "features/avatar/render/avatar_renderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>

namespace lumora {

CharacterStage::CharacterStage(QQuickItem *parent)
    : AvatarItemBase(parent),
      _game(CharacterMood::idle),
      _ticker([this](int ms) { tick(ms); }),
      _resumed(QGuiApplication::applicationState() == Qt::ApplicationActive)
{
    // With this as context, the connection ends when the stage is destroyed.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        _resumed = state == Qt::ApplicationActive;
        pauseCheck();
    });
    // Any change of the ticker's state is passed on as runningChanged, whether or not running
    // actually flipped.
    connect(&_ticker, &QAbstractAnimation::stateChanged, this, [this] { emit runningChanged(); });
}

CharacterStage::~CharacterStage()
{
    // The game is cleared only if the controller still points at this stage's game, since another
    // stage may have mounted on it since.
    if (_controller && _controller->game() == &_game)
        _controller->setGame(nullptr);
}

void CharacterStage::setController(CharacterStageController *controller)
{
    if (controller == _controller)
        return;
    if (_controller) {
        // This drops the effectStarted connection to the old controller, so its effects no longer
        // reach this stage.
        disconnect(_controller, nullptr, this, nullptr);
        if (_controller->game() == &_game)
            _controller->setGame(nullptr);
    }
    _controller = controller;
    if (_controller) {
        _controller->setGame(&_game);
        connect(_controller, &CharacterStageController::effectStarted, this, [this] {
            // Effects asked for while motion is reduced are not shown, and
            // must not fly off later when motion returns.
            if (reducedMotion())
                _game.clearEffects();
            update();
        });
    }
    emit controllerChanged();
}

void CharacterStage::moodChange()
{
    _game.setMood(qml::CharacterMoodQml::toMood(mood()));
}

void CharacterStage::reducedMotionChange()
{
    // Effects are cleared on both switches. Entering reduced motion drops bursts in flight, and
    // leaving it starts without any.
    _game.clearEffects();
    pauseCheck();
    update();
}

void CharacterStage::backdropColourChange()
{
    _game.setBackdropColor(backdropColor());
}

void CharacterStage::componentComplete()
{
    AvatarItemBase::componentComplete();
    // The size before completion is passed on here; later changes come through geometryChange.
    _game.setSize(size());
    pauseCheck();
}

void CharacterStage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    AvatarItemBase::geometryChange(newGeometry, oldGeometry);
    _game.setSize(newGeometry.size());
}

void CharacterStage::itemChange(ItemChange change, const ItemChangeData &value)
{
    AvatarItemBase::itemChange(change, value);
    if (change == ItemSceneChange) {
        // The old window's visibility connection is always dropped, so only the current window can
        // pause the loop.
        disconnect(_windowVisible);
        if (value.window)
            _windowVisible = connect(value.window, &QWindow::visibleChanged, this, &CharacterStage::pauseCheck);
    }
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        pauseCheck();
}

void CharacterStage::pauseCheck()
{
    // Before completion the loop never starts; componentComplete calls this again.
    if (!isComponentComplete())
        return;
    // Hidden behind another page, on a tab off stage, in a hidden window or
    // in the background: the loop stops and no time accrues.
    const bool active = _resumed && !reducedMotion() && isVisible() && window() && window()->isVisible();
    if (active) {
        if (_ticker.state() == QAbstractAnimation::Stopped) {
            // After a full stop the ticker begins again, so the last tick resets to 0 and the
            // first delta counts from the new start.
            _lastTickMs = 0;
            _ticker.start();
        } else if (_ticker.state() == QAbstractAnimation::Paused) {
            _ticker.resume();
        }
    } else if (_ticker.state() == QAbstractAnimation::Running) {
        _ticker.pause();
    }
}

void CharacterStage::tick(int elapsedMs)
{
    // Ticks at 16 ms and then 33 ms give dt = 0.017 s. A delta of zero or less leaves the game
    // unchanged but still repaints.
    const double dt = (elapsedMs - _lastTickMs) / 1000.0;
    _lastTickMs = elapsedMs;
    if (dt > 0)
        _game.update(dt);
    update();
}

void CharacterStage::requestPicture()
{
    // Requests before completion are skipped, because componentComplete makes the first one. While
    // a load is pending the game holds no scene, so the old figure is not drawn with the new
    // outfit.
    if (!isComponentComplete())
        return;
    // The stage is large and moving: it always draws the full-size picture.
    if (!fetchPicture(outfit().shown().avatar(), std::nullopt))
        _game.setScene(std::nullopt);
}

void CharacterStage::takePicture(std::optional<AvatarScene> scene)
{
    _game.setScene(std::move(scene));
    update();
}

void CharacterStage::paint(QPainter *painter)
{
    // With motion on, the game paints the backdrop, figure and effects itself.
    if (!reducedMotion()) {
        _game.render(*painter);
        return;
    }
    // Reduced motion: the still figure in its fixed pose, on the backdrop.
    const QSizeF size(width(), height());
    if (const auto &scene = _game.scene()) {
        // Time 0 with the still flag set gives the mood's fixed pose. A separate figure cache is
        // used for this still path.
        const CharacterPose pose = CharacterAnimator::pose(_game.mood(), 0, true);
        AvatarRenderer(*scene, backdropColor(), &_stillCache).paint(*painter, size, pose);
    } else {
        // Until a picture arrives, only the backdrop shows.
        AvatarRenderer::paintBackdrop(*painter, size, backdropColor());
    }
}

} // namespace lumora
