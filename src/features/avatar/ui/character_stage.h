#pragma once

#include "avatar_item_support.h"
#include "character_mood_qml.h"
#include "character_stage_controller.h"

#include "features/avatar/render/figure_cache.h"
#include "features/avatar/stage/character_game.h"
#include "features/avatar/stage/frame_ticker.h"
#include "features/shop/domain/outfit.h"

#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

namespace lumora {

/// The animated avatar: a game loop over `CharacterGame` that moves the
/// figure in its mood and lets the controller's confetti and coin bursts fly
/// in front of it. The loop runs only while the application is active and
/// the stage visible, so nothing moves and no time passes otherwise. With
/// reduced motion it shows the still figure in its mood's fixed pose and
/// no effects.
class CharacterStage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The avatar to show; screens bind the equipped one.
    Q_PROPERTY(QString avatarId READ avatarId WRITE setAvatarId NOTIFY avatarIdChanged)
    Q_PROPERTY(lumora::qml::CharacterMoodQml::Mood mood READ mood WRITE setMood NOTIFY moodChanged)
    Q_PROPERTY(lumora::CharacterStageController *controller READ controller WRITE setController NOTIFY
                   controllerChanged REQUIRED)
    Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY reducedMotionChanged)
    /// The accessible text; reset: "Dein Avatar " and the mood's label.
    Q_PROPERTY(QString semanticLabel READ semanticLabel WRITE setSemanticLabel RESET resetSemanticLabel NOTIFY
                   semanticLabelChanged)
    Q_PROPERTY(QColor backdropColor READ backdropColor WRITE setBackdropColor RESET resetBackdropColor NOTIFY
                   backdropColorChanged)
    /// Whether the game loop is running now.
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    explicit CharacterStage(QQuickItem *parent = nullptr);
    ~CharacterStage() override;

    QString avatarId() const { return _avatarId; }
    void setAvatarId(const QString &id);
    qml::CharacterMoodQml::Mood mood() const { return _mood; }
    void setMood(qml::CharacterMoodQml::Mood mood);
    CharacterStageController *controller() const { return _controller; }
    void setController(CharacterStageController *controller);
    bool reducedMotion() const { return _reducedMotion; }
    void setReducedMotion(bool reduced);
    QString semanticLabel() const;
    void setSemanticLabel(const QString &label);
    void resetSemanticLabel();
    QColor backdropColor() const { return _backdropColour.colour(); }
    void setBackdropColor(const QColor &colour);
    void resetBackdropColor();

    bool isRunning() const { return _ticker.state() == QAbstractAnimation::Running; }
    CharacterGame &game() { return _game; }
    const CharacterGame &game() const { return _game; }
    /// Replaces the game's random numbers, for tests.
    void setRandomSource(RandomSource random) { _game.setRandomSource(std::move(random)); }

    void paint(QPainter *painter) override;

signals:
    void avatarIdChanged();
    void moodChanged();
    void controllerChanged();
    void reducedMotionChanged();
    void semanticLabelChanged();
    void backdropColorChanged();
    void runningChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void pauseCheck();
    void tick(int elapsedMs);
    void requestPicture();
    void takePicture();
    void updateAccessible();

    QString _avatarId;
    Outfit _outfit;
    qml::CharacterMoodQml::Mood _mood = qml::CharacterMoodQml::Idle;
    QPointer<CharacterStageController> _controller;
    bool _reducedMotion = false;
    std::optional<QString> _semanticLabel;
    BackdropColourSource _backdropColour;

    CharacterGame _game;
    FrameTicker _ticker;
    int _lastTickMs = 0;
    bool _resumed;
    QMetaObject::Connection _windowVisible;

    QFutureWatcher<QImage> _watcher;
    FigureCache _stillCache;
};

} // namespace lumora
