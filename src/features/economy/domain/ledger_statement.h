#pragma once

#include "core/time/instant.h"
#include "data/db/tables/coin_tables.h"
#include "features/economy/data/wallet_view.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace lumora {

/// How a figure of the statement is coloured; the page maps each to a theme colour.
enum class CoinTone { normal, muted, coin, debit, wrong };

/// One figure of the statement's summary.
struct LedgerSummaryCell {
    QString label;
    /// The label in capitals, as the boxed cells show it.
    QString caption;
    QString value;
    CoinTone tone = CoinTone::normal;
    /// label, ": ", value, " Coins".
    QString spoken;

    friend bool operator==(const LedgerSummaryCell &, const LedgerSummaryCell &) = default;
};

/// One ledger row as the statement shows it.
struct LedgerEntryLine {
    QString eventId;
    QString label;
    /// "+" or "−" and the grouped absolute amount.
    QString amount;
    bool pending = false;
    bool rejected = false;
    CoinTone labelTone = CoinTone::normal;
    CoinTone amountTone = CoinTone::normal;
    /// "nicht gutgeschrieben" and the server's note; empty unless rejected.
    QString rejectedLine;
    QString spoken;

    friend bool operator==(const LedgerEntryLine &, const LedgerEntryLine &) = default;
};

/// The rows of one local calendar day, newest first, with the balance at its end.
struct LedgerDay {
    QString label;
    bool today = false;
    /// Every row of the day is pending: the header says "vorgemerkt" instead of a balance.
    bool allPending = false;
    qint64 closingBalance = 0;
    /// "Stand " and the grouped closing balance, or "vorgemerkt".
    QString closingPrefix;
    QString closingValue;
    QList<LedgerEntryLine> entries;

    friend bool operator==(const LedgerDay &, const LedgerDay &) = default;
};

/// Everything the coin statement shows, built from the wallet, the ledger
/// rows (newest first) and the current time in the device's zone.
struct LedgerStatement {
    QString monthLine;
    qint64 spentThisMonth = 0;
    QList<LedgerSummaryCell> summary;
    QString syncLine;
    bool syncFailed = false;
    QList<LedgerDay> days;
    QString footer;

    static LedgerStatement build(const WalletView &wallet, const std::vector<db::LedgerRow> &rowsNewestFirst,
                                 Instant now, int claimMaxAgeDays);

    /// The statement's fixed texts.
    static QString title();
    static QString syncTooltip();
    static QString columnEntry();
    static QString columnAmount();
    static QString emptyText();
    static QString stampText();
    static QString shopLink();

    /// The label of a ledger row by its kind (a purchase shows its stored "Kauf: …" reason).
    static QString labelFor(const QString &kind, const QString &reason);
    /// "MO 14.3." with "HEUTE · " or "GESTERN · " before it and, in another
    /// year than today's, the year after it; dates in the device's zone.
    static QString dayLabel(QDate day, QDate today);

    friend bool operator==(const LedgerStatement &, const LedgerStatement &) = default;
};

} // namespace lumora
