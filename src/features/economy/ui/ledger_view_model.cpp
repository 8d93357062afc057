/*
 * Feeds the coin statement page. setSession connects changes of the ledger rows, the wallet and
 * the minute ticker to rebuild, and forwards sync status changes as syncingChanged. rebuild has
 * LedgerStatement build every text and figure, then flattens the summary cells and days into
 * QVariantMaps for QML. The sync and shop actions act only when a session, and for sync a backend,
 * is present.
 */
#include "ledger_view_model.h"

#include "app/session/app_session.h"
#include "app/session/backend_sync.h"
#include "features/economy/data/ledger_watches.h"
#include "features/sync/application/sync_service.h"
#include "features/sync/application/sync_status.h"

#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// One ledger line as the map the QML delegate reads, with its tones given as theme role names.
QVariantMap entryMap(const LedgerEntryLine &e) {
    return {
        {u"eventId"_s, e.eventId},
        {u"label"_s, e.label},
        {u"amount"_s, e.amount},
        {u"pending"_s, e.pending},
        {u"rejected"_s, e.rejected},
        {u"labelTone"_s, LedgerViewModel::toneName(e.labelTone)},
        {u"amountTone"_s, LedgerViewModel::toneName(e.amountTone)},
        {u"rejectedLine"_s, e.rejectedLine},
        {u"spoken"_s, e.spoken},
    };
}

} // namespace

LedgerViewModel::LedgerViewModel(QObject *parent) : QObject(parent) {}
LedgerViewModel::~LedgerViewModel() = default;

QObject *LedgerViewModel::sessionObject() const { return _session; }
void LedgerViewModel::setSessionObject(QObject *session) { setSession(qobject_cast<AppSession *>(session)); }

void LedgerViewModel::setSession(AppSession *session) {
    // Setting the same session again does nothing, so no connections are duplicated and no signals
    // are re-emitted.
    if (session == _session)
        return;
    // The old connections and the old watch are dropped before the switch, so signals from the
    // previous session can no longer trigger rebuild.
    for (const QMetaObject::Connection &c : _links)
        disconnect(c);
    _links.clear();
    _entries.reset();
    _session = session;
    if (session) {
        _entries = LedgerWatches(session->database()).watchEntries();
        const auto again = [this] { rebuild(); };
        _links << connect(_entries.get(), &db::WatchBase::changed, this, again);
        _links << connect(session, &AppSession::walletChanged, this, again);
        _links << connect(session->nowTicker(), &NowTicker::ticked, this, again);
        // Without a backend there is no sync status to follow, so syncing stays false.
        if (BackendSync *backend = session->backend())
            _links << connect(&backend->status(), &SyncStatusController::statusChanged, this,
                              &LedgerViewModel::syncingChanged);
    }
    // Both signals and a rebuild run even when the new session is null, so the page shows the
    // empty statement.
    emit sessionChanged();
    emit syncingChanged();
    rebuild();
}

bool LedgerViewModel::canSync() const { return _session && _session->backend(); }

bool LedgerViewModel::syncing() const {
    BackendSync *backend = _session ? _session->backend() : nullptr;
    // Only the Running phase counts as syncing. Any other phase, or a missing backend, reads
    // false.
    return backend && backend->status().status().phase == SyncPhase::Running;
}

void LedgerViewModel::sync() {
    if (BackendSync *backend = _session ? _session->backend() : nullptr)
        backend->service().syncNow();
}

void LedgerViewModel::openShop() {
    if (_session)
        _session->router()->push(u"/shop"_s);
}

QString LedgerViewModel::toneName(CoinTone tone) {
    switch (tone) {
    case CoinTone::normal: return u"normal"_s;
    case CoinTone::muted: return u"muted"_s;
    case CoinTone::coin: return u"coin"_s;
    case CoinTone::debit: return u"debit"_s;
    case CoinTone::wrong: return u"wrong"_s;
    }
    // Reached only for a value outside the listed tones, and falls back to "normal".
    return u"normal"_s;
}

void LedgerViewModel::rebuild() {
    if (_session) {
        // An empty row list used while no watch exists. It is static so the reference passed to
        // build stays valid.
        static const std::vector<db::LedgerRow> none;
        _statement = LedgerStatement::build(_session->wallet(), _entries ? _entries->value() : none,
                                            _session->nowTicker()->now(),
                                            _session->boot().economy.rewards.claimMaxAgeDays);
    } else {
        // With no session, the statement is built from an empty wallet, no rows, instant zero and
        // a claim age of zero.
        _statement = LedgerStatement::build({}, {}, Instant::fromMicros(0), 0);
    }
    _summary.clear();
    for (const LedgerSummaryCell &c : _statement.summary)
        _summary.append(QVariantMap{{u"label"_s, c.label},
                                    {u"caption"_s, c.caption},
                                    {u"value"_s, c.value},
                                    {u"tone"_s, toneName(c.tone)},
                                    {u"spoken"_s, c.spoken}});
    _days.clear();
    for (const LedgerDay &d : _statement.days) {
        QVariantList entries;
        for (const LedgerEntryLine &e : d.entries)
            entries.append(entryMap(e));
        _days.append(QVariantMap{{u"label"_s, d.label},
                                 {u"today"_s, d.today},
                                 {u"allPending"_s, d.allPending},
                                 {u"closingPrefix"_s, d.closingPrefix},
                                 {u"closingValue"_s, d.closingValue},
                                 {u"entries"_s, entries}});
    }
    emit changed();
}

} // namespace lumora
