/*
 * Declares the tables for owned items and equipped cosmetics, in the same shape as the other table
 * headers. A row struct points to its table, and the table struct gives its name, its columns in
 * field order and its primary key. Neither table has an insert builder, so callers fill
 * Partial<Row> fields directly.
 */
#pragma once

#include "data/db/table.h"

namespace lumora::db {

struct InventoryItems;
struct OutfitSlots;

/// An item the backend lists as owned, or once listed (then revoked).
struct InventoryRow {
    using Table = InventoryItems;
    QString itemId;
    QString source;
    Instant acquiredAt;
    // False in a default-constructed row and given a "0" column default; revokedReason is a
    // separate optional column.
    bool revoked = false;
    std::optional<QString> revokedReason;
    friend bool operator==(const InventoryRow &, const InventoryRow &) = default;
};

struct InventoryItems {
    using Row = InventoryRow;
    static constexpr std::string_view name = "inventory_items";
    static constexpr std::string_view rowName = "InventoryRow";
    static constexpr std::string_view companionName = "InventoryItemsCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns =
        std::make_tuple(column("item_id", &Row::itemId), column("source", &Row::source),
                        column("acquired_at", &Row::acquiredAt), column("revoked", &Row::revoked, "0"),
                        column("revoked_reason", &Row::revokedReason));
    static constexpr std::array<std::string_view, 1> primaryKey{"item_id"};
};
using InventoryItemsCompanion = Partial<InventoryRow>;

/// The cosmetic equipped in one avatar slot.
struct OutfitRow {
    using Table = OutfitSlots;
    QString slot;
    QString itemId;
    friend bool operator==(const OutfitRow &, const OutfitRow &) = default;
};

struct OutfitSlots {
    using Row = OutfitRow;
    static constexpr std::string_view name = "outfit_slots";
    static constexpr std::string_view rowName = "OutfitRow";
    static constexpr std::string_view companionName = "OutfitSlotsCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns = std::make_tuple(column("slot", &Row::slot), column("item_id", &Row::itemId));
    // Keyed by slot, so each slot holds at most one item; item_id carries no uniqueness here, so
    // this schema lets one item appear in two slots.
    static constexpr std::array<std::string_view, 1> primaryKey{"slot"};
};
using OutfitSlotsCompanion = Partial<OutfitRow>;

} // namespace lumora::db
