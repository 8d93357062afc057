/*
 * Runs the sync cycle against the backend as QCoro coroutines on the UI event loop. syncNow starts
 * one detached cycle and hands out its future. runCycle wraps cycleSteps and turns a thrown error
 * into a status phase and a wallet error. cycleSteps registers, reads the pending ledger rows,
 * sends the claims, applies the reply to the ledger, mirrors the inventory and sends the open
 * reports, in that order. Each coroutine takes a lifetime watch and checks it after its awaits, so
 * a destroyed service stops at its next step without touching its members.
 */
#include "features/sync/application/sync_service.h"

#include "data/db/app_database.h"
#include "data/db/tables/profile_tables.h"
#include "features/economy/data/ledger_repository.h"
#include "features/sync/application/inventory_mirror.h"
#include "features/sync/data/sync_log.h"
#include "features/sync/data/unconfigured_backend.h"
#include "features/sync/domain/backend_exception.h"
#include "features/sync/domain/protocol_error.h"

#include <QDateTime>
#include <QPromise>

#include <qcoro/qcorofuture.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// Every report field is passed on unchanged, except createdAt, which is sent in UTC.
ContentReport reportOf(const db::ContentReportRow &row) {
    return ContentReport{row.id, row.questionId, row.revision, row.catalogVersion,
                         row.category, row.note, row.createdAt.toUtc()};
}

ServerLedgerEntry ledgerEntryOf(const ServerEntry &entry) {
    return ServerLedgerEntry{entry.eventId, entry.rewardKey, entry.kind, entry.amount, entry.reason, entry.createdAt};
}

} // namespace

SyncService::SyncService(Dependencies dependencies) : _deps(std::move(dependencies)) {}

QFuture<void> SyncService::syncNow(const QString &reason) {
    // Returning the stored future lets a caller, such as the purchase flow, wait for the cycle
    // already in progress instead of starting a second one.
    if (_running)
        return *_running;
    // The promise is shared with the detached coroutine, so it outlives both this call and the
    // service. Its future is only ever finished, never given a result or an exception.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    _running = future;
    // The coroutine runs on its own; QCoro keeps a started task alive until it ends.
    [](SyncService *self, LifetimeGuard::Watch alive, QString why,
       std::shared_ptr<QPromise<void>> done) -> QCoro::Task<> {
        co_await self->runCycle(std::move(why));
        // `_running` is a member, so it is touched only while the service lives. Clearing it lets
        // the next syncNow start a fresh cycle.
        if (!alive.gone())
            self->_running.reset();
        // Those waiting learn that it is over, even when the service is gone.
        done->finish();
    }(this, _lifetime.watch(), reason, promise);
    return future;
}

QCoro::Task<> SyncService::runCycle(QString reason) {
    const LifetimeGuard::Watch alive = _lifetime.watch();
    // Without a server the cycle ends at once with NotConfigured and writes nothing to the wallet.
    if (!_deps.backend.isConfigured()) {
        _deps.status.set({SyncPhase::NotConfigured, UnconfiguredBackend::message(), std::nullopt});
        co_return;
    }
    _deps.status.set({SyncPhase::Running, std::nullopt, std::nullopt});
    std::optional<SyncPhase> failedPhase;
    QString failure;
    bool unexpected = false;
    try {
        co_await cycleSteps();
    } catch (const ProtocolError &error) {
        // A reply that breaks the protocol is no refusal the server meant.
        failedPhase = SyncPhase::Error;
        failure = error.message();
        unexpected = true;
    } catch (const BackendException &error) {
        // An offline refusal gets its own phase. Any other refusal becomes Error, but unlike the
        // two unexpected kinds below it is not logged.
        failedPhase = error.offline() ? SyncPhase::Offline : SyncPhase::Error;
        failure = error.message();
    } catch (const std::exception &error) {
        failedPhase = SyncPhase::Error;
        failure = QString::fromUtf8(error.what());
        unexpected = true;
    }
    // Whatever ended the steps, a service destroyed meanwhile records nothing.
    if (alive.gone())
        co_return;
    if (unexpected)
        qCDebug(lumoraSync).noquote() << u"Synchronisierung fehlgeschlagen ("_s + reason + u"): "_s + failure;
    if (failedPhase) {
        // The error is written to the wallet first, and only then is the phase published together
        // with its time.
        co_await recordFailure(*failedPhase, failure);
        co_return;
    }
    _deps.status.set({SyncPhase::Ok, std::nullopt, _deps.clock.now()});
}

