#pragma once

#include "features/shop/domain/cosmetic.h"
#include "features/shop/domain/outfit.h"

#include <QFont>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The rules of the character tab: which avatars each filter shows and how
// many, the grid's columns, the tiles' status texts, the avatar on view and
// the action bar, each a pure function a test reads without a window.
namespace lumora {

enum class CharacterFilter { all, mine, shop };
inline constexpr CharacterFilter kCharacterFilters[] = {CharacterFilter::all, CharacterFilter::mine,
                                                        CharacterFilter::shop};

/// "Alle", "Meine", "Im Shop".
QString characterFilterLabel(CharacterFilter filter);
/// The tab's text: label, " · " and the count.
QString characterFilterTabText(CharacterFilter filter, int count);
/// Shown when a filter leaves nothing.
QString characterEmptyText(CharacterFilter filter);

/// The avatars of the catalogue the tab offers, in catalogue order.
QList<Cosmetic> offeredAvatars();
struct CharacterCounts {
    int all = 0;
    int mine = 0;
    int shop = 0;
    int of(CharacterFilter filter) const;
};
CharacterCounts characterCounts(const QSet<QString> &owned);
/// The avatars a filter shows, in catalogue order.
QList<Cosmetic> shownAvatars(CharacterFilter filter, const QSet<QString> &owned);

/// Columns for the grid's width: width / 112, rounded down, within 3 … 6.
int characterGridColumns(qreal width);
/// Tiles fill the width with 12 between them.
qreal characterTileWidth(qreal width, int columns);

/// The avatar on view: the picked one when it is an avatar of the
/// catalogue, else the one the outfit wears.
const Cosmetic &selectedAvatar(const std::optional<QString> &pickedId, const Outfit &outfit);
/// "DEIN AVATAR", "IN DEINER SAMMLUNG" or "VORSCHAU · IM SHOP".
QString characterHeaderLabel(bool equipped, bool owned);
/// name + " groß ansehen", the portrait's button label.
QString characterHeaderPortraitLabel(const QString &name);
QString characterViewLargeLabel();

/// A tile's status line and how it is set.
struct TileStatus {
    enum class Kind { equipped, owned, locked, price };
    Kind kind = Kind::locked;
    QString text;
    /// The status as the tile's label reads it ("60 Coins" for "60 §").
    QString spoken;
};
TileStatus tileStatus(bool equipped, bool owned, std::optional<int> price);
/// name + ", " + the spoken status.
QString tileLabel(const QString &name, const TileStatus &status);

/// What the action bar's button does.
enum class CharacterAction { none, equip, preview, shop };
struct CharacterActionBar {
    QString title;
    QString detail;
    QString buttonLabel;
    bool filled = false;
    bool enabled = false;
    CharacterAction action = CharacterAction::none;
};
/// The first case that applies: equipped, owned, priced and affordable,
/// priced and missing, no price. `busy` while a preview opened here is on.
CharacterActionBar characterActionBar(const Cosmetic &avatar, bool equipped, bool owned, std::optional<int> price,
                                      qint64 money, bool busy);

/// The longest piece of a name split at white space and hyphens; the first
/// of equal length wins.
QString longestNamePiece(const QString &name);
/// The font size (before the text scale) at which a name fits its tile:
/// the style's size, shrunk when its longest piece, laid out in the style's
/// `font` at `pixelSize` (its size at the current text scale), is wider than
/// the available width less 6; rounded down to one decimal, never below 11.
qreal fittedNameSize(const QString &name, qreal availableWidth, const QFont &font, qreal pixelSize,
                     qreal styleSize);
/// The least height of the name box: two lines at the style's own size.
qreal fittedNameMinHeight(qreal styleSize, qreal lineHeight, qreal textScale);

} // namespace lumora
