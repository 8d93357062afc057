#include "character_view.h"

#include "features/avatar/domain/character_animator.h"
#include "features/avatar/domain/decode_width.h"
#include "features/avatar/render/avatar_image_cache.h"
#include "features/avatar/render/avatar_renderer.h"

#include <QPainter>
#include <QQuickWindow>

namespace lumora {

CharacterView::CharacterView(QQuickItem *parent)
    : QQuickPaintedItem(parent),
      _backdropColour([this] {
          emit backdropColorChanged();
          update();
      }),
      _ticker([this](int ms) {
          _time = ms / 1000.0;
          update();
      })
{
    connect(&_watcher, &QFutureWatcher<QImage>::finished, this, &CharacterView::takePicture);
}

void CharacterView::setAvatarId(const QString &id)
{
    if (id == _avatarId)
        return;
    _avatarId = id;
    _outfit = Outfit({{Slot::avatar, id}});
    emit avatarIdChanged();
    requestPicture();
}

void CharacterView::setMood(qml::CharacterMoodQml::Mood mood)
{
    if (mood == _mood)
        return;
    _mood = mood;
    // A new mood starts its motion from the beginning.
    if (_ticker.state() != QAbstractAnimation::Stopped) {
        _ticker.stop();
        _time = 0;
        _ticker.start();
    }
    emit moodChanged();
    if (!_semanticLabel) {
        emit semanticLabelChanged();
        updateAccessible();
    }
    update();
}

void CharacterView::setAnimate(bool animate)
{
    if (animate == _animate)
        return;
    _animate = animate;
    emit animateChanged();
    syncTicker();
}

void CharacterView::setBackdrop(bool backdrop)
{
    if (backdrop == _backdrop)
        return;
    _backdrop = backdrop;
    emit backdropChanged();
    update();
}

void CharacterView::setReducedMotion(bool reduced)
{
    if (reduced == _reducedMotion)
        return;
    _reducedMotion = reduced;
    emit reducedMotionChanged();
    syncTicker();
}

QString CharacterView::semanticLabel() const
{
    return _semanticLabel ? *_semanticLabel : avatarSemanticLabel(qml::CharacterMoodQml::toMood(_mood));
}

void CharacterView::setSemanticLabel(const QString &label)
{
    if (_semanticLabel == label)
        return;
    _semanticLabel = label;
    emit semanticLabelChanged();
    updateAccessible();
}

void CharacterView::resetSemanticLabel()
{
    if (!_semanticLabel)
        return;
    _semanticLabel.reset();
    emit semanticLabelChanged();
    updateAccessible();
}

void CharacterView::setBackdropColor(const QColor &colour)
{
    if (_backdropColour.isExplicit() && backdropColor() == colour)
        return;
    _backdropColour.setExplicit(colour);
    emit backdropColorChanged();
    update();
}

void CharacterView::resetBackdropColor()
{
    _backdropColour.setExplicit(std::nullopt);
    emit backdropColorChanged();
    update();
}

void CharacterView::syncTicker()
{
    const bool running = _ticker.state() != QAbstractAnimation::Stopped;
    if (isAnimating() && !running && isComponentComplete()) {
        _ticker.start();
        emit animatingChanged();
    } else if (!isAnimating() && running) {
        _ticker.stop();
        _time = 0;
        emit animatingChanged();
    }
    update();
}

void CharacterView::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    _backdropColour.attach(this);
    updateAccessible();
    requestPicture();
    syncTicker();
}

void CharacterView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.height() != oldGeometry.height())
        requestPicture();
}

void CharacterView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        requestPicture();
}

void CharacterView::requestPicture()
{
    if (!isComponentComplete())
        return;
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const std::optional<int> width = decodeWidthFor(height(), ratio);
    const AvatarArt &art = _outfit.shown().avatar();
    if (_requested && art.file == _requestedFile && width == _requestedWidth)
        return;
    // Another width of the same figure keeps the one shown until it arrives.
    if (art.file != _requestedFile && _scene) {
        _scene.reset();
        emit readyChanged();
        update();
    }
    _requested = true;
    _requestedFile = art.file;
    _requestedWidth = width;
    _watcher.setFuture(AvatarImageCache::shared().picture(art, width));
    if (_watcher.isFinished())
        takePicture();
}

void CharacterView::takePicture()
{
    std::optional<AvatarScene> scene = avatarSceneOf(_outfit, _watcher.future());
    if (!scene)
        return;
    const bool wasReady = _scene.has_value();
    _scene = std::move(scene);
    if (!wasReady)
        emit readyChanged();
    update();
}

void CharacterView::updateAccessible()
{
    if (isComponentComplete())
        setAccessibleImage(this, semanticLabel());
}

void CharacterView::paint(QPainter *painter)
{
    const QSizeF size(width(), height());
    const std::optional<QColor> backdrop = _backdrop ? std::optional(backdropColor()) : std::nullopt;
    if (!_scene) {
        if (backdrop)
            AvatarRenderer::paintBackdrop(*painter, size, *backdrop);
        return;
    }
    const CharacterPose pose = CharacterAnimator::pose(qml::CharacterMoodQml::toMood(_mood), _time, !isAnimating());
    AvatarRenderer(*_scene, backdrop, &_figureCache).paint(*painter, size, pose);
}

} // namespace lumora
