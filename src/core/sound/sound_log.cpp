/*
 * Defines the lumora.sound log category and turns a stored exception into text: its what() when it
 * derives from std::exception, otherwise a fixed message, which also covers a null pointer.
 */
#include "core/sound/sound_log.h"

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lumoraSound, "lumora.sound")

namespace lumora {

QString audioErrorText(const std::exception_ptr &error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return u"unbekannter Fehler"_s;
}

void logAudioFailure(const QString &prefix, const std::exception_ptr &error) {
    qCDebug(lumoraSound).noquote() << prefix + audioErrorText(error);
}

} // namespace lumora
