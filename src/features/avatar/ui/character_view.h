#pragma once

#include "avatar_item_base.h"

#include "features/avatar/render/figure_cache.h"
#include "features/avatar/stage/frame_ticker.h"

namespace lumora {

/// The still avatar: one outfit's avatar in a mood, filling the item. With
/// `animate` the mood's pose moves by a ticker of its own; without it, or
/// while motion is reduced, the mood's fixed pose stands still. Pictures
/// are decoded at 180 or 360 pixels wide when that suffices for the height,
/// so grids of tiles share small copies.
class CharacterView : public lumora::AvatarItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool animate READ animate WRITE setAnimate NOTIFY animateChanged)
    Q_PROPERTY(bool backdrop READ backdrop WRITE setBackdrop NOTIFY backdropChanged)
    /// Whether the pose is moving now (animate set and motion not reduced).
    Q_PROPERTY(bool animating READ isAnimating NOTIFY animatingChanged)
    /// Whether the figure's picture is there to be drawn.
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    /// Where the figure's leftmost paint lies across its picture, as a
    /// fraction of the picture's width from its left; 0 without a picture.
    /// The picture fills the item's width unless the height is the tighter
    /// bound, so this is the least room the figure leaves at the left.
    Q_PROPERTY(qreal figureInset READ figureInset NOTIFY figureInsetChanged)

public:
    explicit CharacterView(QQuickItem *parent = nullptr);

    bool animate() const { return _animate; }
    void setAnimate(bool animate);
    bool backdrop() const { return _backdrop; }
    void setBackdrop(bool backdrop);

    bool isAnimating() const { return _animate && !reducedMotion(); }
    bool isReady() const { return _scene.has_value(); }
    qreal figureInset() const { return _figureInset; }
    /// Whether the pose's ticker runs now: animating, shown and in a shown window.
    bool isTicking() const { return _ticker.state() == QAbstractAnimation::Running; }
    /// Seconds the pose has been moving; 0 while standing still.
    double time() const { return _time; }
    /// The width the pictures are decoded at now; none for full size.
    std::optional<int> decodeWidth() const { return _requestedWidth; }

    void paint(QPainter *painter) override;

signals:
    void animateChanged();
    void backdropChanged();
    void animatingChanged();
    void readyChanged();
    void figureInsetChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void moodChange() override;
    void reducedMotionChange() override;
    void requestPicture() override;
    void takePicture(std::optional<AvatarScene> scene) override;
    void syncTicker();
    void pauseWhileHidden();

    bool _animate = false;
    bool _backdrop = false;

    FrameTicker _ticker;
    double _time = 0;
    QMetaObject::Connection _windowVisible;

    bool _requested = false;
    QString _requestedFile;
    std::optional<int> _requestedWidth;
    std::optional<AvatarScene> _scene;
    qreal _figureInset = 0;
    FigureCache _figureCache;
};

} // namespace lumora
