#pragma once

#include <QLoggingCategory>

namespace lumora {

/// Log category of the backend client, the sync and the credential store.
/// Lines never carry tokens, passwords or request bodies.
Q_DECLARE_LOGGING_CATEGORY(lumoraSync)

} // namespace lumora
