/*
 * Builds the coin statement from the wallet, the ledger rows and the current instant. build sums
 * this month's confirmed spending, fills the three summary cells and the sync line, and groups the
 * rows by local calendar day. It then walks back from the confirmed balance to give each day its
 * closing figure. Each row line takes its label from labelFor, its German status wording and tones
 * from the row's status and sign, and a spoken text built from these.
 */
#include "features/economy/domain/ledger_statement.h"

#include "core/design/format.h"
#include "core/util/saturating.h"
#include "features/economy/data/ledger_status.h"

#include <QDateTime>
#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// U+2212, the typographic minus sign, placed before the month's spending.
const QString kMinus = QString(QChar(0x2212));

// The calendar date in the device's zone; the month test, the day grouping and the day labels all
// rely on it.
QDate localDate(Instant instant) { return instant.toDateTime().toLocalTime().date(); }

// formatCoins writes the minus itself: negating here would wrap the smallest qint64.
QString signedAmount(qint64 amount) { return amount < 0 ? formatCoins(amount) : u"+"_s + formatCoins(amount); }

// Day and month stay unpadded while hour and minute are padded to two digits, so 9:07 shows as
// 09:07.
QString syncStamp(const QDateTime &local) {
    const QDate d = local.date();
    return u"%1.%2.%3 %4:%5"_s.arg(d.day())
        .arg(d.month())
        .arg(d.year())
        .arg(local.time().hour(), 2, 10, QChar(u'0'))
        .arg(local.time().minute(), 2, 10, QChar(u'0'));
}

LedgerSummaryCell cell(const QString &label, const QString &value, CoinTone tone) {
    return {label, label.toUpper(), value, tone, label + u": " + value + u" Coins"};
}

LedgerEntryLine entryLine(const db::LedgerRow &row) {
    LedgerEntryLine line;
    line.eventId = row.eventId;
    line.label = LedgerStatement::labelFor(row.kind, row.reason);
    line.amount = signedAmount(row.amount);
    line.pending = row.status == LedgerStatus::pending();
    line.rejected = row.status == LedgerStatus::rejected();
    // Pending and rejected rows mute the label. The amount is muted when rejected, takes the debit
    // tone for any other negative amount even if pending, and is muted for pending credits.
    line.labelTone = line.pending || line.rejected ? CoinTone::muted : CoinTone::normal;
    if (line.rejected)
        line.amountTone = CoinTone::muted;
    else if (row.amount < 0)
        line.amountTone = CoinTone::debit;
    else
        line.amountTone = line.pending ? CoinTone::muted : CoinTone::normal;

    // A missing note and an empty note read the same: neither adds a colon suffix to the status.
    const QString note = row.serverNote.value_or(QString());
    QString status = line.pending ? u"vorgemerkt"_s : line.rejected ? u"nicht gutgeschrieben"_s : u"bestätigt"_s;
    if (line.rejected) {
        line.rejectedLine = u"nicht gutgeschrieben"_s;
        if (!note.isEmpty()) {
            line.rejectedLine += u": " + note;
            status += u": " + note;
        }
    }
    // Label, signed amount, "Coins" and the status, joined by commas; a rejection carries its note
    // here as well.
    line.spoken = line.label + u", " + line.amount + u" Coins, " + status;
    return line;
}

} // namespace

QString LedgerStatement::title() { return u"Kontoauszug"_s; }
QString LedgerStatement::syncTooltip() { return u"Jetzt synchronisieren"_s; }
QString LedgerStatement::columnEntry() { return u"BUCHUNG"_s; }
QString LedgerStatement::columnAmount() { return u"§"_s; }
QString LedgerStatement::emptyText() { return u"Noch keine Buchungen."_s; }
QString LedgerStatement::stampText() { return u"Geprüft"_s; }
QString LedgerStatement::shopLink() { return u"Zur Vereru"_s; }

QString LedgerStatement::labelFor(const QString &kind, const QString &reason) {
    static const QHash<QString, QString> labels{
        {u"start"_s, u"Startguthaben"_s},      {u"first"_s, u"Erstmals richtig"_s},
        {u"review"_s, u"Wiederholung richtig"_s}, {u"daily"_s, u"Tagesrunde"_s},
        {u"akte"_s, u"Aktenlauf"_s},           {u"achievement"_s, u"Neue Urkunde"_s},
    };
    // A purchase shows its stored reason only when that reason starts with "Kauf"; any other spend
    // reason gets the generic label.
    if (kind == u"spend")
        return reason.startsWith(u"Kauf") ? reason : u"Gegenstand gekauft"_s;
    // A kind missing from the table falls back to the row's stored reason.
    return labels.value(kind, reason);
}

