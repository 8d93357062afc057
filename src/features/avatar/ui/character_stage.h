#pragma once

#include "avatar_item_base.h"
#include "character_stage_controller.h"

#include "features/avatar/render/figure_cache.h"
#include "features/avatar/stage/character_game.h"
#include "features/avatar/stage/frame_ticker.h"

#include <QPointer>

namespace lumora {

/// The animated avatar: a game loop over `CharacterGame` that moves the
/// figure in its mood and lets the controller's confetti and coin bursts fly
/// in front of it. The loop runs only while the application is active and
/// the stage visible, so nothing moves and no time passes otherwise. With
/// reduced motion it shows the still figure in its mood's fixed pose and
/// no effects.
class CharacterStage : public lumora::AvatarItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::CharacterStageController *controller READ controller WRITE setController NOTIFY
                   controllerChanged REQUIRED)
    /// Whether the game loop is running now.
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    explicit CharacterStage(QQuickItem *parent = nullptr);
    ~CharacterStage() override;

    CharacterStageController *controller() const { return _controller; }
    void setController(CharacterStageController *controller);

    bool isRunning() const { return _ticker.state() == QAbstractAnimation::Running; }
    CharacterGame &game() { return _game; }
    const CharacterGame &game() const { return _game; }
    /// Replaces the game's random numbers, for tests.
    void setRandomSource(RandomSource random) { _game.setRandomSource(std::move(random)); }

    void paint(QPainter *painter) override;

signals:
    void controllerChanged();
    void runningChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void moodChange() override;
    void reducedMotionChange() override;
    void backdropColourChange() override;
    void requestPicture() override;
    void takePicture(std::optional<AvatarScene> scene) override;
    void pauseCheck();
    void tick(int elapsedMs);

    QPointer<CharacterStageController> _controller;

    CharacterGame _game;
    FrameTicker _ticker;
    int _lastTickMs = 0;
    bool _resumed;
    QMetaObject::Connection _windowVisible;

    FigureCache _stillCache;
};

} // namespace lumora
