/*
 * Picks the stage backdrop, using surface whenever surfaceContainerHigh is an invalid QColor.
 */
#include "features/avatar/stage/stage_backdrop.h"

namespace lumora {

QColor stageBackdrop(const ColorScheme &scheme)
{
    return scheme.surfaceContainerHigh.isValid() ? scheme.surfaceContainerHigh : scheme.surface;
}

} // namespace lumora
