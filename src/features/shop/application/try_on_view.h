#pragma once

#include "features/economy/domain/reward_config.h"
#include "features/shop/application/showcase.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

/// What the try-on's action bar offers for the avatar on view.
enum class TryOnAction {
    /// A disabled "Ausgerüstet".
    equipped,
    /// "Anziehen".
    putOn,
    /// The price row and "Für … § kaufen und anziehen".
    buy,
    /// The price row, two ways to earn coins and "Jetzt lernen".
    earn,
    /// Neither owned nor for coins: a disabled "Nicht erhältlich".
    unavailable,
};

/// A way to earn coins beside the price row.
struct TryOnEarnChip {
    QString label;
    /// "+15 §"
    QString amount;

    friend bool operator==(const TryOnEarnChip &, const TryOnEarnChip &) = default;
};

/// The action bar of the try-on for one avatar.
struct TryOnBar {
    TryOnAction action = TryOnAction::unavailable;
    QString button;
    /// "Guthaben … § − … §"; empty without a price row.
    QString priceLeft;
    /// "danach … § übrig" or "es fehlen … §".
    QString priceRight;
    bool short_ = false;
    QString priceSpoken;
    QList<TryOnEarnChip> chips;

    /// The first case that applies: equipped, owned, priced and affordable,
    /// priced and too dear, else not available. Money is the confirmed
    /// balance plus the pending claims.
    static TryOnBar build(bool equipped, bool owned, std::optional<qint64> price, qint64 money,
                          const RewardConfig &rewards);

    friend bool operator==(const TryOnBar &, const TryOnBar &) = default;
};

/// The try-on's fixed texts and small rules.
namespace TryOn {

/// The picker's ids: the page's own first, then this week's featured avatar
/// and shelf in shelf order; no id twice, at most four.
QStringList initialCandidates(const QString &id, const ShopShelf &shelf);

/// The picker's tile width at a width: a quarter after the gaps, 56 … 110.
qreal pickerTileWidth(qreal width);

/// The start page's greeting by the local hour: "Guten Morgen." (0–10),
/// "Servus." (11–17), "Guten Abend." (18–23).
QString greeting(int hour);

/// Under a picker tile: "gehört dir", or the price as plain digits and " §".
QString tileCaption(bool owned, std::optional<qint64> price);
/// name, ", ", and "gehört dir" or price + " Coins".
QString tileSpoken(const QString &name, bool owned, std::optional<qint64> price);

QString title();
QString closeTooltip();
QString startKicker();
QString pickerLabel();
QString welcomeLine(const QString &name);
QString previewSpoken(const QString &name);
QString notFoundTitle();
QString notFoundText();
/// name + " freigeschaltet und angezogen."
QString boughtMessage(const QString &name);
/// name + " ist jetzt dein Avatar."
QString putOnMessage(const QString &name);
QString insufficientMessage();

} // namespace TryOn

} // namespace lumora