QCoro::Task<> SyncService::recordFailure(SyncPhase phase, QString message) {
    const LifetimeGuard::Watch alive = _lifetime.watch();
    try {
        const Clock &clock = _deps.clock;
        UuidSource &uuids = _deps.uuids;
        QFuture<void> job = _deps.database.run(
            [&clock, &uuids, message](db::Db &db) { LedgerRepository(db, clock, uuids).recordSyncError(message); });
        co_await job;
    } catch (const std::exception &error) {
        qCWarning(lumoraSync) << "Sync error could not be recorded:" << error.what();
    }
    if (alive.gone())
        co_return;
    _deps.status.set({phase, message, _deps.clock.now()});
}

QCoro::Task<> SyncService::cycleSteps() {
    const LifetimeGuard::Watch alive = _lifetime.watch();
    const RegisteredProfile profile = co_await ensureRegistered();

    const Clock &clock = _deps.clock;
    UuidSource &uuids = _deps.uuids;
    QFuture<std::vector<db::LedgerRow>> pendingJob = _deps.database.run(
        [&clock, &uuids](db::Db &db) { return LedgerRepository(db, clock, uuids).pendingEntries(); });
    const std::vector<db::LedgerRow> pending = co_await pendingJob;
    if (alive.gone())
        co_return;
    // Without a catalogVersion callback, every claim carries an empty version.
    const QString catalogVersion = _deps.catalogVersion ? _deps.catalogVersion() : QString();

    std::vector<ClaimRequest> claims;
    // Only pending rows that have a reward key are sent as claims. The other pending rows are left
    // out of the request.
    for (const db::LedgerRow &row : pending) {
        if (row.rewardKey)
            claims.push_back({row.eventId, *row.rewardKey, row.kind, row.createdAt, catalogVersion});
    }

    const SyncResult reply = co_await _deps.backend.sync(profile.token, std::move(claims));
    if (alive.gone())
        co_return;

    // When the reply names an event twice, the later verdict wins, and the pair keeps the position
    // of the first one. For example, results e1 rejected, e2, e1 accepted give [e1 accepted, e2].
    ClaimOutcomes outcomes;
    for (const ClaimResult &claim : reply.claims) {
        const ClaimOutcome outcome{claim.accepted, claim.amount, claim.note};
        const auto same = std::find_if(outcomes.begin(), outcomes.end(),
                                       [&](const auto &entry) { return entry.first == claim.eventId; });
        if (same != outcomes.end())
            same->second = outcome;
        else
            outcomes.emplace_back(claim.eventId, outcome);
    }
    std::vector<ServerLedgerEntry> entries;
    entries.reserve(reply.entries.size());
    for (const ServerEntry &entry : reply.entries)
        entries.push_back(ledgerEntryOf(entry));

    QFuture<void> applyJob =
        _deps.database.run([&clock, &uuids, balance = reply.balance, outcomes, entries](db::Db &db) {
            LedgerRepository(db, clock, uuids).applySync(balance, outcomes, entries);
        });
    co_await applyJob;
    if (alive.gone())
        co_return;
    // The inventory is mirrored in its own transaction after the ledger job has finished, so a
    // failing mirror does not undo the ledger changes already applied.
    co_await applyInventory(reply.inventory);
    if (alive.gone())
        co_return;
    co_await sendOpenReports(profile.token);
}

QCoro::Task<> SyncService::applyInventory(std::vector<ServerInventoryItem> items) {
    QFuture<void> job = _deps.database.transaction([items = std::move(items)](db::Db &db) { mirrorInventory(db, items); });
    co_await job;
}

