/*
 * Passes each animation-timer update's running milliseconds to the stored callback; a duration of
 * −1 keeps it running until stopped.
 */
#include "features/avatar/stage/frame_ticker.h"

namespace lumora {

FrameTicker::FrameTicker(std::function<void(int)> onTick, QObject *parent)
    : QAbstractAnimation(parent), _onTick(std::move(onTick))
{
}

void FrameTicker::updateCurrentTime(int currentTime)
{
    if (_onTick)
        _onTick(currentTime);
}

} // namespace lumora
