#include "features/avatar/render/figure_cache.h"

namespace lumora {

const QImage &FigureCache::figureFor(const QImage &picture, QSize deviceSize)
{
    // Bilinear drawing holds up to about half the size; beyond that reduce.
    if (deviceSize.isEmpty() || picture.width() <= 3 * deviceSize.width() / 2)
        return picture;
    if (_key != picture.cacheKey() || _size != deviceSize) {
        _reduced = picture.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        _key = picture.cacheKey();
        _size = deviceSize;
    }
    return _reduced;
}

} // namespace lumora
