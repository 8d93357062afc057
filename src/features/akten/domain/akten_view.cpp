/*
 * Builds the German texts and view structs of the Akten screens from AkteOverview values. card
 * describes one Akte tile; overview splits cards into section and case-file lists; detail builds
 * one Akte's stage tiles and final round; stageConfig turns a stage number into a quiz setup.
 * Stage number 0 stands for the final round throughout. gridColumns and cardWidth size the card
 * grid from the available width.
 */
#include "akten_view.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora::akten_view {

QString overviewTitle() { return u"Aktenlauf"_s; }

QString intro() {
    return u"Jeder Akt ist eine thematische Lernreise aus mehreren kurzen Etappen. Für jede Etappe mit mindestens "
           u"60 % richtigen Antworten gibt es einen Stempel. Sind alle Etappen gestempelt, wartet die Abschlussrunde."_s;
}

QString sectionHeading() { return u"Themenakten"_s; }
QString caseFileHeading() { return u"Fallakten"_s; }
QString caseFileNote() { return u"Vollständige Sachverhalte aus dem Fragenbestand"_s; }
QString completedStamp() { return u"ABGESCHL."_s; }
QString doneStamp() { return u"ERLEDIGT"_s; }
QString notFoundTitle() { return u"Akt nicht gefunden"_s; }
QString notFoundText() { return u"Dieser Akt ist im aktuellen Fragenbestand nicht mehr enthalten."_s; }
QString caseTextHeading() { return u"Sachverhalt"_s; }
QString stagesHeading() { return u"Etappen"_s; }
QString lockedNote() { return u"Wird freigeschaltet, sobald alle Etappen gestempelt sind."_s; }

namespace {

QString stampsOf(const AkteOverview &o) {
    // Gives, for example, "2 von 5", where the final round is included in both counts.
    return QString::number(o.stamps()) + u" von "_s + QString::number(o.stageCount());
}

// Singular only for exactly 1, so 0 gives "0 Fragen".
QString questionCount(qsizetype n) { return QString::number(n) + (n == 1 ? u" Frage"_s : u" Fragen"_s); }

StageTileView tile(const AkteStage &stage, const AkteOverview &o, bool finalRound, bool next, bool locked) {
    StageTileView t;
    t.number = stage.number;
    t.finalRound = finalRound;
    t.heading = finalRound ? u"Abschlussrunde"_s : u"Etappe "_s + QString::number(stage.number);
    t.line = stage.title + u" · "_s + questionCount(stage.questionIds.size());
    // The best result is shown whenever a row exists, even for an unstamped stage.
    if (const auto row = o.progress.constFind(stage.number); row != o.progress.cend())
        t.best = QString::number(row->bestCorrect) + u" von "_s + QString::number(row->bestTotal) +
                 u" richtig (bestes Ergebnis)"_s;
    t.stamped = o.isStamped(stage.number);
    t.next = next;
    t.locked = locked;
    // A locked tile has no button; the next stage gets a filled "Starten"; every other tile is
    // outlined and reads "Wiederholen" once stamped.
    if (locked) {
        t.button = StageTileView::Button::none;
    } else if (next) {
        t.button = StageTileView::Button::filled;
        t.buttonText = u"Starten"_s;
    } else {
        t.button = StageTileView::Button::outlined;
        t.buttonText = t.stamped ? u"Wiederholen"_s : u"Starten"_s;
    }
    return t;
}

} // namespace

AkteCardView card(const AkteOverview &o) {
    AkteCardView c;
    c.akteId = o.akte.id;
    c.title = o.akte.title;
    c.subtitle = o.akte.subtitle;
    const int stamps = o.stamps();
    // The first `stamps` dots are filled whichever stages earned them: 2 stamps of 5 give true,
    // true, false, false, false.
    for (int i = 0; i < o.stageCount(); ++i)
        c.dots << (i < stamps);
    c.stampsLine = stampsOf(o);
    c.anyStamped = stamps > 0;
    c.completed = o.completed();
    // For example "Titel, 2 von 5 Stempeln, abgeschlossen".
    c.spoken = o.akte.title + u", "_s + stampsOf(o) + u" Stempeln"_s + (c.completed ? u", abgeschlossen"_s : QString());
    return c;
}

