#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace lumora {

class CharacterGame;

/// The handle through which a screen sets off effects on its stage. It
/// refers to the stage's game while a stage is mounted and ignores every
/// call otherwise.
class CharacterStageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Whether a stage is mounted on this controller.
    Q_PROPERTY(bool attached READ isAttached NOTIFY attachedChanged)

public:
    explicit CharacterStageController(QObject *parent = nullptr);

    /// Confetti over the stage.
    Q_INVOKABLE void celebrate();
    /// A burst of `n` coins; bursts show at least 3 and at most 16.
    Q_INVOKABLE void coinBurst(int n);

    bool isAttached() const { return _game != nullptr; }
    CharacterGame *game() const { return _game; }
    /// Set by the stage when it mounts on this controller, cleared when it goes.
    void setGame(CharacterGame *game);

signals:
    void attachedChanged();
    /// An effect was handed to the game; the stage paints the next frame.
    void effectStarted();

private:
    CharacterGame *_game = nullptr;
};

} // namespace lumora
