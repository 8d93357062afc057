#include "character_stage.h"

#include "features/avatar/domain/character_animator.h"
#include "features/avatar/render/avatar_image_cache.h"
#include "features/avatar/render/avatar_renderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>

namespace lumora {

CharacterStage::CharacterStage(QQuickItem *parent)
    : QQuickPaintedItem(parent),
      _backdropColour([this] {
          _game.setBackdropColor(backdropColor());
          emit backdropColorChanged();
          update();
      }),
      _game(CharacterMood::idle),
      _ticker([this](int ms) { tick(ms); }),
      _resumed(QGuiApplication::applicationState() == Qt::ApplicationActive)
{
    connect(&_watcher, &QFutureWatcher<QImage>::finished, this, &CharacterStage::takePicture);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        _resumed = state == Qt::ApplicationActive;
        pauseCheck();
    });
    connect(&_ticker, &QAbstractAnimation::stateChanged, this, [this] { emit runningChanged(); });
}

CharacterStage::~CharacterStage()
{
    if (_controller && _controller->game() == &_game)
        _controller->setGame(nullptr);
}

void CharacterStage::setAvatarId(const QString &id)
{
    if (id == _avatarId)
        return;
    _avatarId = id;
    _outfit = Outfit({{Slot::avatar, id}});
    emit avatarIdChanged();
    requestPicture();
}

void CharacterStage::setMood(qml::CharacterMoodQml::Mood mood)
{
    if (mood == _mood)
        return;
    _mood = mood;
    _game.setMood(qml::CharacterMoodQml::toMood(mood));
    emit moodChanged();
    if (!_semanticLabel) {
        emit semanticLabelChanged();
        updateAccessible();
    }
    update();
}

void CharacterStage::setController(CharacterStageController *controller)
{
    if (controller == _controller)
        return;
    if (_controller) {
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
            if (_reducedMotion)
                _game.clearEffects();
            update();
        });
    }
    emit controllerChanged();
}

void CharacterStage::setReducedMotion(bool reduced)
{
    if (reduced == _reducedMotion)
        return;
    _reducedMotion = reduced;
    _game.clearEffects();
    emit reducedMotionChanged();
    pauseCheck();
    update();
}

QString CharacterStage::semanticLabel() const
{
    return _semanticLabel ? *_semanticLabel : avatarSemanticLabel(qml::CharacterMoodQml::toMood(_mood));
}

void CharacterStage::setSemanticLabel(const QString &label)
{
    if (_semanticLabel == label)
        return;
    _semanticLabel = label;
    emit semanticLabelChanged();
    updateAccessible();
}

void CharacterStage::resetSemanticLabel()
{
    if (!_semanticLabel)
        return;
    _semanticLabel.reset();
    emit semanticLabelChanged();
    updateAccessible();
}

void CharacterStage::setBackdropColor(const QColor &colour)
{
    if (_backdropColour.isExplicit() && backdropColor() == colour)
        return;
    _backdropColour.setExplicit(colour);
    _game.setBackdropColor(colour);
    emit backdropColorChanged();
    update();
}

void CharacterStage::resetBackdropColor()
{
    _backdropColour.setExplicit(std::nullopt);
    _game.setBackdropColor(backdropColor());
    emit backdropColorChanged();
    update();
}

void CharacterStage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    _backdropColour.attach(this);
    _game.setBackdropColor(backdropColor());
    _game.setSize(size());
    updateAccessible();
    requestPicture();
    pauseCheck();
}

void CharacterStage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    _game.setSize(newGeometry.size());
}

void CharacterStage::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        disconnect(_windowVisible);
        if (value.window)
            _windowVisible = connect(value.window, &QWindow::visibleChanged, this, &CharacterStage::pauseCheck);
    }
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        pauseCheck();
}

void CharacterStage::pauseCheck()
{
    if (!isComponentComplete())
        return;
    // Hidden behind another page, on a tab off stage, in a hidden window or
    // in the background: the loop stops and no time accrues.
    const bool active = _resumed && !_reducedMotion && isVisible() && window() && window()->isVisible();
    if (active) {
        if (_ticker.state() == QAbstractAnimation::Stopped) {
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
    const double dt = (elapsedMs - _lastTickMs) / 1000.0;
    _lastTickMs = elapsedMs;
    if (dt > 0)
        _game.update(dt);
    update();
}

void CharacterStage::requestPicture()
{
    if (!isComponentComplete())
        return;
    // The stage is large and moving: it always draws the full-size picture.
    _watcher.setFuture(AvatarImageCache::shared().picture(_outfit.shown().avatar(), std::nullopt));
    if (_watcher.isFinished())
        takePicture();
    else
        _game.setScene(std::nullopt);
}

void CharacterStage::takePicture()
{
    _game.setScene(avatarSceneOf(_outfit, _watcher.future()));
    update();
}

void CharacterStage::updateAccessible()
{
    if (isComponentComplete())
        setAccessibleImage(this, semanticLabel());
}

void CharacterStage::paint(QPainter *painter)
{
    if (!_reducedMotion) {
        _game.render(*painter);
        return;
    }
    // Reduced motion: the still figure in its fixed pose, on the backdrop.
    const QSizeF size(width(), height());
    if (const auto &scene = _game.scene()) {
        const CharacterPose pose = CharacterAnimator::pose(_game.mood(), 0, true);
        AvatarRenderer(*scene, backdropColor(), &_stillCache).paint(*painter, size, pose);
    } else {
        AvatarRenderer::paintBackdrop(*painter, size, backdropColor());
    }
}

} // namespace lumora
