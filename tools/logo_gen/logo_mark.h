#pragma once

#include <QImage>

namespace lumora {

/// The app's mark: a brand-red square plate with a printed double rule and
/// a heavy serif "§" cut out in white, on a transparent background. Drawn
/// from paths only, so it scales to any edge length.
QImage drawLogoMark(int edge);

} // namespace lumora
