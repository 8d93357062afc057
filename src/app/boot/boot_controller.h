#pragma once

#include "app/boot/asset_source.h"
#include "app/boot/boot_data.h"
#include "app/boot/boot_error.h"
#include "core/time/clock.h"
#include "core/util/uuid_source.h"
#include "data/db/app_database.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace lumora {

/// Runs the start-up sequence and owns the database it opens. The app root
/// shows the splash, the error page or the running app from its state; the
/// error page's retry and local-data reset come back here.
class BootController : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorTitle READ errorTitle CONSTANT)
    Q_PROPERTY(QString errorExplanation READ errorExplanation NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool canResetLocalData READ canResetLocalData NOTIFY stateChanged)
    Q_PROPERTY(QString resetError READ resetError NOTIFY resetErrorChanged)
    Q_PROPERTY(QString splashText READ splashText CONSTANT)
    Q_PROPERTY(QString retryLabel READ retryLabel CONSTANT)
    Q_PROPERTY(QString resetLabel READ resetLabel CONSTANT)
    Q_PROPERTY(QString resetDialogTitle READ resetDialogTitle CONSTANT)
    Q_PROPERTY(QString resetDialogText READ resetDialogText CONSTANT)
    Q_PROPERTY(QString resetCancelLabel READ resetCancelLabel CONSTANT)
    Q_PROPERTY(QString resetConfirmLabel READ resetConfirmLabel CONSTANT)

public:
    enum class State { Running, Failed, Succeeded };
    Q_ENUM(State)

    struct Environment {
        QString dataDirectory; ///< the application-support directory
        QString tempDirectory;
        const Clock *clock = nullptr;
        /// The clock of the backup names: the system clock in the app.
        const Clock *stampClock = nullptr;
        UuidSource *uuids = nullptr;
        const AssetSource *assets = nullptr;
        db::OpenOptions openOptions;
    };

    explicit BootController(Environment environment, QObject *parent = nullptr);
    ~BootController() override;

    /// Opens the database (once) and runs the boot.
    void start();
    /// Runs the boot again on a newly opened database; the error page stays meanwhile.
    Q_INVOKABLE void retry();
    /// After the user confirmed: closes the database, moves its files aside and
    /// boots a fresh one. A failed rename keeps the error page with its reason.
    Q_INVOKABLE void resetLocalData();

    State state() const { return _state; }
    bool busy() const { return _busy; }
    QString errorTitle() const { return bootTexts::title(); }
    QString errorExplanation() const;
    QString errorText() const { return _error ? _error->message() : QString(); }
    bool canResetLocalData() const { return _error && _error->kind() == BootError::Kind::LocalData; }
    std::optional<BootError> error() const { return _error; }
    QString resetError() const { return _resetError; }
    QString splashText() const { return bootTexts::splashLoading(); }
    QString retryLabel() const { return bootTexts::retry(); }
    QString resetLabel() const { return bootTexts::resetLocalData(); }
    QString resetDialogTitle() const { return bootTexts::resetDialogTitle(); }
    QString resetDialogText() const { return bootTexts::resetDialogText(); }
    QString resetCancelLabel() const { return bootTexts::resetCancel(); }
    QString resetConfirmLabel() const { return bootTexts::resetConfirm(); }

    /// Valid once the state is Succeeded.
    const BootData &data() const { return *_data; }
    db::AppDatabase &database() { return *_database; }
    const Environment &environment() const { return _env; }

signals:
    void stateChanged();
    void busyChanged();
    void resetErrorChanged();
    /// The boot succeeded; the session can be built from `data()`.
    void succeeded();
    /// The database is about to be closed for a reset: drop everything built on it.
    void aboutToResetDatabase();

private:
    void runBoot();
    void setState(State state);
    void setBusy(bool busy);

    Environment _env;
    std::unique_ptr<db::AppDatabase> _database;
    State _state = State::Running;
    bool _busy = false;
    std::optional<BootError> _error;
    std::optional<BootData> _data;
    QString _resetError;
    int _generation = 0;
};

} // namespace lumora
