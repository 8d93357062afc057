#pragma once

#include <QStringView>

namespace lumora {

/// Whether a question's source link may be opened: only absolute http or
/// https URLs with a host. Catalog text never reaches the platform's URL
/// opener with any other scheme (file:, javascript:, custom handlers).
bool isOpenableSourceUrl(QStringView url);

} // namespace lumora
