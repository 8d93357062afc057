#pragma once

#include "app/boot/asset_source.h"
#include "app/boot/boot_data.h"
#include "core/time/clock.h"
#include "core/util/uuid_source.h"
#include "data/db/app_database.h"

#include <QFuture>
#include <QObject>

namespace lumora {

/// The start-up sequence: catalog, economy configuration, the local profile
/// (created with the start credit on the very first start), settings,
/// reconciliation with the catalog, outfit.
class BootSequence {
public:
    struct Inputs {
        db::AppDatabase &database;
        const Clock &clock;
        UuidSource &uuids;
        const AssetSource &assets;
    };

    /// Runs every step in order; `context` receives the continuations (the UI
    /// thread's object). The future holds the data or a BootError.
    static QFuture<BootData> run(const Inputs &inputs, QObject *context);

    /// The steps on the database, run on the worker: the profile row (and on the
    /// first start the profile with the start credit in one transaction), the
    /// settings, the reconciliation and the outfit. `data` arrives with the
    /// catalog and the economy configuration set.
    static BootData loadLocalState(db::Db &db, const Clock &clock, UuidSource &uuids, BootData data);

    static constexpr const char *kCatalogAsset = "assets/catalog/catalog.json";
    static constexpr const char *kEconomyAsset = "assets/config/economy.json";
};

} // namespace lumora
