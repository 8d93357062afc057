/*
 * Tests LedgerStatement::build, which turns a wallet, ledger rows (passed newest first here), the
 * current instant and the claim age limit in days into display text. The output has a month line,
 * three summary figures (balance, pending and spent this month), a sync line, days grouped by
 * local date with labels, closing balances and entry lines, and a footer. The fixture sets the
 * device zone to Vienna for each test, so local dates and times follow from the UTC instants.
 * labelFor and dayLabel are also tested on their own.
 */
#include "features/economy/domain/ledger_statement.h"

#include "support/scoped_device_zone.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// Negative amounts use the Unicode minus sign U+2212, not the ASCII hyphen.
const QString kMinus = QString(QChar(0x2212));
// Thousands are grouped with a no-break space, so 1500 shows as "1", no-break space, "500".
const QString kNbsp = QString(QChar(0x00A0));

// Sets only the fields the statement reads; reward key and confirmedAt keep their defaults.
db::LedgerRow row(const QString &id, const QString &kind, qint64 amount, const QString &status, Instant createdAt,
                  const QString &reason = u"Grund"_s, std::optional<QString> note = std::nullopt) {
    db::LedgerRow r;
    r.eventId = id;
    r.kind = kind;
    r.amount = amount;
    r.status = status;
    r.reason = reason;
    r.createdAt = createdAt;
    r.serverNote = note;
    return r;
}

/// Vienna as the device zone, so local dates are those of the instants below.
struct LedgerStatementTest : ::testing::Test {
    // Held as a fixture member, so the zone is in force for the whole test body.
    test::ScopedDeviceZone zone{"Europe/Vienna"};
    // Wednesday, 18 March 2026, 10:00 in Vienna.
    const Instant now = Instant::fromUtc(2026, 3, 18, 9, 0);
};

// With no wallet data and no rows, the pending figure still carries its sign ("+0") while balance
// and spending do not. The sync line says no sync happened, and there are no days.
TEST_F(LedgerStatementTest, AnEmptyLedgerShowsZeroFiguresAndNoDays) {
    const LedgerStatement s = LedgerStatement::build({}, {}, now, 30);
    EXPECT_EQ(s.monthLine, u"RovirezadoDorid · März 2026"_s);
    ASSERT_EQ(s.summary.size(), 3);
    EXPECT_EQ(s.summary[0].value, u"0"_s);
    EXPECT_EQ(s.summary[1].value, u"+0"_s);
    EXPECT_EQ(s.summary[2].value, u"0"_s);
    EXPECT_EQ(s.summary[0].caption, u"GUTHABEN"_s);
    EXPECT_EQ(s.summary[1].spoken, u"Vorgemerkt: +0 Coins"_s);
    EXPECT_EQ(s.syncLine, u"Noch nicht mit dem Server abgeglichen."_s);
    EXPECT_TRUE(s.days.isEmpty());
    // The footer embeds the age limit passed to build, here 30.
    EXPECT_EQ(s.footer, u"Vorgemerkte Gutschriften bestätigt der Lumora-Server, sobald du online bist. Offline "
                        u"Gesammeltes muss innerhalb von 30 Tagen übertragen werden."_s);
}

