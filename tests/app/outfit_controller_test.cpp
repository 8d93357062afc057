/*
 * Tests the outfit controller over a real database in a temporary folder. The cases cover loading
 * stored slot rows as the catalogue and ownership allow, the set of owned items, equipping,
 * reacting to a change of ownership, and a failed save. Each test writes rows and inventory
 * through store(), then reads back through load() or rows(). Both of those run on the database
 * worker, so every check sees the writes queued before it. The controller changes its outfit in
 * memory at once and returns a future for the write, which tests wait on before reading the table.
 */
#include "app/providers/outfit_controller.h"
#include "app/providers/owned_items.h"

#include "data/db/tables/inventory_tables.h"
#include "features/shop/domain/cosmetics.h"
#include "features/shop/domain/ownership.h"

#include "log_capture.h"
#include "support/temp_dir.h"
#include "support/event_wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// Acquisition time written into every inventory row; no case checks it.
const Instant kAcquired = Instant::fromUtc(2026, 3, 1, 10);

// Catalogue items the cases rely on: defaults and one more free avatar, and
// items that cost coins.
const QString kDefaultAvatar = u"avatar.paragraphen_profi"_s;
// The garment slot's default: the expected outfits fall back to it when the stored garment is
// rejected.
const QString kDefaultGarment = u"garment.none"_s;
const QString kFreeAvatar = u"avatar.kaffee_vor_klausur"_s;
const QString kCoinAvatar = u"avatar.bibliotheksprofi"_s;
const QString kCoinGarment = u"garment.robe.red"_s;

// One inventory row; revoked defaults to false, so a case writes {id} for an item that is owned
// and {id, true} for one that was revoked.
struct Inventory {
    QString itemId;
    bool revoked = false;
};

// An outfit with both the avatar and the garment slot set.
Outfit outfitOf(const QString &avatar, const QString &garment) {
    return Outfit({{Slot::avatar, avatar}, {Slot::garment, garment}});
}

class OutfitControllerTest : public ::testing::Test {
protected:
    // Guards the catalogue facts the cases rest on. If an id disappears or its price changes, the
    // suite fails here rather than in a case whose expectation no longer fits.
    void SetUp() override {
        for (const QString &id : {kFreeAvatar, kCoinAvatar, kCoinGarment})
            ASSERT_NE(cosmeticById(id), nullptr) << id.toStdString();
        ASSERT_TRUE(cosmeticById(kFreeAvatar)->isFree());
        ASSERT_FALSE(cosmeticById(kCoinAvatar)->isFree());
        ASSERT_FALSE(cosmeticById(kCoinGarment)->isFree());
    }

    void store(const QList<StoredSlot> &storedRows, const QList<Inventory> &inventory) {
        // Both lists go in through upserts inside one transaction, and the call blocks until it
        // ends, so the table is settled before the next step.
        database
            ->transaction([=](Db &db) {
                for (const StoredSlot &s : storedRows)
                    db.upsert(OutfitSlotsCompanion{}.set(&OutfitRow::slot, s.slot).set(&OutfitRow::itemId, s.itemId));
                for (const Inventory &item : inventory)
                    db.upsert(InventoryItemsCompanion{}
                                  .set(&InventoryRow::itemId, item.itemId)
                                  .set(&InventoryRow::source, u"purchase"_s)
                                  .set(&InventoryRow::acquiredAt, kAcquired)
                                  .set(&InventoryRow::revoked, item.revoked));
            })
            .waitForFinished();
    }
    /// The stored rows by slot name; reading after the queued writes.
    std::map<QString, QString> rows() {
        // The select is queued on the worker, so it runs after every write already queued there,
        // and result() blocks until it has run.
        std::map<QString, QString> result;
        for (const OutfitRow &row : database->run([](Db &db) { return db.select<OutfitRow>(); }).result())
            result[row.slot] = row.itemId;
        return result;
    }
    Outfit load() { return database->run(&OutfitController::load).result(); }

    test::TempDir dir;
    std::unique_ptr<AppDatabase> database = AppDatabase::open({dir.path(), dir.path()});
};

