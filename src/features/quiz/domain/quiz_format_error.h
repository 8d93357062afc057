#pragma once

#include <QString>

#include <stdexcept>

namespace lumora {

/// Stored quiz data (a round configuration, a response) that cannot be read.
/// `format` is a value the reader does not know (an unknown mode or response
/// kind); `type` is a value of the wrong JSON type or a required one missing.
/// Callers report the failed read; nothing is guessed in its place.
class QuizFormatError : public std::runtime_error {
public:
    enum class Kind { format, type };

    QuizFormatError(Kind kind, const QString &message)
        : std::runtime_error(message.toStdString()), _kind(kind), _message(message) {}

    Kind kind() const { return _kind; }
    /// The German or technical message as built by the reader.
    const QString &message() const { return _message; }

private:
    Kind _kind;
    QString _message;
};

} // namespace lumora