AktenOverviewView overview(const QList<AkteOverview> &akten) {
    AktenOverviewView v;
    int completed = 0;
    for (const AkteOverview &o : akten) {
        completed += o.completed() ? 1 : 0;
        (o.akte.kind == AkteKind::caseFile ? v.caseFileCards : v.sectionCards) << card(o);
    }
    // The total counts both section and case-file Akten.
    v.collectionLine = u"Sammlung: "_s + QString::number(completed) + u" von "_s + QString::number(akten.size()) +
                       u" Akten abgeschlossen"_s;
    return v;
}

// The pointer points into `akten` and is valid only as long as that list is not changed.
const AkteOverview *find(const QList<AkteOverview> &akten, const QString &akteId) {
    for (const AkteOverview &o : akten)
        if (o.akte.id == akteId)
            return &o;
    return nullptr;
}

AkteDetailView detail(const QList<AkteOverview> &akten, const QString &akteId) {
    AkteDetailView v;
    const AkteOverview *o = find(akten, akteId);
    // An unknown id returns the default view with found false.
    if (!o)
        return v;
    v.found = true;
    v.title = o->akte.title;
    v.subtitle = o->akte.subtitle;
    v.stampsLine = stampsOf(*o) + u" Stempeln"_s;
    v.completed = o->completed();
    v.mood = v.completed ? AkteMood::happy : o->hasProgress() ? AkteMood::motivate : AkteMood::thinking;
    v.caseText = o->akte.caseText;
    // The first unstamped stage in list order is next; when every stage is stamped, next stays -1
    // and no stage tile is marked.
    int next = -1;
    for (const AkteStage &stage : o->akte.stages) {
        if (!o->isStamped(stage.number)) {
            next = stage.number;
            break;
        }
    }
    for (const AkteStage &stage : o->akte.stages)
        v.stages << tile(stage, *o, false, stage.number == next, false);
    if (o->akte.finalStage) {
        const bool stagesDone = o->stagesDone();
        // The final round is locked until every stage is stamped, and is marked next from then
        // until it is completed.
        v.finalRound = tile(*o->akte.finalStage, *o, true, stagesDone && !v.completed, !stagesDone);
    }
    return v;
}

std::optional<QuizConfig> stageConfig(const AkteDef &akte, int stageNumber) {
    const AkteStage *stage = nullptr;
    // Stage 0 selects the final round; the loop below skips 0, so a listed stage numbered 0 is
    // never matched.
    if (stageNumber == 0 && akte.finalStage)
        stage = &*akte.finalStage;
    for (const AkteStage &s : akte.stages)
        if (stageNumber != 0 && s.number == stageNumber)
            stage = &s;
    // An unknown number, or 0 without a final round, gives no config.
    if (!stage)
        return std::nullopt;
    const QString part = stage->number == 0 ? u"Abschlussrunde"_s : u"Etappe "_s + QString::number(stage->number);
    return QuizConfig({.mode = QuizMode::akte,
                       .questionCount = int(stage->questionIds.size()),
                       .questionIds = stage->questionIds,
                       .akteId = akte.id,
                       .akteStage = stage->number,
                       .onlyNew = false,
                       .title = akte.title + u" · "_s + part});
}

// Both bounds are strict: 800 gives 3 columns, 500 gives 2 and 420 gives 1.
int gridColumns(qreal width) { return width > 700 ? 3 : width > 420 ? 2 : 1; }

qreal cardWidth(qreal width) {
    const int columns = gridColumns(width);
    // Subtracts a 24-unit gap between columns: width 800 gives (800 − 48) / 3 ≈ 250.7.
    return (width - (columns - 1) * 24) / columns;
}

} // namespace lumora::akten_view
