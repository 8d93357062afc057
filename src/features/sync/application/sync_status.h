#pragma once

#include "core/time/instant.h"

#include <QObject>
#include <QString>

#include <optional>

namespace lumora {

/// The phases of the sync, in this order.
enum class SyncPhase { Idle, Running, Ok, Offline, Error, NotConfigured };

/// Where the sync stands: the phase, a message for the user, and when the
/// last cycle ended. Lives in memory only; `Idle` at every start.
struct SyncStatus {
    SyncPhase phase = SyncPhase::Idle;
    std::optional<QString> message;
    std::optional<Instant> at;

    friend bool operator==(const SyncStatus &, const SyncStatus &) = default;
};

/// Holds the current `SyncStatus` for the screens; only the sync service sets it.
class SyncStatusController final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const SyncStatus &status() const { return _status; }
    void set(const SyncStatus &status);

signals:
    void statusChanged();

private:
    SyncStatus _status;
};

} // namespace lumora
