#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lumoraReminder)

namespace lumora {

/// "Erinnerung konnte nicht geplant werden: ", the start of every reminder failure line.
QString reminderFailurePrefix();

} // namespace lumora
