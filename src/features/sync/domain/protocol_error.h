#pragma once

#include "features/sync/domain/backend_exception.h"

#include <QString>

namespace lumora {

/// A reply that breaks the backend protocol: not an object, a required field
/// missing or of another type, an unsafe credential, a body over the size cap.
/// It is a `BackendException` (no status, not offline), so a page that shows
/// the backend's failures shows this one too and never waits for good. The
/// sync and the coin purchase catch it first: for them it is unexpected.
class ProtocolError : public BackendException {
public:
    explicit ProtocolError(const QString &message);
};

} // namespace lumora
