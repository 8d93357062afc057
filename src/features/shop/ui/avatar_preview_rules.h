#pragma once

#include <QList>
#include <QString>

#include <optional>

// What the large avatar preview shows and which choices it offers, as plain
// values a test reads without a window.
namespace lumora {

/// What the learner chose on the preview; closing it is no choice.
enum class AvatarPreviewChoice { buy, coins, equip };

/// "buy", "coins", "equip": a choice as QML names it, and back.
QString choiceName(AvatarPreviewChoice choice);
std::optional<AvatarPreviewChoice> choiceFromName(const QString &name);

/// The first case of the preview's action bar that applies.
enum class PreviewActionKind { equipped, owned, noPrice, missing, affordable };

/// One row of figures above the preview's button.
struct PreviewRow {
    enum class Tone { plain, missing, after };
    QString label;
    QString value;
    Tone tone = Tone::plain;

    friend bool operator==(const PreviewRow &, const PreviewRow &) = default;
};

struct PreviewActionBar {
    PreviewActionKind kind = PreviewActionKind::equipped;
    QList<PreviewRow> rows;
    /// Below the rows; empty for none.
    QString note;
    QString buttonLabel;
    bool filled = false;
    bool enabled = false;
    /// What the button closes the page with; none for a disabled button.
    std::optional<AvatarPreviewChoice> choice;
};

/// The preview's action bar. `canBuy` is false when the session reaches no
/// server: the figures stay, the buy button is offered disabled.
PreviewActionBar previewActionBar(bool equipped, bool owned, std::optional<int> price, qint64 balance,
                                  qint64 pending, bool canBuy);

/// "DEIN AVATAR", "IN DEINER SAMMLUNG" or "IM SHOP".
QString previewKicker(bool equipped, bool owned);

/// The portrait's width for the body's width and height: the width less 48
/// within 160 … 340, then no wider than (height − 150) / 1.35 where that
/// still leaves more than 160.
qreal previewPortraitWidth(qreal availableWidth, qreal availableHeight);

struct AvatarPreviewTexts {
    /// "GROSSANSICHT" and what it says, "Großansicht".
    static QString title();
    static QString spokenTitle();
    static QString closeTooltip();
    /// "Großansicht: " and the name.
    static QString portraitLabel(const QString &name);
    /// "{name} freigeschaltet und ausgerüstet."
    static QString purchased(const QString &name);
    /// "{name} ist jetzt dein Avatar."
    static QString equipped(const QString &name);
    /// The refusal for want of coins, with where coins come from.
    static QString insufficientCoins();
    /// Below a buy button the session cannot carry out: the shop's own
    /// offline message.
    static QString purchaseNeedsServer();
    /// Shown in place of the page for an id that names no avatar.
    static QString notFound();
    /// "Der Avatar konnte nicht gespeichert werden: " and the cause: the
    /// outfit was not stored, so nothing is celebrated.
    static QString outfitNotStored(const QString &cause);
};

} // namespace lumora
