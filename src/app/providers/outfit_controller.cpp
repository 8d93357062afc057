/*
 * Keeps the session's outfit both in memory and in the outfit table. load reads and restricts it
 * at boot. save and equip make a change current and write it. setOwnedItems cuts the outfit back
 * whenever the owned set changes. Every write goes through persist, and every change in memory
 * goes through replace, which signals only when the outfit really differs.
 */
#include "app/providers/outfit_controller.h"

#include "app/providers/error_message.h"
#include "app/providers/owned_items.h"
#include "data/db/tables/inventory_tables.h"
#include "features/shop/domain/ownership.h"

#include <QLoggingCategory>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(outfitLog, "lumora.outfit")

Outfit restrictedTo(const Outfit &outfit, const QSet<QString> &owned)
{
    return outfit.restrictTo([&owned](const Cosmetic &cosmetic) { return isOwned(owned, cosmetic); });
}

} // namespace

OutfitController::OutfitController(db::AppDatabase &database, Outfit initial, QObject *parent)
    : QObject(parent), _database(database), _outfit(initial)
{
}

Outfit OutfitController::load(db::Db &db)
{
    QList<StoredSlot> stored;
    for (const db::OutfitRow &row : db.select<db::OutfitRow>())
        stored.append(StoredSlot{row.slot, row.itemId});
    // Ownership comes from the same query the running app watches, so the boot and later
    // restrictions use one definition of owned.
    return restrictedTo(Outfit::fromStored(stored), queryOwnedItems(db));
}

QFuture<void> OutfitController::save(const Outfit &outfit)
{
    // Not restricted here: an item bought a moment ago may be equipped before
    // the watched inventory has delivered it.
    QFuture<void> written = persist(outfit);
    // The write is started before outfitChanged goes out, so a listener that saves in turn starts
    // its write after this one.
    replace(outfit);
    return written;
}

QFuture<void> OutfitController::equip(const Cosmetic &cosmetic)
{
    // The whole outfit that Compatibility::equip returns from the current one is saved, not only
    // the cosmetic's slot.
    return save(Compatibility::equip(_outfit, cosmetic).outfit);
}

void OutfitController::setOwnedItems(const QSet<QString> &owned)
{
    _owned = owned;
    const Outfit restricted = restrictedTo(_outfit, owned);
    // An unchanged outfit gets neither a write nor a signal.
    if (restricted == _outfit)
        return;
    // Nobody waits for this write; a failure is logged and the fallback stays.
    persist(restricted);
    replace(restricted);
}

QFuture<void> OutfitController::persist(const Outfit &outfit)
{
    return _database
        .transaction([items = outfit.toMap()](db::Db &db) {
            // Every slot is written, so a slot missing from the map stores the map's default value
            // and replaces whatever item was stored before.
            for (const Slot slot : allSlots) {
                db::OutfitSlotsCompanion row;
                row.set(&db::OutfitRow::slot, slotName(slot)).set(&db::OutfitRow::itemId, items.value(slot));
                db.upsert(row);
            }
        })
        .onFailed([](const std::exception &error) {
            qCDebug(outfitLog).noquote() << u"Outfit konnte nicht gespeichert werden: "_s + errorMessage(error);
            // The rethrow keeps the future failed for any caller that waits on it.
            throw;
        });
}

void OutfitController::replace(const Outfit &outfit)
{
    if (outfit == _outfit)
        return;
    _outfit = outfit;
    emit outfitChanged();
}

} // namespace lumora
