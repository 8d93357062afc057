#pragma once

#include <QString>

namespace lumora {

/// The stored states of a coin ledger row, spelled in one place.
namespace LedgerStatus {
/// Booked locally, not yet judged by the server.
inline QString pending() { return QStringLiteral("pending"); }
/// Credited by the server, with the server's amount.
inline QString confirmed() { return QStringLiteral("confirmed"); }
/// Refused by the server or credited on another device; never counts.
inline QString rejected() { return QStringLiteral("rejected"); }
} // namespace LedgerStatus

/// The note a local claim gets when another device was credited for its reward key.
inline QString creditedElsewhereNote() { return QStringLiteral("Bereits auf einem anderen Gerät gutgeschrieben."); }

} // namespace lumora
