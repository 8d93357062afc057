#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace lumora {

/// A failed start. The kind decides what the error page offers: a broken
/// shipped asset cannot be mended by resetting the user's data, so only the
/// local-data kind offers the reset.
class BootError : public std::runtime_error {
public:
    enum class Kind { Catalog, LocalData };

    BootError(Kind kind, const QString &message)
        : std::runtime_error(message.toStdString()), _kind(kind), _message(message) {}

    Kind kind() const { return _kind; }
    QString message() const { return _message; }

    /// The kind of any exception thrown by a step of the boot: errors of the
    /// shipped assets (catalog, economy configuration) are of the catalog
    /// kind by their type; everything else is a failure of the local data.
    static BootError classify(std::exception_ptr error);

private:
    Kind _kind;
    QString _message;
};

/// The German texts of the error page.
namespace bootTexts {
QString title();
QString explanation(BootError::Kind kind);
QString retry();
QString resetLocalData();
QString resetDialogTitle();
QString resetDialogText();
QString resetCancel();
QString resetConfirm();
QString splashLoading();
QString noQuestions();
} // namespace bootTexts

} // namespace lumora
