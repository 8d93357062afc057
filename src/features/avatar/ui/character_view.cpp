/*
 * Shows one avatar with a ticker of its own. The ticker's elapsed milliseconds become _time, the
 * phase of the mood's pose, and it runs only while animating and pauses while hidden. Pictures are
 * requested at a decode width derived from the height and the device pixel ratio. A request is
 * made again when the height, ratio, window or outfit changes, and skipped when file and width are
 * unchanged. An arriving scene sets ready and figureInset, and paint draws the optional backdrop
 * and the pose.
 */
#include "character_view.h"

#include "features/avatar/domain/character_animator.h"
#include "features/avatar/domain/decode_width.h"
#include "features/avatar/render/avatar_renderer.h"

#include <QPainter>
#include <QQuickWindow>

namespace lumora {

CharacterView::CharacterView(QQuickItem *parent)
    : AvatarItemBase(parent),
      _ticker([this](int ms) {
          // _time follows the ticker's own elapsed time rather than summing deltas, so stopping
          // and starting resets it to 0.
          _time = ms / 1000.0;
          update();
      })
{
}

void CharacterView::moodChange()
{
    // A new mood starts its motion from the beginning.
    if (_ticker.state() != QAbstractAnimation::Stopped) {
        _ticker.stop();
        _time = 0;
        _ticker.start();
        pauseWhileHidden();
    }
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

void CharacterView::reducedMotionChange()
{
    syncTicker();
}

void CharacterView::syncTicker()
{
    const bool running = _ticker.state() != QAbstractAnimation::Stopped;
    // Starting waits for completion; componentComplete calls this again.
    if (isAnimating() && !running && isComponentComplete()) {
        _ticker.start();
        emit animatingChanged();
    } else if (!isAnimating() && running) {
        _ticker.stop();
        // Stopping resets the time, so a pose that stands still is always the fixed pose at 0.
        _time = 0;
        emit animatingChanged();
    }
    pauseWhileHidden();
    update();
}

void CharacterView::pauseWhileHidden()
{
    // An avatar no one can see (a hidden hero, a page under another, a
    // minimised window) must not keep the window drawing frames; paused, it
    // accrues no time and carries on where it stopped.
    const bool shown = isVisible() && window() && window()->isVisible();
    if (!shown && _ticker.state() == QAbstractAnimation::Running)
        _ticker.pause();
    else if (shown && _ticker.state() == QAbstractAnimation::Paused)
        _ticker.resume();
}

void CharacterView::componentComplete()
{
    AvatarItemBase::componentComplete();
    syncTicker();
}

void CharacterView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    AvatarItemBase::geometryChange(newGeometry, oldGeometry);
    // Only the height matters, because the decode width is derived from it; a change of width
    // alone requests nothing.
    if (newGeometry.height() != oldGeometry.height())
        requestPicture();
}

void CharacterView::itemChange(ItemChange change, const ItemChangeData &value)
{
    AvatarItemBase::itemChange(change, value);
    if (change == ItemSceneChange) {
        disconnect(_windowVisible);
        if (value.window)
            _windowVisible = connect(value.window, &QWindow::visibleChanged, this, &CharacterView::pauseWhileHidden);
    }
    // A new window or pixel ratio can change the decode width.
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        requestPicture();
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        pauseWhileHidden();
}

void CharacterView::requestPicture()
{
    if (!isComponentComplete())
        return;
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const std::optional<int> width = decodeWidthFor(height(), ratio);
    const AvatarArt &art = outfit().shown().avatar();
    // A repeated request for the same file at the same width, for example after a resize that
    // keeps the decode width, is skipped.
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
    // The result is not needed here: a picture already in the cache reaches takePicture at once.
    fetchPicture(art, width);
}

namespace {

/// The first column from the left with a pixel that is more than faintly
/// painted, as a fraction of the width; 0 for an empty picture.
qreal leftmostPaint(const QImage &picture)
{
    if (picture.isNull())
        return 0;
    // Alpha8 gives one alpha byte per pixel whatever the source format.
    const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
    int first = alpha.width();
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar *line = alpha.constScanLine(y);
        // Each row scans only left of the best column so far, so the search narrows as it goes. In
        // a 200 px picture whose first paint is at column 30, the result is 0.15.
        for (int x = 0; x < first; ++x) {
            if (line[x] > 24) {
                first = x;
                break;
            }
        }
    }
    // A picture with no pixel above the threshold counts as empty and yields 0.
    return first >= alpha.width() ? 0 : qreal(first) / alpha.width();
}

} // namespace

void CharacterView::takePicture(std::optional<AvatarScene> scene)
{
    // A failed picture is dropped. The view keeps its previous scene, or stays not ready if
    // requestPicture already cleared it for a new file.
    if (!scene)
        return;
    const bool wasReady = _scene.has_value();
    _scene = std::move(scene);
    const qreal inset = leftmostPaint(_scene->picture);
    // qFuzzyCompare cannot compare values near zero, so both sides are shifted by 1.
    if (!qFuzzyCompare(1 + inset, 1 + _figureInset)) {
        _figureInset = inset;
        emit figureInsetChanged();
    }
    if (!wasReady)
        emit readyChanged();
    update();
}

void CharacterView::paint(QPainter *painter)
{
    const QSizeF size(width(), height());
    // With backdrop off, the renderer is given no colour.
    const std::optional<QColor> backdrop = _backdrop ? std::optional(backdropColor()) : std::nullopt;
    if (!_scene) {
        if (backdrop)
            AvatarRenderer::paintBackdrop(*painter, size, *backdrop);
        return;
    }
    // When the view is not animating, the still flag yields the fixed pose whatever _time holds.
    const CharacterPose pose = CharacterAnimator::pose(qml::CharacterMoodQml::toMood(mood()), _time, !isAnimating());
    AvatarRenderer(*_scene, backdrop, &_figureCache).paint(*painter, size, pose);
}

} // namespace lumora
