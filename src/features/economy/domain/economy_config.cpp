/*
 * Parses the economy asset into an EconomyConfig and looks up prices in it. Syntax errors become
 * an AssetFormatError carrying the failing byte. Every field is then read through JsonFields,
 * which throws on the first missing or mistyped one, so parse returns a config only when it is
 * whole.
 */
#include "features/economy/domain/economy_config.h"

#include "features/economy/domain/asset_format_error.h"
#include "features/economy/domain/json_fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

std::optional<int> EconomyConfig::priceOf(const QString &cosmeticId) const
{
    // Linear search of the list; parse keeps ids unique, so the first match is the only one.
    const auto it = std::find_if(prices.cbegin(), prices.cend(),
                                 [&](const ItemPrice &item) { return item.id == cosmeticId; });
    if (it == prices.cend())
        return std::nullopt;
    return it->price;
}

EconomyConfig EconomyConfig::parse(const QByteArray &text)
{
    const QString asset = QString::fromLatin1(assetPath);
    nlohmann::json document;
    try {
        // The reader rejects invalid UTF-8 inside strings as well as bad syntax.
        document = nlohmann::json::parse(text.cbegin(), text.cend());
    } catch (const nlohmann::json::parse_error &error) {
        // error.byte points whoever edits the asset to the failing position in the text.
        throw AssetFormatError(asset, u"kein gültiges JSON (Fehler bei Byte "_s
                                          + QString::number(error.byte) + u")"_s);
    }

    const JsonFields root(document, asset);
    EconomyConfig config;
    config.economyVersion = root.string("economyVersion");
    // object() throws unless "rewards" is an object; the raw JSON then goes on to
    // RewardConfig::fromJson.
    config.rewards = RewardConfig::fromJson(root.object("rewards").json());

    const std::size_t count = root.array("items").size();
    for (std::size_t i = 0; i < count; ++i) {
        // element re-checks the array on every pass and throws unless the item is an object; its
        // errors name paths such as items[2].price.
        const JsonFields item = root.element("items", i);
        ItemPrice entry{item.string("id"), item.nonNegativeInt("price")};
        // A repeated id takes the later price but keeps its first position.
        const auto it = std::find_if(config.prices.begin(), config.prices.end(),
                                     [&](const ItemPrice &known) { return known.id == entry.id; });
        if (it != config.prices.end())
            it->price = entry.price;
        else
            config.prices.append(std::move(entry));
    }
    return config;
}

} // namespace lumora
