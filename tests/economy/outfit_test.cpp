/*
 * Tests Outfit, a value holding one item per slot (avatar and garment). It turns any input into a
 * complete valid outfit: a missing id, an unknown id or an item of the other slot falls back to
 * the slot's default, not to the previous item. The cases build outfits from maps, with_,
 * restrictTo with an ownership test, shown, Compatibility::equip and stored rows. Equality and
 * hashing depend only on the two ids.
 */
#include "features/shop/domain/cosmetics.h"
#include "features/shop/domain/outfit.h"
#include "features/shop/domain/ownership.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// The default avatar that every avatar fallback in these cases lands on.
const QString defaultAvatar = u"avatar.paragraphen_profi"_s;
// The garment default, the everyday clothes with no garment.
const QString everyday = u"garment.none"_s;

// Each slot is checked on its own: in "avatar in the garment slot" the valid avatar stays and only
// the garment falls back. of() always reports the slot it was asked for.
TEST(Outfit, SanitisesEveryMapIntoACompleteValidOutfit)
{
    const struct {
        const char *name;
        QMap<Slot, QString> input;
        QString avatar;
        QString garment;
    } cases[] = {
        {"empty map gives the defaults", {}, defaultAvatar, everyday},
        {"valid items stay",
         {{Slot::avatar, u"avatar.richter_in_spe"_s}, {Slot::garment, u"garment.robe.red"_s}},
         u"avatar.richter_in_spe"_s,
         u"garment.robe.red"_s},
        {"garment in the avatar slot", {{Slot::avatar, u"garment.robe.red"_s}}, defaultAvatar, everyday},
        {"avatar in the garment slot",
         {{Slot::avatar, u"avatar.sommersemester"_s}, {Slot::garment, u"avatar.bibliotheksprofi"_s}},
         u"avatar.sommersemester"_s,
         everyday},
        {"unknown ids", {{Slot::avatar, u"avatar.unbekannt"_s}, {Slot::garment, u""_s}}, defaultAvatar, everyday},
    };
    for (const auto &c : cases) {
        const Outfit outfit(c.input);
        EXPECT_EQ(outfit.id(Slot::avatar), c.avatar) << c.name;
        EXPECT_EQ(outfit.id(Slot::garment), c.garment) << c.name;
        EXPECT_EQ(outfit.of(Slot::avatar).slot, Slot::avatar) << c.name;
        EXPECT_EQ(outfit.of(Slot::garment).slot, Slot::garment) << c.name;
    }
    // A default-constructed outfit equals one built from an empty map, both holding the two
    // defaults.
    EXPECT_EQ(Outfit(), Outfit(QMap<Slot, QString>{}));
}

TEST(Outfit, WithReplacesOneSlotAndFallsBackToTheDefaultNotThePreviousItem)
{
    const Outfit base({{Slot::avatar, u"avatar.richter_in_spe"_s}, {Slot::garment, u"garment.suit.navy"_s}});

    // with_ returns a new outfit and leaves base unchanged, as the check of base below shows.
    const Outfit changed = base.with_(Slot::avatar, u"avatar.sommersemester"_s);
    EXPECT_EQ(changed.id(Slot::avatar), u"avatar.sommersemester"_s);
    EXPECT_EQ(changed.id(Slot::garment), u"garment.suit.navy"_s);
    EXPECT_EQ(base.id(Slot::avatar), u"avatar.richter_in_spe"_s);

    // The unknown avatar falls back to the default, not to base's "avatar.richter_in_spe".
    EXPECT_EQ(base.with_(Slot::avatar, u"avatar.gibt_es_nicht"_s).id(Slot::avatar), defaultAvatar);
    EXPECT_EQ(base.with_(Slot::garment, u"avatar.sommersemester"_s).id(Slot::garment), everyday);
}

TEST(Outfit, RestrictToOwnedFallsBackForUnownedCoinItems)
{
    // Ownership comes from the bought ids. The cases show that coin items outside this set are
    // refused, while free avatars pass without being in it.
    const QSet<QString> owned = ownedItemIds({u"garment.robe.purple"_s});
    const auto ownedTest = [&](const Cosmetic &cosmetic) { return isOwned(owned, cosmetic); };

    const struct {
        const char *name;
        QString avatar;
        QString garment;
        QString expectedAvatar;
        QString expectedGarment;
    } cases[] = {
        {"unowned coin avatar", u"avatar.richter_in_spe"_s, u"garment.robe.purple"_s, defaultAvatar,
         u"garment.robe.purple"_s},
        {"free avatar stays", u"avatar.mit_dem_rad_zur_pruefung"_s, u"garment.robe.red"_s,
         u"avatar.mit_dem_rad_zur_pruefung"_s, everyday},
        {"free avatar number 2", u"avatar.kaffee_vor_klausur"_s, everyday, u"avatar.kaffee_vor_klausur"_s, everyday},
    };
    for (const auto &c : cases) {
        // restrictTo keeps each slot whose item the predicate accepts and puts the slot's default
        // in place of the rest. The unowned coin robe "garment.robe.red" becomes everyday.
        const Outfit restricted = Outfit({{Slot::avatar, c.avatar}, {Slot::garment, c.garment}}).restrictTo(ownedTest);
        EXPECT_EQ(restricted.id(Slot::avatar), c.expectedAvatar) << c.name;
        EXPECT_EQ(restricted.id(Slot::garment), c.expectedGarment) << c.name;
    }

    // Refusing everything still lands on the defaults, which are valid.
    const Outfit none = Outfit({{Slot::avatar, u"avatar.sommersemester"_s}}).restrictTo([](const Cosmetic &) {
        return false;
    });
    EXPECT_EQ(none, Outfit());
}

