#pragma once

#include <QSize>

#include <optional>

namespace lumora {

/// The width at which a still view of at most `maxHeight` logical pixels
/// decodes its pictures: 180 or 360 when that is enough, none (full size)
/// otherwise. An unbounded height counts as 300, so small and medium views
/// share a few decoded copies instead of each holding the full picture.
std::optional<int> decodeWidthFor(double maxHeight, double devicePixelRatio);

/// The size a picture of `own` size is decoded at for a requested width:
/// never wider than the picture itself, height following the aspect ratio.
QSize decodedSize(QSize own, std::optional<int> width);

} // namespace lumora
