/*
 * Runs the start-up as a chain of futures ending in one shared promise. A pool worker reads and
 * parses the catalog and builds its Akten; a continuation on the context's thread checks the
 * result and adds the economy configuration; the database's run then loads profile, settings,
 * progress and outfit. Each stage catches everything and fails the promise with a classified
 * BootError, so the caller's future ends either with BootData or with an error of a known kind.
 * The promise is held by shared_ptr because the continuations outlive run.
 */
#include "app/boot/boot_sequence.h"

#include "app/boot/boot_error.h"
#include "app/providers/outfit_controller.h"
#include "app/providers/settings_controller.h"
#include "data/db/schema.h"
#include "features/akten/domain/build_akten.h"
#include "features/catalog/application/catalog_parser.h"
#include "features/economy/data/ledger_repository.h"
#include "features/economy/domain/reward_rules.h"
#include "features/progress/data/progress_repository.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

namespace lumora {
namespace {

using db::col;
using db::ProfileRow;

// The profile is the single row with id 1.
std::optional<ProfileRow> profileRow(db::Db &db) { return db.selectOneOrNone<ProfileRow>(col(&ProfileRow::id) == 1); }

// What the worker makes of the catalog file.
struct Parsed {
    CatalogResult catalog;
    QList<AkteDef> akten;
    std::exception_ptr readFailure;
};

// Must be called inside a catch block: it classifies the exception being handled so the caller
// keeps its kind.
template <class T>
void failWithCurrent(const std::shared_ptr<QPromise<T>> &promise) {
    promise->setException(std::make_exception_ptr(BootError::classify(std::current_exception())));
    promise->finish();
}

} // namespace

BootData BootSequence::loadLocalState(db::Db &db, const Clock &clock, UuidSource &uuids, BootData data) {
    std::optional<ProfileRow> profile = profileRow(db);
    // First start: the profile row and the starting reward claim are written in one transaction,
    // so either both exist or neither.
    if (!profile) {
        const QString localProfileId = uuids.next();
        db.transaction([&](db::Db &d) {
            auto row = db::UserProfiles::insert(localProfileId, clock.now());
            row.set(&ProfileRow::id, 1);
            // OrIgnore keeps an existing row 1, and the select below reads whatever row is stored.
            d.insert(row, db::InsertMode::OrIgnore);
            LedgerRepository ledger(d, clock, uuids);
            ledger.addClaim(RewardRules(data.economy.rewards).start());
        });
        profile = db.selectOne<ProfileRow>(col(&ProfileRow::id) == 1);
    }
    data.localProfileId = profile->localProfileId;
    data.settings = SettingsController::load(db);
    // Needs data.catalog, which run sets before this is called.
    data.changedQuestions = ProgressRepository(db, clock).reconcileWithCatalog(*data.catalog);
    data.outfit = OutfitController::load(db);
    return data;
}

QFuture<BootData> BootSequence::run(const Inputs &inputs, QObject *context) {
    auto promise = std::make_shared<QPromise<BootData>>();
    QFuture<BootData> future = promise->future();
    // Started before any work so the returned future already reports running.
    promise->start();

    // Copies: the continuations outlive this call.
    db::AppDatabase *database = &inputs.database;
    const Clock *clock = &inputs.clock;
    UuidSource *uuids = &inputs.uuids;
    const AssetSource *assets = &inputs.assets;

    // The file is read on the worker as well: 20 MB take a while, and the
    // window meanwhile builds its first frame.
    QtConcurrent::run([read = inputs.assets.readLater(QString::fromLatin1(kCatalogAsset))] {
        Parsed parsed;
        try {
            const AssetBytes file = read();
            parsed.catalog = parseCatalog(file.bytes);
        } catch (...) {
            // Carried by hand: the pool would wrap it and lose its kind.
            parsed.readFailure = std::current_exception();
            return parsed;
        }
        // Akten are built only for a valid catalog; an invalid one goes on to the checks below.
        if (parsed.catalog.ok())
            parsed.akten = buildAkten(*parsed.catalog.catalog());
        return parsed;
    })
        .then(context, [=](QFuture<Parsed> done) {
            BootData data;
            try {
                // A failed future rethrows here, so every failure of the parse
                // reaches the error page instead of leaving the boot waiting.
                const Parsed result = done.result();
                if (result.readFailure)
                    std::rethrow_exception(result.readFailure);
                const CatalogResult &parsed = result.catalog;
                if (!parsed.ok())
                    throw BootError(BootError::Kind::Catalog, parsed.error().message);
                // An empty catalog counts as broken shipped data, so it offers no local-data
                // reset.
                if (parsed.catalog()->questions().isEmpty())
                    throw BootError(BootError::Kind::Catalog, bootTexts::noQuestions());
                data.catalog = parsed.catalog();
                data.akten = result.akten;
                // Read synchronously on this thread; its read and parse errors are classified by
                // the same catch.
                data.economy = EconomyConfig::parse(assets->read(QString::fromLatin1(kEconomyAsset)));
            } catch (...) {
                failWithCurrent(promise);
                return;
            }
            database
                ->run([clock, uuids, data](db::Db &db) mutable {
                    return loadLocalState(db, *clock, *uuids, std::move(data));
                })
                .then(context, [promise](QFuture<BootData> loaded) {
                    try {
                        promise->addResult(loaded.result());
                        promise->finish();
                    } catch (...) {
                        failWithCurrent(promise);
                    }
                });
        });
    return future;
}

} // namespace lumora
