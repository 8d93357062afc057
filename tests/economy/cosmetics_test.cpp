/*
 * Pins the shop's cosmetic catalogue and its links to ownership and to the shipped prices.
 * cosmetics() is one ordered list of fifty avatars followed by seven garments, and cosmeticById
 * and cosmeticsFor look entries up in it. The avatar tests tie each id to its numbered picture
 * file. The economy tests load the shipped economy.json, check that exactly the coin avatars carry
 * a price, and check that the cheapest one is affordable within a week. Ownership is the inventory
 * plus every free cosmetic.
 */
#include "features/economy/domain/economy_config.h"
#include "features/shop/domain/cosmetics.h"
#include "features/shop/domain/ownership.h"

#include "support/temp_dir.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

TEST(Cosmetics, CatalogueHoldsFiftyAvatarsThenSevenGarmentsWithUniqueIds)
{
    const QList<Cosmetic> &all = cosmetics();
    ASSERT_EQ(all.size(), 57);

    QSet<QString> ids;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Cosmetic &cosmetic = all[i];
        ids.insert(cosmetic.id);
        EXPECT_EQ(cosmetic.slot, i < 50 ? Slot::avatar : Slot::garment) << cosmetic.id.toStdString();
        EXPECT_FALSE(cosmetic.name.isEmpty());
        EXPECT_FALSE(cosmetic.description.isEmpty());
        // Pointer equality shows that the lookup returns the catalogue entry itself, not a copy.
        EXPECT_EQ(cosmeticById(cosmetic.id), &cosmetic);
    }
    // 57 distinct ids across 57 entries means that no id repeats.
    EXPECT_EQ(ids.size(), 57);
}

TEST(Cosmetics, AvatarIdsFollowTheirPictureFiles)
{
    const QList<Cosmetic> avatars = cosmeticsFor(Slot::avatar);
    ASSERT_EQ(avatars.size(), 50);
    EXPECT_EQ(avatars.first().id, u"avatar.paragraphen_profi"_s);
    EXPECT_EQ(avatars.last().id, u"avatar.die_zeit_laeuft"_s);

    for (qsizetype i = 0; i < avatars.size(); ++i) {
        const Cosmetic &avatar = avatars[i];
        ASSERT_TRUE(avatar.art.has_value()) << avatar.id.toStdString();
        // Files are numbered 01 to 50 in catalogue order.
        EXPECT_EQ(avatar.art->file.left(3), u"%1_"_s.arg(i + 1, 2, 10, QLatin1Char('0')));
        // The id is avatar. followed by the file name after its three-character prefix, so the
        // first entry's file must be 01_paragraphen_profi.
        EXPECT_EQ(avatar.id, u"avatar."_s + avatar.art->file.mid(3));
        EXPECT_EQ(avatar.art->asset(), u"assets/avatars/"_s + avatar.art->file + u".png"_s);
        EXPECT_TRUE(isOffered(avatar));
    }
}

TEST(Cosmetics, EntriesCarryTheirExactTexts)
{
    const struct {
        QString id;
        QString name;
        QString description;
        double anchorX;
        double neckY;
    } samples[] = {
        {u"avatar.paragraphen_profi"_s, u"Paragrafen-Profi"_s, u"Roter Hoodie, Gesetzbuch voller Haftnotizen"_s, 605, 248},
        {u"avatar.kaffee_vor_klausur"_s, u"Kaffee vor Klausur"_s,
         u"Strickjacke, Kaffee zum Mitnehmen, Bleistift im Dutt"_s, 590, 292},
        {u"avatar.welcher_hoersaal"_s, u"Welcher Hörsaal?"_s, u"Stadtplan in der Hand, Kodex in der Tasche"_s, 600, 245},
        {u"avatar.plaedoyer_probe"_s, u"Plädoyer-Probe"_s, u"Schwarzer Talar, Diktiergerät, erhobener Zeigefinger"_s,
         620, 253},
        {u"avatar.sessel_mitgebracht"_s, u"Sessel mitgebracht"_s,
         u"Klappsessel, Rucksack und Kodex: Der Hörsaal ist voll"_s, 610, 252},
        {u"avatar.die_zeit_laeuft"_s, u"Die Zeit läuft"_s, u"Sanduhr, Kappe und Strickjacke"_s, 600, 252},
    };
    for (const auto &sample : samples) {
        const Cosmetic *cosmetic = cosmeticById(sample.id);
        ASSERT_NE(cosmetic, nullptr) << sample.id.toStdString();
        EXPECT_EQ(cosmetic->name, sample.name);
        EXPECT_EQ(cosmetic->description, sample.description);
        // Exact equality on doubles holds here because every expected value is a whole number.
        EXPECT_EQ(cosmetic->art->anchorX, sample.anchorX);
        EXPECT_EQ(cosmetic->art->neckY, sample.neckY);
    }
    // The everyday garment has no art, so only its texts are checked.
    const Cosmetic *none = cosmeticById(u"garment.none");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->name, u"Alltagskleidung"_s);
    EXPECT_EQ(none->description, u"So, wie dein Avatar zur Uni geht"_s);
}

TEST(Cosmetics, ExactlyFourAvatarsAndTheEverydayGarmentAreFree)
{
    QStringList free;
    for (const Cosmetic &cosmetic : cosmetics()) {
        if (cosmetic.isFree())
            free.append(cosmetic.id);
    }
    // Compared as a list, so the free ids must also appear in catalogue order.
    EXPECT_EQ(free, (QStringList{u"avatar.paragraphen_profi"_s, u"avatar.kaffee_vor_klausur"_s,
                                 u"avatar.digitaler_durchblick"_s, u"avatar.mit_dem_rad_zur_pruefung"_s,
                                 u"garment.none"_s}));
}

