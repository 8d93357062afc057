#include "features/sync/domain/protocol_error.h"

namespace lumora {

ProtocolError::ProtocolError(const QString &message) : std::runtime_error(message.toStdString()) {}

} // namespace lumora