// Days are closed from the wallet's confirmed balance backwards. Today closes at 120; pending row
// p is not added. Yesterday closes at 120 − 10 = 110, the confirmed "a" of today taken back. 12
// March holds only pending rows, so it shows "vorgemerkt" and no value. The rejected row does not
// move any figure.
TEST_F(LedgerStatementTest, ClosingBalancesWalkBackFromTheConfirmedBalance) {
    WalletView wallet;
    wallet.confirmedBalance = 120;
    wallet.pending = 3;
    const std::vector<db::LedgerRow> rows{
        row(u"p"_s, u"first"_s, 3, u"pending"_s, Instant::fromUtc(2026, 3, 18, 8, 0)),
        row(u"a"_s, u"daily"_s, 10, u"confirmed"_s, Instant::fromUtc(2026, 3, 18, 7, 0)),
        row(u"b"_s, u"first"_s, 5, u"confirmed"_s, Instant::fromUtc(2026, 3, 17, 20, 0)),
        // Rejected rows never move the balance.
        row(u"r"_s, u"first"_s, 7, u"rejected"_s, Instant::fromUtc(2026, 3, 17, 19, 0)),
        row(u"c"_s, u"first"_s, 4, u"pending"_s, Instant::fromUtc(2026, 3, 12, 9, 0)),
        row(u"d"_s, u"first"_s, 6, u"pending"_s, Instant::fromUtc(2026, 3, 12, 8, 0)),
    };
    const LedgerStatement s = LedgerStatement::build(wallet, rows, now, 30);
    ASSERT_EQ(s.days.size(), 3);

    EXPECT_EQ(s.days[0].label, u"HEUTE · MI 18.3."_s);
    EXPECT_TRUE(s.days[0].today);
    EXPECT_FALSE(s.days[0].allPending);
    EXPECT_EQ(s.days[0].closingPrefix, u"Stand "_s);
    EXPECT_EQ(s.days[0].closingValue, u"120"_s);
    ASSERT_EQ(s.days[0].entries.size(), 2);
    // Entries keep the order of the input rows, so the newest row p comes first.
    EXPECT_EQ(s.days[0].entries[0].eventId, u"p"_s);

    EXPECT_EQ(s.days[1].label, u"GESTERN · DI 17.3."_s);
    EXPECT_FALSE(s.days[1].today);
    EXPECT_EQ(s.days[1].closingValue, u"110"_s);

    EXPECT_EQ(s.days[2].label, u"DO 12.3."_s);
    EXPECT_TRUE(s.days[2].allPending);
    EXPECT_EQ(s.days[2].closingPrefix, u"vorgemerkt"_s);
    EXPECT_TRUE(s.days[2].closingValue.isEmpty());
    // The pending figure comes from wallet.pending (3), not from the pending rows, which add up to
    // 3 + 4 + 6 = 13.
    EXPECT_EQ(s.summary[1].value, u"+3"_s);
}

// Spending sums the absolute amounts of confirmed negative rows whose Vienna local date falls in
// the month of now. Row b falls on 28 February local time and c is rejected, so the sum is 300.
TEST_F(LedgerStatementTest, OnlyConfirmedDebitsOfTheCurrentMonthCountAsSpent) {
    const std::vector<db::LedgerRow> rows{
        // 1 March 00:30 in Vienna, still February in UTC: this month.
        row(u"a"_s, u"spend"_s, -300, u"confirmed"_s, Instant::fromUtc(2026, 2, 28, 23, 30), u"Kauf: Fristenakrobat"_s),
        // 28 February 23:30 in Vienna: last month.
        row(u"b"_s, u"spend"_s, -150, u"confirmed"_s, Instant::fromUtc(2026, 2, 28, 22, 30)),
        row(u"c"_s, u"spend"_s, -1000, u"rejected"_s, Instant::fromUtc(2026, 3, 2, 10, 0)),
    };
    const LedgerStatement s = LedgerStatement::build({}, rows, now, 30);
    EXPECT_EQ(s.spentThisMonth, 300);
    EXPECT_EQ(s.summary[2].value, kMinus + u"300"_s);
    EXPECT_EQ(s.summary[2].spoken, u"Ausgegeben: "_s + kMinus + u"300 Coins"_s);

    // Row a is the newest, so its day, 1 March, comes first, and a is its first entry.
    const LedgerEntryLine &debit = s.days[0].entries[0];
    EXPECT_EQ(debit.label, u"Kauf: Fristenakrobat"_s);
    EXPECT_EQ(debit.amount, kMinus + u"300"_s);
    EXPECT_EQ(debit.amountTone, CoinTone::debit);
    EXPECT_EQ(debit.spoken, u"Kauf: Fristenakrobat, "_s + kMinus + u"300 Coins, bestätigt"_s);

    // Only the row from last month, so nothing counts as spent and the figure has no sign.
    const LedgerStatement lastMonthOnly = LedgerStatement::build({}, {rows[1]}, now, 30);
    EXPECT_EQ(lastMonthOnly.spentThisMonth, 0);
    EXPECT_EQ(lastMonthOnly.summary[2].value, u"0"_s);
}

