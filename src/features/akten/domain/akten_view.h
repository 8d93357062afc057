#pragma once

#include "features/akten/domain/akte_overview.h"
#include "features/quiz/domain/quiz_config.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumora {

/// One card of the Akten overview.
struct AkteCardView {
    QString akteId;
    QString title;
    QString subtitle;
    /// One dot per stage, the final round included; the first `stamps` filled.
    QList<bool> dots;
    /// "{stamps} von {stage count}".
    QString stampsLine;
    /// The line in the primary colour once a stage is stamped.
    bool anyStamped = false;
    bool completed = false;
    /// The card as one button: title, stamps, and ", abgeschlossen".
    QString spoken;
};

/// The overview page: the collection line and the cards of both kinds.
struct AktenOverviewView {
    /// "Sammlung: {completed} von {all} Akten abgeschlossen".
    QString collectionLine;
    QList<AkteCardView> sectionCards;
    QList<AkteCardView> caseFileCards;
};

/// How the learner meets one stage tile.
struct StageTileView {
    enum class Button { none, filled, outlined };

    int number = 0;
    bool finalRound = false;
    /// "Etappe {n}" or "Abschlussrunde".
    QString heading;
    /// "{title} · {count} Fragen".
    QString line;
    /// "{best} von {total} richtig (bestes Ergebnis)" once played.
    std::optional<QString> best;
    bool stamped = false;
    bool next = false;
    bool locked = false;
    Button button = Button::outlined;
    /// "Starten" or "Wiederholen"; empty without a button.
    QString buttonText;
};

/// The avatar's mood beside the header.
enum class AkteMood { thinking, motivate, happy };

/// The detail page of one Akte; `found` false for an id that is not among
/// the chosen subject's Akten.
struct AkteDetailView {
    bool found = false;
    QString title;
    QString subtitle;
    /// "{stamps} von {stage count} Stempeln".
    QString stampsLine;
    bool completed = false;
    AkteMood mood = AkteMood::thinking;
    std::optional<QString> caseText;
    QList<StageTileView> stages;
    std::optional<StageTileView> finalRound;
};

namespace akten_view {

QString overviewTitle();
QString intro();
QString sectionHeading();
QString caseFileHeading();
QString caseFileNote();
QString completedStamp();
QString doneStamp();
QString notFoundTitle();
QString notFoundText();
QString caseTextHeading();
QString stagesHeading();
QString lockedNote();

AkteCardView card(const AkteOverview &overview);
AktenOverviewView overview(const QList<AkteOverview> &akten);
/// The overview whose Akte has this id; null when there is none.
const AkteOverview *find(const QList<AkteOverview> &akten, const QString &akteId);
AkteDetailView detail(const QList<AkteOverview> &akten, const QString &akteId);

/// The round of one stage (number 0: the final round): its questions in
/// order, the Akte and stage it stamps, and "{Akte} · Etappe {n}" or
/// "{Akte} · Abschlussrunde" as its title. None for a stage the Akte lacks.
std::optional<QuizConfig> stageConfig(const AkteDef &akte, int stageNumber);

/// Cards per row for the available width: 3 above 700, 2 above 420, else 1.
int gridColumns(qreal width);
/// The width of one card, with 24 between the cards of a row.
qreal cardWidth(qreal width);

} // namespace akten_view

} // namespace lumora
