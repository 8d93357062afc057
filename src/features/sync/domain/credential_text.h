#pragma once

#include <QStringView>

namespace lumora {

/// The longest token or id accepted from the server or sent in a header.
inline constexpr qsizetype maxCredentialLength = 512;

/// Whether a token or id issued by the server may be stored and sent back:
/// not empty, at most `maxCredentialLength` characters, no control, line or
/// paragraph separator characters (which could split an HTTP header).
bool isSafeCredentialText(QStringView text);

} // namespace lumora
