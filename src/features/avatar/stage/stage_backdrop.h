#pragma once

#include "core/design/theme/color_scheme.h"

#include <QColor>

namespace lumora {

/// The colour both avatar views paint behind the figure: the scheme's
/// surfaceContainerHigh, or its surface where that is not set.
QColor stageBackdrop(const ColorScheme &scheme);

} // namespace lumora
