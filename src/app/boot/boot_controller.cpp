#include "app/boot/boot_controller.h"

#include "app/boot/boot_sequence.h"
#include "app/boot/local_data_reset.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBoot, "lumora.boot")

namespace lumora {

BootController::BootController(Environment environment, QObject *parent)
    : QObject(parent), _env(std::move(environment)) {}

BootController::~BootController() = default;

QString BootController::errorExplanation() const {
    return _error ? bootTexts::explanation(_error->kind()) : QString();
}

void BootController::start() {
    if (!_database)
        _database = db::AppDatabase::open({_env.dataDirectory, _env.tempDirectory}, _env.openOptions);
    runBoot();
}

void BootController::retry() {
    if (_busy || _state == State::Succeeded)
        return;
    // A database object keeps the error of its first opening; only a new one
    // tries the file again, so the user can mend it and retry.
    if (_database) {
        _database->close();
        _database.reset();
    }
    start();
}

void BootController::runBoot() {
    const int generation = ++_generation;
    setBusy(true);
    BootSequence::Inputs inputs{*_database, *_env.clock, *_env.uuids, *_env.assets};
    BootSequence::run(inputs, this).then(this, [this, generation](QFuture<BootData> done) {
        if (generation != _generation)
            return;
        try {
            _data = done.result();
            _error.reset();
            setBusy(false);
            setState(State::Succeeded);
            emit succeeded();
        } catch (...) {
            _error = BootError::classify(std::current_exception());
            qCWarning(lcBoot).noquote() << "Start fehlgeschlagen:" << _error->message();
            setBusy(false);
            if (_state == State::Failed)
                emit stateChanged(); // a retry that fails again: the error text may differ
            else
                setState(State::Failed);
        }
    });
}

void BootController::resetLocalData() {
    if (_busy || !canResetLocalData())
        return;
    emit aboutToResetDatabase();
    // The connection is closed (and its log written into the file) before any
    // file moves, so no stale "-wal" can stand beside a fresh database.
    if (_database) {
        _database->close();
        _database.reset();
    }
    const Clock &stampClock = _env.stampClock ? *_env.stampClock : *_env.clock;
    const LocalDataReset::Result moved = LocalDataReset::moveAside(_env.dataDirectory, stampClock.now());
    if (!moved.ok) {
        _resetError = moved.error;
        emit resetErrorChanged();
        qCWarning(lcBoot).noquote() << "Lokale Daten konnten nicht neu angelegt werden:" << moved.error;
        return; // the error page stays; "Erneut versuchen" reopens the old file
    }
    if (!_resetError.isEmpty()) {
        _resetError.clear();
        emit resetErrorChanged();
    }
    _error.reset();
    setState(State::Running);
    start();
}

void BootController::setState(State state) {
    if (_state == state)
        return;
    _state = state;
    emit stateChanged();
}

void BootController::setBusy(bool busy) {
    if (_busy == busy)
        return;
    _busy = busy;
    emit busyChanged();
}

} // namespace lumora
