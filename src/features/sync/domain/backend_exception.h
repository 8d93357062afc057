#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace lumora {

/// A failure of a backend call that the user should read about: the server
/// was unreachable (`offline`) or refused the request (`status`, `code`).
class BackendException : public std::exception {
public:
    BackendException(QString message, std::optional<int> status, bool offline, std::optional<QString> code = {});

    const QString &message() const { return _message; }
    std::optional<int> status() const { return _status; }
    bool offline() const { return _offline; }
    const std::optional<QString> &code() const { return _code; }

    const char *what() const noexcept override { return _what.c_str(); }

    /// "Zeitüberschreitung – der Server antwortet nicht.", offline.
    static BackendException timeout();
    /// "Keine Verbindung zum Server.", offline.
    static BackendException noConnection();
    /// "Serverfehler (<status>).", the text shown when a refusal carries no message.
    static QString fallbackMessage(int status);
    /// The text of a redirect, which is never followed.
    static QString redirectMessage(int status);

private:
    QString _message;
    std::optional<int> _status;
    bool _offline = false;
    std::optional<QString> _code;
    std::string _what;
};

} // namespace lumora
