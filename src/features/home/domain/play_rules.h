#pragma once

#include "features/akten/domain/akte_overview.h"
#include "features/progress/domain/home_stats.h"
#include "features/quiz/data/stored_session.h"
#include "features/quiz/domain/quiz_config.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace lumora {

class Catalog;
class ProgressMap;

/// The play tab's next-step block, or the all-done box when `allDone`.
struct PlayNextUp {
    enum class Action { resume, review, daily, mistakes, none };

    Action action = Action::none;
    QString kicker;
    QString title;
    QString text;
    std::optional<QString> textSpokenLabel;
    QString button;
    std::optional<QString> buttonSpokenLabel;
    /// Beside the button; may hold a line break ("20 pro\nRunde").
    QString note;
    QString sessionId;
    bool allDone = false;
    /// The all-done box's line ("Noch 3 Fragen bis zum Tagesziel · 4 Tage in Serie").
    QString allDoneLine;

    /// The note as read aloud: its line break as a blank.
    QString noteSpokenLabel() const;

    static PlayNextUp of(const HomeStats &stats, const std::optional<StoredSession> &active, qint64 dailyRoundReward);
};

/// The mistakes round the next-step block starts: fifteen questions.
QuizConfig playMistakesConfig();
/// The duel whose record the "Zeitduell" tile shows: all sections of the subject, 10 questions, 90 s.
QuizConfig playDuelRecordConfig(const QString &areaId);

/// A small label in a tile's corner.
struct PlayBadge {
    enum class Style { coin, done, primary, muted, outline };

    QString text;
    std::optional<QString> spokenLabel;
    Style style = Style::primary;
    bool checkIcon = false;
};

struct PlayTile {
    enum class Tone { normal, muted, accent };
    enum class Target { daily, review, training, mistakes, exam, duel };

    Target target = Target::daily;
    QString icon;
    QString title;
    /// The two-column grid's title, where it has one ("Prüfungs-\nsimulation").
    QString shortTitle;
    QString subtitle;
    std::optional<PlayBadge> badge;
    Tone tone = Tone::normal;

    /// Title (never the short one), subtitle and the badge's spoken text.
    QString spokenLabel() const;
};

struct PlayTileInput {
    HomeStats stats;
    qint64 dailyRoundReward = 0;
    /// The earliest future due date of the subject's questions, local.
    std::optional<QDate> nextDue;
    /// The stored best of the standard duel: correct and total.
    std::optional<std::pair<int, int>> duelRecord;
};

/// The earliest due time strictly after `now` among the catalog's playable
/// questions (the first in catalog order on a tie), as a date in `zone`.
std::optional<QDate> playNextDueDate(const Catalog &examCatalog, const ProgressMap &progress, Instant now,
                                     const QTimeZone &zone);

/// "Heute": Tagesrunde and Lernkartei.
QList<PlayTile> playTodayTiles(const PlayTileInput &input);
/// "Üben": training, mistakes, exam, duel.
QList<PlayTile> playPracticeTiles(const PlayTileInput &input);

/// The tile grid has two columns from 310 px at a text scale up to 1.3.
bool playTilesInGrid(qreal availableWidth, qreal textScale);

/// The Akten row of the play tab; `visible` is false for an empty list.
struct PlayAktenSection {
    bool visible = false;
    QString title;
    /// One entry per stage of the Akte shown, stamped first; empty above 8 stages.
    QList<bool> squares;
    QString figures;
    QString spokenLabel;
};
PlayAktenSection playAktenSection(const QList<AkteOverview> &akten);

} // namespace lumora