QCoro::Task<> SyncService::sendOpenReports(QString token) {
    using Row = db::ContentReportRow;
    const LifetimeGuard::Watch alive = _lifetime.watch();
    // The open reports are read oldest first by createdAt, with no limit.
    QFuture<std::vector<Row>> openJob = _deps.database.run([](db::Db &db) {
        return db.select<Row>({db::col(&Row::status) == u"open"_s, {db::asc(db::col(&Row::createdAt))}, std::nullopt});
    });
    const std::vector<Row> open = co_await openJob;
    for (const Row &row : open) {
        if (alive.gone())
            co_return;
        std::optional<BackendException> refused;
        try {
            co_await _deps.backend.sendContentReport(token, reportOf(row));
        } catch (const ProtocolError &) {
            throw; // ends the cycle as unexpected, like any other broken reply
        } catch (const BackendException &error) {
            refused = error;
        }
        if (alive.gone())
            co_return;
        // A refused report stays open with the error stored on it, so a later cycle retries it.
        // When offline, the remaining reports are skipped, since they would fail the same way. Any
        // other refusal moves on to the next report.
        if (refused) {
            QFuture<void> job = _deps.database.run([id = row.id, message = refused->message()](db::Db &db) {
                db.update(db::col(&Row::id) == id, db::Partial<Row>{}.set(&Row::lastError, std::optional(message)));
            });
            co_await job;
            if (refused->offline())
                co_return;
            continue;
        }
        // The sending time is the system's own, not the injected clock.
        const Instant sentAt = Instant::fromDateTime(QDateTime::currentDateTimeUtc());
        QFuture<void> job = _deps.database.run([id = row.id, sentAt](db::Db &db) {
            // A delivered report is marked sent, and any error stored by an earlier attempt is
            // cleared.
            db.update(db::col(&Row::id) == id, db::Partial<Row>{}
                                                   .set(&Row::status, u"sent"_s)
                                                   .set(&Row::sentAt, std::optional(sentAt))
                                                   .set(&Row::lastError, std::optional<QString>()));
        });
        co_await job;
    }
}

QCoro::Task<RegisteredProfile> SyncService::ensureRegistered() {
    // No server, nothing to hold credentials for: a desktop without a
    // keyring must not have its purchase or link fail over the store.
    if (!_deps.backend.isConfigured())
        throw UnconfiguredBackend::failure();
    const LifetimeGuard::Watch alive = _lifetime.watch();
    // A caller that arrives while a registration is running awaits the same future and gets the
    // same profile or the same exception.
    if (_registering) {
        QFuture<RegisteredProfile> shared = *_registering;
        const RegisteredProfile profile = co_await shared;
        if (alive.gone())
            throw OwnerGone();
        co_return profile;
    }
    // `_registering` is set before the first await, so a caller that arrives during registerOnce
    // finds it and waits for this attempt.
    auto promise = std::make_shared<QPromise<RegisteredProfile>>();
    promise->start();
    _registering = promise->future();
    std::optional<RegisteredProfile> profile;
    std::exception_ptr failure;
    try {
        profile = co_await registerOnce();
    } catch (...) {
        failure = std::current_exception();
    }
    // The other callers get the same answer, whether the service still exists or not.
    if (failure)
        promise->setException(failure);
    else
        promise->addResult(*profile);
    promise->finish();
    if (alive.gone())
        throw OwnerGone();
    // `_registering` is cleared after every attempt, so a failure is not kept: the next caller
    // starts a new attempt.
    _registering.reset();
    if (failure)
        std::rethrow_exception(failure);
    co_return *profile;
}

QCoro::Task<RegisteredProfile> SyncService::registerOnce() {
    const LifetimeGuard::Watch alive = _lifetime.watch();
    // Stored credentials are returned as they are, and the backend is asked only when the store
    // has none.
    std::optional<RegisteredProfile> stored = co_await _deps.credentials.read();
    if (alive.gone())
        throw OwnerGone();
    if (stored)
        co_return *stored;
    const RegisteredProfile profile = co_await _deps.backend.registerProfile(_deps.localProfileId, u"windows"_s);
    if (alive.gone())
        throw OwnerGone();
    // The new profile is returned only after it has been stored, so a failing write reaches the
    // caller in place of the profile.
    co_await _deps.credentials.write(profile);
    if (alive.gone())
        throw OwnerGone();
    co_return profile;
}

} // namespace lumora
