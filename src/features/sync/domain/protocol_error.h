#pragma once

#include <QString>

#include <stdexcept>

namespace lumora {

/// A reply that breaks the backend protocol: not an object, a required field
/// missing or of another type, an unsafe credential, a body over the size cap.
/// Deliberately not a `BackendException`: callers treat it as unexpected.
class ProtocolError : public std::runtime_error {
public:
    explicit ProtocolError(const QString &message);

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace lumora
