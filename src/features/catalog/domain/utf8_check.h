#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace lumora {

/// Strict UTF-8 validation: no overlong forms, no surrogates, nothing above
/// U+10FFFF, no truncated sequences. Returns a description of the first fault,
/// or none when the bytes are valid.
std::optional<QString> findUtf8Fault(QByteArrayView bytes);

} // namespace lumora
