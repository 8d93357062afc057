#include "core/reminder/reminder_log.h"

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lumoraReminder, "lumora.reminder")

namespace lumora {

QString reminderFailurePrefix() { return u"Erinnerung konnte nicht geplant werden: "_s; }

} // namespace lumora