// Rows a store of an earlier version took from a server without bounds:
// the amounts and the month's spending show whole instead of wrapping.
TEST_F(LedgerStatementTest, AmountsAtTheLimitsOfTheirTypeNeverWrap) {
    // |min| is 2^63, one more than max, so neither the negation of min nor the sum 2^63 + 5 fits
    // in qint64. The test expects the month's spending to stay at max, and min's amount to show
    // all its digits, ending in 808.
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    const QString maxGrouped = u"9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0807"_s;
    const QString minGrouped = u"9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0808"_s;
    const Instant t = Instant::fromUtc(2026, 3, 18, 8, 0);
    const std::vector<db::LedgerRow> rows{
        row(u"a"_s, u"spend"_s, min, u"confirmed"_s, t),
        row(u"b"_s, u"spend"_s, -5, u"confirmed"_s, t.addMillis(-1)),
        row(u"c"_s, u"first"_s, max, u"confirmed"_s, t.addMillis(-2)),
    };
    const LedgerStatement s = LedgerStatement::build({}, rows, now, 30);
    EXPECT_EQ(s.spentThisMonth, max);
    EXPECT_EQ(s.summary[2].value, kMinus + maxGrouped);
    ASSERT_EQ(s.days.size(), 1);
    ASSERT_EQ(s.days[0].entries.size(), 3);
    EXPECT_EQ(s.days[0].entries[0].amount, kMinus + minGrouped);
    EXPECT_EQ(s.days[0].entries[2].amount, u"+"_s + maxGrouped);
}

// Rejected entries are muted in label and amount, and their rejected line appends ": " and the
// server note when there is one. Pending entries are muted and spoken as "vorgemerkt". Confirmed
// entries use the normal tone and are spoken as "bestätigt". The spoken text joins label, signed
// amount with "Coins" and the status.
TEST_F(LedgerStatementTest, EntryRowsByStatus) {
    const Instant t = Instant::fromUtc(2026, 3, 18, 8, 0);
    const QString note = u"Bereits auf einem anderen Gerät gutgeschrieben."_s;
    const std::vector<db::LedgerRow> rows{
        row(u"r"_s, u"first"_s, 3, u"rejected"_s, t, u"x"_s, note),
        row(u"q"_s, u"review"_s, 1, u"rejected"_s, t),
        row(u"p"_s, u"daily"_s, 1500, u"pending"_s, t),
        row(u"c"_s, u"start"_s, 50, u"confirmed"_s, t),
    };
    const LedgerStatement s = LedgerStatement::build({}, rows, now, 30);
    ASSERT_EQ(s.days.size(), 1);
    const QList<LedgerEntryLine> &e = s.days[0].entries;
    ASSERT_EQ(e.size(), 4);

    EXPECT_TRUE(e[0].rejected);
    // The label comes from the kind "first", not from the reason "x".
    EXPECT_EQ(e[0].label, u"Erstmals richtig"_s);
    EXPECT_EQ(e[0].rejectedLine, u"nicht gutgeschrieben: "_s + note);
    EXPECT_EQ(e[0].labelTone, CoinTone::muted);
    EXPECT_EQ(e[0].amountTone, CoinTone::muted);
    EXPECT_EQ(e[0].spoken, u"Erstmals richtig, +3 Coins, nicht gutgeschrieben: "_s + note);

    EXPECT_EQ(e[1].rejectedLine, u"nicht gutgeschrieben"_s);
    EXPECT_EQ(e[1].spoken, u"Wiederholung richtig, +1 Coins, nicht gutgeschrieben"_s);

    EXPECT_TRUE(e[2].pending);
    EXPECT_EQ(e[2].amount, u"+1"_s + kNbsp + u"500"_s);
    EXPECT_EQ(e[2].labelTone, CoinTone::muted);
    EXPECT_EQ(e[2].amountTone, CoinTone::muted);
    EXPECT_TRUE(e[2].rejectedLine.isEmpty());
    EXPECT_EQ(e[2].spoken, u"Tagesrunde, +1"_s + kNbsp + u"500 Coins, vorgemerkt"_s);

    EXPECT_EQ(e[3].labelTone, CoinTone::normal);
    EXPECT_EQ(e[3].amountTone, CoinTone::normal);
    EXPECT_EQ(e[3].spoken, u"Startguthaben, +50 Coins, bestätigt"_s);
    // A day of rejected and confirmed rows has a balance.
    EXPECT_EQ(s.days[0].closingPrefix, u"Stand "_s);
}