TEST(Cosmetics, GarmentsHaveNoArtAndAreNeverOffered)
{
    const QList<Cosmetic> garments = cosmeticsFor(Slot::garment);
    ASSERT_EQ(garments.size(), 7);
    EXPECT_EQ(garments.first().id, u"garment.none"_s);
    EXPECT_EQ(garments.last().id, u"garment.suit.beige"_s);
    for (const Cosmetic &garment : garments) {
        EXPECT_FALSE(garment.art.has_value()) << garment.id.toStdString();
        // No garment is offered, even garment.none, which is free.
        EXPECT_FALSE(isOffered(garment));
    }
}

TEST(Cosmetics, EverySlotDefaultIsAFreeCosmeticOfThatSlot)
{
    for (const Slot slot : allSlots) {
        // Each default is free and belongs to its own slot, so by the ownership rule below it is
        // always owned and can be worn without a purchase.
        const Cosmetic *fallback = cosmeticById(defaultCosmeticId(slot));
        ASSERT_NE(fallback, nullptr) << slotName(slot).toStdString();
        EXPECT_EQ(fallback->slot, slot);
        EXPECT_TRUE(fallback->isFree());
    }
}

TEST(Cosmetics, UnknownIdsFindNothing)
{
    // Lookup is exact and case-sensitive: an empty id, a bare prefix and an upper-cased id all
    // find nothing.
    EXPECT_EQ(cosmeticById(u""), nullptr);
    EXPECT_EQ(cosmeticById(u"avatar."), nullptr);
    EXPECT_EQ(cosmeticById(u"AVATAR.PARAGRAPHEN_PROFI"), nullptr);
}

TEST(Cosmetics, SlotNamesRoundTripAndUnknownNamesAreNone)
{
    for (const Slot slot : allSlots)
        EXPECT_EQ(slotFromName(slotName(slot)), slot);
    EXPECT_EQ(slotName(Slot::avatar), u"avatar"_s);
    EXPECT_EQ(slotName(Slot::garment), u"garment"_s);
    // Slot names are lower case and matched case-sensitively; an unknown name gives no slot rather
    // than a default.
    EXPECT_EQ(slotFromName(u"hat"), std::nullopt);
    EXPECT_EQ(slotFromName(u"Avatar"), std::nullopt);
}

TEST(Cosmetics, ShippedEconomyPricesExactlyTheCoinAvatars)
{
    QFile file(test::sourceDir() + u"/assets/config/economy.json"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const EconomyConfig config = EconomyConfig::parse(file.readAll());

    for (const Cosmetic &avatar : cosmeticsFor(Slot::avatar)) {
        const std::optional<int> price = config.priceOf(avatar.id);
        if (avatar.isFree())
            EXPECT_FALSE(price.has_value()) << avatar.id.toStdString() << " is free";
        else
            EXPECT_TRUE(price.has_value() && *price > 0) << avatar.id.toStdString() << " has no price";
    }
    // A price for anything else would make a free or unoffered item buyable.
    for (const ItemPrice &item : config.prices) {
        const Cosmetic *cosmetic = cosmeticById(item.id);
        ASSERT_NE(cosmetic, nullptr) << item.id.toStdString();
        EXPECT_EQ(cosmetic->availability, Availability::coins) << item.id.toStdString();
        EXPECT_TRUE(isOffered(*cosmetic)) << item.id.toStdString();
    }
}

TEST(Cosmetics, ShippedEconomyLetsANewLearnerBuyAnAvatarWithinAWeek)
{
    QFile file(test::sourceDir() + u"/assets/config/economy.json"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const EconomyConfig config = EconomyConfig::parse(file.readAll());

    // A cautious learner: 30 answers a day, half of them first-time correct,
    // plus the daily round; no reviews, Akten or achievements counted.
    const RewardConfig &r = config.rewards;
    // Counts 15 first-correct answers, or the daily cap if it is lower. With the values of the
    // economy test document (firstCorrect 3, cap 30, dailyRound 15, startCoins 50), perDay is 15 ×
    // 3 + 15 = 60, so the cheapest price would have to lie between 110 exclusive and 470
    // inclusive.
    const int perDay = std::min(15, r.firstCorrectDailyCap) * r.firstCorrect + r.dailyRound;
    // Starting at the largest int lets any price lower it; with no prices it stays there and the
    // first check fails.
    int cheapest = std::numeric_limits<int>::max();
    for (const ItemPrice &item : config.prices)
        cheapest = std::min(cheapest, item.price);
    EXPECT_LE(cheapest, r.startCoins + 7 * perDay);
    // ... but not on the first day, so the first purchase feels earned.
    EXPECT_GT(cheapest, r.startCoins + perDay);
}

TEST(Ownership, FreeCosmeticsAreAlwaysOwnedOthersOnlyFromTheInventory)
{
    const QSet<QString> owned = ownedItemIds({u"avatar.richter_in_spe"_s});
    EXPECT_TRUE(owned.contains(u"avatar.paragraphen_profi"_s));
    EXPECT_TRUE(owned.contains(u"garment.none"_s));
    EXPECT_TRUE(owned.contains(u"avatar.richter_in_spe"_s));
    // Four free avatars, plus garment.none, plus the one inventory item make 6.
    EXPECT_EQ(owned.size(), 6);

    EXPECT_TRUE(isOwned({}, *cosmeticById(u"avatar.mit_dem_rad_zur_pruefung")));
    // A paid avatar counts as owned only when its id is in the inventory.
    EXPECT_FALSE(isOwned({}, *cosmeticById(u"avatar.richter_in_spe")));
    EXPECT_TRUE(isOwned(owned, *cosmeticById(u"avatar.richter_in_spe")));
}

} // namespace
} // namespace lumora
