#pragma once

#include <QImage>
#include <QList>

namespace lumora::avatars {

/// All pictures scaled down into one grid on a light background, for judging
/// the figures side by side.
class AvatarSheet {
public:
    static QImage compose(const QList<QImage> &pictures, int columns, int cellWidth);
};

} // namespace lumora::avatars
