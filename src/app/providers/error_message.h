#pragma once

#include <QString>

#include <exception>

namespace lumora {

/// The text of a failed write for the debug log: a database error's own
/// message, else the exception's description.
QString errorMessage(const std::exception &error);

} // namespace lumora
