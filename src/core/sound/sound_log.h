#pragma once

#include <QLoggingCategory>
#include <QString>

#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lumoraSound)

namespace lumora {

/// The text of a caught failure, for the one log line it becomes.
QString audioErrorText(const std::exception_ptr &error);

/// Writes "prefix + error" as one line of the sound log.
void logAudioFailure(const QString &prefix, const std::exception_ptr &error);

} // namespace lumora