// Known kinds map to fixed labels whatever the reason. For "spend" the reason is the label unless
// it is "purchase", which maps to a generic text. An unknown kind such as "bonus" shows its
// reason.
TEST_F(LedgerStatementTest, LabelsByKind) {
    const struct {
        QString kind, reason, label;
    } cases[] = {
        {u"start"_s, u"-"_s, u"Startguthaben"_s},        {u"first"_s, u"-"_s, u"Erstmals richtig"_s},
        {u"review"_s, u"-"_s, u"Wiederholung richtig"_s}, {u"daily"_s, u"-"_s, u"Tagesrunde"_s},
        {u"akte"_s, u"-"_s, u"Aktenlauf"_s},             {u"achievement"_s, u"-"_s, u"Neue Urkunde"_s},
        {u"spend"_s, u"Kauf: Hörsaal-Held"_s, u"Kauf: Hörsaal-Held"_s},
        {u"spend"_s, u"purchase"_s, u"Gegenstand gekauft"_s},
        {u"bonus"_s, u"Willkommensbonus"_s, u"Willkommensbonus"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LedgerStatement::labelFor(c.kind, c.reason), c.label) << c.kind.toStdString();
}

// dayLabel prefixes "HEUTE · " for the same day and "GESTERN · " for the previous calendar day,
// then an upper-case weekday abbreviation and day.month. The year is appended only for a date in
// another year that is not yesterday: 31.12.2025 on 1.1.2026 has none, 30.12.2025 has it.
// Yesterday is a calendar step, so days of 23 or 25 hours do not matter.
TEST_F(LedgerStatementTest, DayLabelsForYesterdayAndOtherYears) {
    const struct {
        QDate day, today;
        QString label;
    } cases[] = {
        {{2026, 3, 17}, {2026, 3, 18}, u"GESTERN · DI 17.3."_s},
        // The days around both clock changes in Vienna: the midnights lie 23
        // and 25 hours apart, and the previous day is still yesterday.
        {{2026, 3, 29}, {2026, 3, 30}, u"GESTERN · SO 29.3."_s},
        {{2026, 3, 28}, {2026, 3, 29}, u"GESTERN · SA 28.3."_s},
        {{2026, 10, 25}, {2026, 10, 26}, u"GESTERN · SO 25.10."_s},
        {{2026, 3, 27}, {2026, 3, 29}, u"FR 27.3."_s},
        {{2025, 12, 31}, {2026, 1, 1}, u"GESTERN · MI 31.12."_s},
        {{2025, 12, 30}, {2026, 1, 1}, u"DI 30.12.2025"_s},
        {{2026, 1, 1}, {2026, 1, 1}, u"HEUTE · DO 1.1."_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LedgerStatement::dayLabel(c.day, c.today), c.label) << c.day.toString(Qt::ISODate).toStdString();

    // Built from instants, next to the spring change: Monday 30 March 2026 at 00:30 Vienna.
    const Instant afterChange = Instant::fromUtc(2026, 3, 29, 22, 30);
    const std::vector<db::LedgerRow> rows{row(u"a"_s, u"first"_s, 3, u"pending"_s, Instant::fromUtc(2026, 3, 28, 23, 30))};
    const LedgerStatement s = LedgerStatement::build({}, rows, afterChange, 30);
    ASSERT_EQ(s.days.size(), 1);
    EXPECT_EQ(s.days[0].label, u"GESTERN · SO 29.3."_s);
}

TEST_F(LedgerStatementTest, TheSyncLineShowsTheErrorOrTheLocalSyncTime) {
    WalletView synced;
    synced.syncedAt = Instant::fromUtc(2026, 3, 5, 8, 7);
    // 08:07 UTC on 5 March is 09:07 in Vienna (UTC+1), shown without seconds.
    EXPECT_EQ(LedgerStatement::build(synced, {}, now, 30).syncLine, u"Zuletzt abgeglichen: 5.3.2026 09:07"_s);
    EXPECT_FALSE(LedgerStatement::build(synced, {}, now, 30).syncFailed);

    // A recorded error replaces the sync time in the line and sets syncFailed, even when a sync
    // time exists.
    WalletView failed = synced;
    failed.lastSyncError = u"Keine Verbindung."_s;
    const LedgerStatement s = LedgerStatement::build(failed, {}, now, 30);
    EXPECT_EQ(s.syncLine, u"Letzter Abgleich fehlgeschlagen: Keine Verbindung."_s);
    EXPECT_TRUE(s.syncFailed);
}

} // namespace
} // namespace lumora