TEST_F(OutfitControllerTest, LoadsTheStoredOutfitAsTheLearnerMayWearIt) {
    struct Case {
        const char *name;
        QList<StoredSlot> storedRows;
        QList<Inventory> inventory;
        Outfit expected;
    };
    // A default-constructed outfit has both slots at their defaults. Fallback is per slot, though:
    // in the revoked-garment case the avatar is kept and only the garment falls back.
    const Outfit defaults;
    const std::vector<Case> cases = {
        {"no rows", {}, {}, defaults},
        {"a free avatar", {{u"avatar"_s, kFreeAvatar}}, {}, outfitOf(kFreeAvatar, kDefaultGarment)},
        {"owned coin items",
         {{u"avatar"_s, kCoinAvatar}, {u"garment"_s, kCoinGarment}},
         {{kCoinAvatar}, {kCoinGarment}},
         outfitOf(kCoinAvatar, kCoinGarment)},
        {"a coin avatar never bought", {{u"avatar"_s, kCoinAvatar}}, {}, defaults},
        {"a revoked garment",
         {{u"avatar"_s, kCoinAvatar}, {u"garment"_s, kCoinGarment}},
         {{kCoinAvatar}, {kCoinGarment, true}},
         outfitOf(kCoinAvatar, kDefaultGarment)},
        {"an id the catalogue does not know", {{u"avatar"_s, u"avatar.verschollen"_s}}, {}, defaults},
        {"a garment in the avatar slot", {{u"avatar"_s, kDefaultGarment}}, {}, defaults},
        {"an unknown slot", {{u"hat"_s, kFreeAvatar}, {u"Avatar"_s, kFreeAvatar}}, {}, defaults},
    };
    // Each case gets a fresh folder and database, replacing the fixture's, so rows of earlier
    // cases cannot leak in.
    for (const Case &c : cases) {
        test::TempDir caseDir;
        database = AppDatabase::open({caseDir.path(), caseDir.path()});
        store(c.storedRows, c.inventory);
        // Snapshot for the check below, which proves that loading only reads: a rejected row is
        // not rewritten with the default.
        const auto before = rows();

        EXPECT_EQ(load(), c.expected) << c.name;
        EXPECT_EQ(rows(), before) << c.name << ": loading wrote to the table";
        // Closed inside the iteration, while caseDir still exists.
        database->close();
    }
}

TEST_F(OutfitControllerTest, OwnedItemsAreTheFreeOnesAndTheUnrevokedRows) {
    store({}, {{kCoinAvatar}, {kCoinGarment, true}});
    // The expected set comes from ownedItemIds with only the coin avatar. The next check shows
    // that this set also holds the free default avatar, while the revoked garment stays out.
    const QSet<QString> owned = database->run(&queryOwnedItems).result();
    EXPECT_EQ(owned, ownedItemIds({kCoinAvatar}));
    EXPECT_TRUE(owned.contains(kDefaultAvatar));
    EXPECT_FALSE(owned.contains(kCoinGarment));
}

TEST_F(OutfitControllerTest, EquippingTheSameItemTwiceLeavesOneRowPerSlot) {
    // The row for the unknown slot hat shows that equipping leaves rows it does not manage
    // untouched. The coin avatar is in the inventory, so equipping it is allowed.
    store({{u"hat"_s, kCoinGarment}}, {{kCoinAvatar}});
    OutfitController controller(*database, load());
    QSignalSpy changed(&controller, &OutfitController::outfitChanged);

    // The second equip of the same item changes nothing, so outfitChanged fires once. Waiting on
    // the second future also covers the first write, which is queued before it on the same worker.
    controller.equip(*cosmeticById(kCoinAvatar));
    controller.equip(*cosmeticById(kCoinAvatar)).waitForFinished();

    EXPECT_EQ(controller.avatarId(), kCoinAvatar);
    EXPECT_EQ(changed.count(), 1);
    // Only the avatar was equipped, yet the table ends up with a garment row holding the default.
    const std::map<QString, QString> expected{
        {u"avatar"_s, kCoinAvatar}, {u"garment"_s, kDefaultGarment}, {u"hat"_s, kCoinGarment}};
    EXPECT_EQ(rows(), expected) << "the row of an unknown slot is left as it was";
}

