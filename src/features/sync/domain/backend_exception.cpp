/*
 * Builds the user-facing backend failures. The constructor keeps the message, an optional HTTP
 * status, the offline flag and an optional code. The factories produce the fixed texts for
 * timeouts, lost connections, refusals without a message and redirects.
 */
#include "features/sync/domain/backend_exception.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

BackendException::BackendException(QString message, std::optional<int> status, bool offline,
                                   std::optional<QString> code)
    : _message(std::move(message)), _status(status), _offline(offline), _code(std::move(code)),
      _what(_message.toStdString()) {}

BackendException BackendException::timeout() {
    return BackendException(u"Zeitüberschreitung – der Server antwortet nicht."_s, std::nullopt, true);
}

BackendException BackendException::noConnection() {
    return BackendException(u"Keine Verbindung zum Server."_s, std::nullopt, true);
}

QString BackendException::fallbackMessage(int status) {
    // Example: status 503 gives "Serverfehler (503).".
    return u"Serverfehler ("_s + QString::number(status) + u")."_s;
}

QString BackendException::redirectMessage(int status) {
    return u"Serverfehler ("_s + QString::number(status) + u"): Der Server hat die Anfrage an eine andere Adresse umgeleitet."_s;
}

} // namespace lumora
