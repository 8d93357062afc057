/*
 * Defines the reminder log category and builds the two parts of every reminder failure line: a
 * fixed prefix and the text of a caught exception.
 */
#include "core/reminder/reminder_log.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lumoraReminder, "lumora.reminder")

namespace lumora {

QString reminderFailurePrefix() { return u"Erinnerung konnte nicht geplant werden: "_s; }

QString reminderErrorText(const std::exception_ptr &error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    // A null pointer, or an exception not derived from std::exception, ends here.
    return u"unbekannter Fehler"_s;
}

} // namespace lumora
