/*
 * Passes effect requests to whichever game a stage has registered and drops them when there is
 * none. effectStarted lets the stage repaint or discard the new effect.
 */
#include "character_stage_controller.h"

#include "features/avatar/stage/character_game.h"

namespace lumora {

CharacterStageController::CharacterStageController(QObject *parent) : QObject(parent) {}

void CharacterStageController::celebrate()
{
    if (!_game)
        return;
    _game->celebrate();
    emit effectStarted();
}

void CharacterStageController::coinBurst(int n)
{
    if (!_game)
        return;
    _game->coinBurst(n);
    emit effectStarted();
}

void CharacterStageController::setGame(CharacterGame *game)
{
    // A game equal to the current one does not signal, so attached changes only on a real mount or
    // unmount.
    if (game == _game)
        return;
    _game = game;
    emit attachedChanged();
}

} // namespace lumora
