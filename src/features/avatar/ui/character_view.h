#pragma once

#include "avatar_item_support.h"
#include "character_mood_qml.h"

#include "features/avatar/render/avatar_scene.h"
#include "features/avatar/render/figure_cache.h"
#include "features/avatar/stage/frame_ticker.h"
#include "features/shop/domain/outfit.h"

#include <QFutureWatcher>
#include <QImage>
#include <QQuickPaintedItem>

#include <optional>

namespace lumora {

/// The still avatar: one outfit's avatar in a mood, filling the item. With
/// `animate` the mood's pose moves by a ticker of its own; without it, or
/// while motion is reduced, the mood's fixed pose stands still. Pictures
/// are decoded at 180 or 360 pixels wide when that suffices for the height,
/// so grids of tiles share small copies.
class CharacterView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The avatar to show; empty or unknown ids show the default avatar.
    /// Screens showing the learner's own avatar bind the equipped one.
    Q_PROPERTY(QString avatarId READ avatarId WRITE setAvatarId NOTIFY avatarIdChanged)
    Q_PROPERTY(lumora::qml::CharacterMoodQml::Mood mood READ mood WRITE setMood NOTIFY moodChanged)
    Q_PROPERTY(bool animate READ animate WRITE setAnimate NOTIFY animateChanged)
    Q_PROPERTY(bool backdrop READ backdrop WRITE setBackdrop NOTIFY backdropChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY reducedMotionChanged)
    /// The accessible text; reset: "Dein Avatar " and the mood's label.
    Q_PROPERTY(QString semanticLabel READ semanticLabel WRITE setSemanticLabel RESET resetSemanticLabel NOTIFY
                   semanticLabelChanged)
    /// The backdrop colour; reset: the theme's stage backdrop.
    Q_PROPERTY(QColor backdropColor READ backdropColor WRITE setBackdropColor RESET resetBackdropColor NOTIFY
                   backdropColorChanged)
    /// Whether the pose is moving now (animate set and motion not reduced).
    Q_PROPERTY(bool animating READ isAnimating NOTIFY animatingChanged)
    /// Whether the figure's picture is there to be drawn.
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)

public:
    explicit CharacterView(QQuickItem *parent = nullptr);

    QString avatarId() const { return _avatarId; }
    void setAvatarId(const QString &id);
    qml::CharacterMoodQml::Mood mood() const { return _mood; }
    void setMood(qml::CharacterMoodQml::Mood mood);
    bool animate() const { return _animate; }
    void setAnimate(bool animate);
    bool backdrop() const { return _backdrop; }
    void setBackdrop(bool backdrop);
    bool reducedMotion() const { return _reducedMotion; }
    void setReducedMotion(bool reduced);
    QString semanticLabel() const;
    void setSemanticLabel(const QString &label);
    void resetSemanticLabel();
    QColor backdropColor() const { return _backdropColour.colour(); }
    void setBackdropColor(const QColor &colour);
    void resetBackdropColor();

    bool isAnimating() const { return _animate && !_reducedMotion; }
    bool isReady() const { return _scene.has_value(); }
    /// Seconds the pose has been moving; 0 while standing still.
    double time() const { return _time; }
    /// The width the pictures are decoded at now; none for full size.
    std::optional<int> decodeWidth() const { return _requestedWidth; }
    const Outfit &outfit() const { return _outfit; }

    void paint(QPainter *painter) override;

signals:
    void avatarIdChanged();
    void moodChanged();
    void animateChanged();
    void backdropChanged();
    void reducedMotionChanged();
    void semanticLabelChanged();
    void backdropColorChanged();
    void animatingChanged();
    void readyChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void syncTicker();
    void requestPicture();
    void takePicture();
    void updateAccessible();

    QString _avatarId;
    Outfit _outfit;
    qml::CharacterMoodQml::Mood _mood = qml::CharacterMoodQml::Idle;
    bool _animate = false;
    bool _backdrop = false;
    bool _reducedMotion = false;
    std::optional<QString> _semanticLabel;
    BackdropColourSource _backdropColour;

    FrameTicker _ticker;
    double _time = 0;

    bool _requested = false;
    QString _requestedFile;
    std::optional<int> _requestedWidth;
    QFutureWatcher<QImage> _watcher;
    std::optional<AvatarScene> _scene;
    FigureCache _figureCache;
};

} // namespace lumora
