/*
 * Builds a ProtocolError as a BackendException that carries only a message: no status, not offline
 * and no code.
 */
#include "features/sync/domain/protocol_error.h"

namespace lumora {

ProtocolError::ProtocolError(const QString &message) : BackendException(message, std::nullopt, false) {}

} // namespace lumora