TEST_F(OutfitControllerTest, LosingOwnershipWhileRunningStoresTheDefault) {
    store({{u"avatar"_s, kCoinAvatar}, {u"garment"_s, kCoinGarment}}, {{kCoinAvatar}, {kCoinGarment}});
    OutfitController controller(*database, load());
    // A live query over owned items. Its changed signal hands each new set to the controller.
    auto owned = watchOwnedItems(*database);
    QObject::connect(owned.get(), &WatchBase::changed, &controller,
                     [&] { controller.setOwnedItems(owned->value()); });
    QSignalSpy delivered(owned.get(), &WatchBase::changed);
    // The watch delivers its first result asynchronously. Until then the controller has no
    // ownership set and keeps the outfit it loaded.
    ASSERT_TRUE(delivered.wait(test::kEventWait));
    EXPECT_EQ(controller.outfit(), outfitOf(kCoinAvatar, kCoinGarment));

    QSignalSpy changed(&controller, &OutfitController::outfitChanged);
    database
        ->run([](Db &db) {
            // Revoking the garment on the worker makes the watch fire again; the controller then
            // drops the garment and writes the default.
            db.update(col(&InventoryRow::itemId) == kCoinGarment, InventoryItemsCompanion{}.set(&InventoryRow::revoked, true));
        })
        .waitForFinished();
    ASSERT_TRUE(changed.wait(test::kEventWait));

    EXPECT_EQ(controller.outfit(), outfitOf(kCoinAvatar, kDefaultGarment));
    const std::map<QString, QString> expected{{u"avatar"_s, kCoinAvatar}, {u"garment"_s, kDefaultGarment}};
    // No hat row was stored here, so the table holds exactly the two slots.
    EXPECT_EQ(rows(), expected);
}

TEST_F(OutfitControllerTest, RestrictsOnlyOnceOwnershipIsKnownAndWritesOnlyWhenItChangesSomething) {
    // No ownership is known yet, so save accepts a coin avatar that is not in the inventory.
    OutfitController controller(*database, Outfit());
    controller.save(outfitOf(kCoinAvatar, kDefaultGarment)).waitForFinished();
    EXPECT_EQ(controller.avatarId(), kCoinAvatar) << "an item just bought may arrive in the inventory later";

    // A marker in the table shows whether anything is written from here on.
    store({{u"avatar"_s, kFreeAvatar}}, {});
    // The set still holds the avatar, so nothing changes and nothing is written; the marker row
    // holding the free avatar proves it.
    controller.setOwnedItems(ownedItemIds({kCoinAvatar}));
    EXPECT_EQ(controller.avatarId(), kCoinAvatar);
    EXPECT_EQ(rows().at(u"avatar"_s), kFreeAvatar) << "an owned set that still holds the item wrote again";

    QSignalSpy changed(&controller, &OutfitController::outfitChanged);
    // The set built from an empty list no longer holds the coin avatar. The controller emits once,
    // falls back to the default avatar and writes it over the marker.
    controller.setOwnedItems(ownedItemIds({}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(controller.avatarId(), kDefaultAvatar);
    EXPECT_EQ(rows().at(u"avatar"_s), kDefaultAvatar);
}

TEST_F(OutfitControllerTest, AFailedSaveKeepsTheOutfitAndReportsTheError) {
    OutfitController controller(*database, Outfit());
    // The capture is set up before the close so that the message of the failed write is caught.
    // Once the database is closed, the write below fails.
    test::LogCapture log;
    database->close();

    QFuture<void> written = controller.equip(*cosmeticById(kFreeAvatar));

    // The in-memory change is made even though its write will fail.
    EXPECT_EQ(controller.avatarId(), kFreeAvatar);
    // The DbError reaches the future, and exactly one message is logged for it.
    EXPECT_THROW(written.waitForFinished(), DbError);
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages().front().startsWith(u"Outfit konnte nicht gespeichert werden: "_s));
}

} // namespace
