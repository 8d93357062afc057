#pragma once

#include "core/design/theme/color_scheme.h"
#include "core/design/theme/feedback_colors.h"
#include "core/design/theme/text_style.h"
#include "core/design/theme/type_scale.h"
#include "features/quiz/domain/question_progress.h"

#include <QColor>
#include <QMetaType>
#include <QString>

#include <optional>

// The texts and small decisions of the shared design components, built here
// so that a test can read what a screen reader hears without a window.
namespace lumora {

/// A text style with its colour, the form the caption styles take.
struct TextLook {
    Q_GADGET
    Q_PROPERTY(lumora::TextStyle style MEMBER style)
    Q_PROPERTY(QColor color MEMBER color)
public:
    TextStyle style;
    QColor color;
};

/// What the balance chip shows and says, ready as text: the amounts are
/// qint64 and a JS number would round those above 2^53, so they never reach
/// QML as numbers.
struct CoinBalanceFigures {
    Q_GADGET
    Q_PROPERTY(QString balance MEMBER balance)
    Q_PROPERTY(QString pending MEMBER pending)
    Q_PROPERTY(QString pendingTooltip MEMBER pendingTooltip)
    Q_PROPERTY(bool hasPending MEMBER hasPending)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString tapLabel MEMBER tapLabel)
public:
    /// The confirmed balance as plain digits.
    QString balance;
    /// "+5".
    QString pending;
    QString pendingTooltip;
    /// Whether the full form shows the "+" group (a positive pending amount).
    bool hasPending = false;
    /// The chip's label without a tap action, and with one.
    QString label;
    QString tapLabel;

    friend bool operator==(const CoinBalanceFigures &, const CoinBalanceFigures &) = default;
};

/// The icon and colours an outcome badge shows.
struct OutcomeLook {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(QColor background MEMBER background)
public:
    QString icon;
    QColor foreground;
    QColor background;
};

/// labelMedium at weight 700 with letter spacing 1.6 in onSurfaceVariant
/// (onSurface when the scheme has none): section labels and small captions.
TextLook sectionLabelStyle(const TypeScale &text, const ColorScheme &colors);
/// The section label style in the primary colour: kicker lines above headings.
TextLook kickerStyle(const TypeScale &text, const ColorScheme &colors);

/// "+12 RovirezadoDorid", what a coin pill shows.
QString coinPillText(int amount);
/// What a coin pill says: its text, ", " and the note.
QString coinPillLabel(int amount, const QString &note);

/// Whether the balance chip shows the "+" group of coins still waiting for
/// the server: only for a positive amount, and never in the compact form.
bool coinBalanceShowsPending(qint64 pending, bool compact);
/// "+5", the visible pending amount.
QString coinBalancePendingText(qint64 pending);
/// "5 Coins werden noch vom Server bestätigt", the tooltip of that group.
QString coinBalancePendingTooltip(qint64 pending);
/// The one label of the balance chip: the balance, the pending coins when
/// there are any (also in the compact form, which only hides them), and the
/// way to the shop when the chip has a tap action.
QString coinBalanceLabel(qint64 balance, qint64 pending, bool tappable);
/// Everything the balance chip shows for these amounts, in both of its
/// forms and with and without a tap action.
CoinBalanceFigures coinBalanceFigures(qint64 balance, qint64 pending);
/// `coinBalanceShowsPending` and `coinBalanceLabel` for the chip that has
/// only its figures.
bool coinBalanceShowsPending(const CoinBalanceFigures &figures, bool compact);
QString coinBalanceLabel(const CoinBalanceFigures &figures, bool tappable);

/// The badge's label: the caller's when given (even an empty one counts as
/// not given), else the outcome's own.
QString outcomeBadgeLabel(Outcome outcome, const std::optional<QString> &label);
OutcomeLook outcomeLook(Outcome outcome, const ColorScheme &colors, const FeedbackColors &feedback);

/// The capitals a rule label or section header shows.
QString shownCapitals(const QString &text);
/// "Stempel: Geprüft": the rubber stamp's label, as the caller wrote it.
QString rubberStampLabel(const QString &label);

/// A label-value row stacks its label above its value once the text scale
/// (the scaled size of a 1-pixel font) is above 1.3.
bool labelValueRowStacks(qreal textScale);
/// The one node a label-value row speaks: "Richtig: 7 / 10".
QString labelValueRowLabel(const QString &label, const QString &value);

/// "LUMORA", the product name the masthead shows, and "Lumora", what it says.
QString mastheadName();
QString mastheadLabel();

} // namespace lumora

Q_DECLARE_METATYPE(lumora::TextLook)
Q_DECLARE_METATYPE(lumora::OutcomeLook)
Q_DECLARE_METATYPE(lumora::CoinBalanceFigures)