QString LedgerStatement::dayLabel(QDate day, QDate today) {
    // The first two letters of the weekday name in capitals, then day and month with trailing
    // dots, unpadded.
    QString label = weekdayName(day.dayOfWeek()).left(2).toUpper() + u' ' + QString::number(day.day()) + u'.'
                    + QString::number(day.month()) + u'.';
    if (day == today)
        return u"HEUTE · "_s + label;
    // The calendar's previous day, not the instant 24 hours back: next to a
    // clock change the two midnights lie 23 or 25 hours apart.
    if (day == today.addDays(-1))
        return u"GESTERN · "_s + label;
    // The year is appended directly after the month's dot, with no separator.
    if (day.year() != today.year())
        label += QString::number(day.year());
    return label;
}

LedgerStatement LedgerStatement::build(const WalletView &wallet, const std::vector<db::LedgerRow> &rows,
                                       Instant now, int claimMaxAgeDays) {
    LedgerStatement s;
    const QDate today = localDate(now);
    s.monthLine = u"RovirezadoDorid · "_s + monthName(today.month()) + u' ' + QString::number(today.year());

    for (const db::LedgerRow &row : rows) {
        // Only confirmed debits count as spending; credits and pending or rejected purchases are
        // skipped.
        if (row.status != LedgerStatus::confirmed() || row.amount >= 0)
            continue;
        const QDate d = localDate(row.createdAt);
        // Subtracting a negative amount adds its size: 0 minus -120 gives 120, held at the qint64
        // limit.
        if (d.year() == today.year() && d.month() == today.month())
            s.spentThisMonth = saturatingSub(s.spentThisMonth, row.amount);
    }
    // Pending always shows with a plus, even at 0; spending shows the minus only when above 0,
    // otherwise a bare 0.
    s.summary = {
        cell(u"Guthaben"_s, formatCoins(wallet.confirmedBalance), CoinTone::normal),
        cell(u"Vorgemerkt"_s, u"+"_s + formatCoins(wallet.pending), CoinTone::coin),
        cell(u"Ausgegeben"_s, s.spentThisMonth > 0 ? kMinus + formatCoins(s.spentThisMonth) : u"0"_s,
             CoinTone::debit),
    };

    // A stored error takes precedence over the sync time; recording an error keeps syncedAt, so
    // both may be set.
    if (wallet.lastSyncError) {
        s.syncLine = u"Letzter Abgleich fehlgeschlagen: "_s + *wallet.lastSyncError;
        s.syncFailed = true;
    } else if (!wallet.syncedAt) {
        s.syncLine = u"Noch nicht mit dem Server abgeglichen."_s;
    } else {
        s.syncLine = u"Zuletzt abgeglichen: "_s + syncStamp(wallet.syncedAt->toDateTime().toLocalTime());
    }

    // Rows arrive newest first, so the groups come newest day first.
    QList<QDate> dates;
    QList<QList<const db::LedgerRow *>> groups;
    for (const db::LedgerRow &row : rows) {
        const QDate d = localDate(row.createdAt);
        // A linear lookup for each row, so every date keeps the position of its first row and the
        // order of days follows the order of the rows.
        const qsizetype at = dates.indexOf(d);
        if (at < 0) {
            dates.append(d);
            groups.append({&row});
        } else {
            groups[at].append(&row);
        }
    }
    // Walks back in time: each day closes at the running balance, then its confirmed rows are
    // undone. With balance 50 and today a confirmed +10 and -30, today closes at 50 and the day
    // before at 50 - 10 + 30 = 70.
    qint64 running = wallet.confirmedBalance;
    for (qsizetype i = 0; i < dates.size(); ++i) {
        LedgerDay day;
        day.label = dayLabel(dates[i], today);
        day.today = dates[i] == today;
        day.closingBalance = running;
        // Starts true and becomes false at the first row that is not pending; every group holds at
        // least one row, so an all-pending day is never empty.
        day.allPending = true;
        for (const db::LedgerRow *row : groups[i]) {
            day.entries.append(entryLine(*row));
            if (row->status != LedgerStatus::pending())
                day.allPending = false;
            if (row->status == LedgerStatus::confirmed())
                running = saturatingSub(running, row->amount);
        }
        // An all-pending day shows no balance: closingValue stays empty, though closingBalance is
        // still set.
        if (day.allPending) {
            day.closingPrefix = u"vorgemerkt"_s;
        } else {
            day.closingPrefix = u"Stand "_s;
            day.closingValue = formatCoins(day.closingBalance);
        }
        s.days.append(day);
    }

    // claimMaxAgeDays is used only here, in the footer text.
    s.footer = u"Vorgemerkte Gutschriften bestätigt der Lumora-Server, sobald du online bist. Offline Gesammeltes "
               u"muss innerhalb von "_s
               + QString::number(claimMaxAgeDays) + u" Tagen übertragen werden."_s;
    return s;
}

} // namespace lumora
