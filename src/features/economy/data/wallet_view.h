#pragma once

#include "core/time/instant.h"
#include "core/util/saturating.h"

#include <QString>

#include <optional>

namespace lumora {

/// The wallet as the screens show it: the balance the server confirmed last
/// and the sum of the claims it has not judged yet.
struct WalletView {
    /// 0 until the first sync, error or purchase creates the wallet row.
    qint64 confirmedBalance = 0;
    /// Sum of the "pending" rows; rejected and confirmed rows never count here.
    qint64 pending = 0;
    std::optional<Instant> syncedAt;
    /// The message of the last failed sync; cleared by the next successful one.
    std::optional<QString> lastSyncError;

    /// What a price is weighed against: pending claims are spendable before
    /// the server has confirmed them. Held at qint64's limits: the stored
    /// figures are not checked again when they are read.
    qint64 spendable() const { return saturatingAdd(confirmedBalance, pending); }

    friend bool operator==(const WalletView &, const WalletView &) = default;
};

} // namespace lumora
