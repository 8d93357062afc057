#pragma once

#include "features/economy/domain/reward_config.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace lumora {

/// The coin price of one cosmetic, as listed in the economy asset.
struct ItemPrice {
    QString id;
    int price = 0;

    friend bool operator==(const ItemPrice &, const ItemPrice &) = default;
};

/// The economy configuration shipped as "assets/config/economy.json": reward
/// amounts and caps, the coin price of every cosmetic that can be bought and a
/// version label. Parsed once at start-up and never changed.
struct EconomyConfig {
    /// Where the boot finds the asset; also the name its errors carry.
    static constexpr const char *assetPath = "assets/config/economy.json";

    QString economyVersion;
    RewardConfig rewards;
    /// In the order of the asset's "items"; each id at most once.
    QList<ItemPrice> prices;

    /// The coin price of a cosmetic; none means it cannot be bought with coins.
    std::optional<int> priceOf(const QString &cosmeticId) const;

    /// Parses the asset's UTF-8 text, all or nothing. Throws `AssetFormatError`
    /// for text that is not JSON and for any missing, mistyped or negative field.
    static EconomyConfig parse(const QByteArray &text);

    friend bool operator==(const EconomyConfig &, const EconomyConfig &) = default;
};

} // namespace lumora
