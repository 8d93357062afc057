#pragma once

#include <QLoggingCategory>
#include <QString>

#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lumoraReminder)

namespace lumora {

/// "Erinnerung konnte nicht geplant werden: ", the start of every reminder failure line.
QString reminderFailurePrefix();

/// The text of a caught exception, for the log.
QString reminderErrorText(const std::exception_ptr &error);

} // namespace lumora