// The same two ids, whether given in another map order, built by with_ or equipped, compare equal
// and hash equal, also with seed 7. A QSet of the three holds one element.
TEST(Outfit, EqualityAndHashDependOnlyOnTheTwoIds)
{
    const Outfit fromMap({{Slot::garment, u"garment.robe.red"_s}, {Slot::avatar, u"avatar.sommersemester"_s}});
    const Outfit built = Outfit().with_(Slot::avatar, u"avatar.sommersemester"_s).with_(Slot::garment, u"garment.robe.red"_s);
    const Outfit equipped =
        Compatibility::equip(Outfit({{Slot::garment, u"garment.robe.red"_s}}), *cosmeticById(u"avatar.sommersemester"))
            .outfit;

    EXPECT_EQ(fromMap, built);
    EXPECT_EQ(fromMap, equipped);
    EXPECT_EQ(qHash(fromMap), qHash(built));
    EXPECT_EQ(qHash(fromMap, 7), qHash(equipped, 7));
    EXPECT_NE(fromMap, fromMap.with_(Slot::garment, everyday));
    EXPECT_EQ(QSet<Outfit>({fromMap, built, equipped}).size(), 1);
}

TEST(Outfit, ShownKeepsTheAvatarInEverydayClothes)
{
    const Outfit dressed({{Slot::avatar, u"avatar.sommersemester"_s}, {Slot::garment, u"garment.robe.red"_s}});
    // shown keeps the avatar and puts the everyday default in the garment slot; avatar() resolves
    // the id to its catalogue entry.
    const Outfit shown = dressed.shown();
    EXPECT_EQ(shown.id(Slot::avatar), u"avatar.sommersemester"_s);
    EXPECT_EQ(shown.id(Slot::garment), everyday);
    EXPECT_EQ(shown.avatar().file, u"40_sommersemester"_s);
    // shown did not modify dressed, which still holds the robe.
    EXPECT_EQ(dressed.toMap(), (QMap<Slot, QString>{{Slot::avatar, u"avatar.sommersemester"_s},
                                                    {Slot::garment, u"garment.robe.red"_s}}));
}

TEST(Outfit, EquipPutsEachCosmeticIntoItsOwnSlot)
{
    const Outfit start({{Slot::avatar, u"avatar.sommersemester"_s}});
    // equip places the cosmetic into the slot of its own catalogue entry, leaving the avatar as it
    // was.
    const Outfit robed = Compatibility::equip(start, *cosmeticById(u"garment.robe.black")).outfit;
    EXPECT_EQ(robed.id(Slot::avatar), u"avatar.sommersemester"_s);
    EXPECT_EQ(robed.id(Slot::garment), u"garment.robe.black"_s);
}

// Stored rows name their slot as text. Rows with an unknown slot name such as "hat" are dropped,
// and the remaining ids are checked as in the constructor: "garment.cape" is unknown and the robe
// is in the wrong slot, so both fall back.
TEST(Outfit, FromStoredRowsIgnoresUnknownSlotNames)
{
    const struct {
        const char *name;
        QList<StoredSlot> rows;
        QString avatar;
        QString garment;
    } cases[] = {
        {"no rows", {}, defaultAvatar, everyday},
        {"both slots",
         {{u"garment"_s, u"garment.suit.beige"_s}, {u"avatar"_s, u"avatar.sommersemester"_s}},
         u"avatar.sommersemester"_s,
         u"garment.suit.beige"_s},
        {"unknown slot name", {{u"hat"_s, u"avatar.sommersemester"_s}}, defaultAvatar, everyday},
        {"wrong-slot and unknown items",
         {{u"avatar"_s, u"garment.robe.red"_s}, {u"garment"_s, u"garment.cape"_s}},
         defaultAvatar,
         everyday},
    };
    for (const auto &c : cases) {
        const Outfit outfit = Outfit::fromStored(c.rows);
        EXPECT_EQ(outfit.id(Slot::avatar), c.avatar) << c.name;
        EXPECT_EQ(outfit.id(Slot::garment), c.garment) << c.name;
    }
}

} // namespace
} // namespace lumora
