#pragma once

#include <QString>

#include <exception>

namespace lumora {

/// The text a round page shows for a failed database job or round start:
/// the message of our own errors, the description of any other exception.
QString failureMessage(const std::exception_ptr &error);

} // namespace lumora
