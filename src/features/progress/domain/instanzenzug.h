#pragma once

#include "core/time/instant.h"

#include <QList>
#include <QString>

#include <array>

namespace lumora {

class Catalog;
class ProgressMap;

/// The four Austrian court instances the learner climbs through, in order.
enum class Instanz { bezirksgericht, landesgericht, oberlandesgericht, obersterGerichtshof };

QString instanzLabel(Instanz instanz);
/// The label as it reads after "bis zum" ("Obersten Gerichtshof").
QString instanzLabelAfterBisZum(Instanz instanz);
/// "I" to "IV" by position.
QString instanzNumeral(Instanz instanz);

enum class InstanzStatus { done, current, locked };

/// One instance's span of the subject's playable questions and how far the
/// mastered count has filled it. Spans are divided into stages of ten.
struct InstanzLevel {
    Instanz instanz = Instanz::bezirksgericht;
    int start = 0;
    int end = 0;
    InstanzStatus status = InstanzStatus::locked;
    int progress = 0;

    int span() const { return end - start; }
    int stageCount() const;
    int stageIndex() const;
    int toNextStage() const;
    int stageLength(int stage) const;

    friend bool operator==(const InstanzLevel &, const InstanzLevel &) = default;
};

/// Mastery of the chosen subject as a climb through the instances. It only
/// counts; no question belongs to a particular instance.
struct Instanzenzug {
    std::array<InstanzLevel, 4> levels;
    int mastered = 0;
    int total = 0;

    static Instanzenzug compute(int mastered, int total);

    /// The first level in progress, else the last.
    const InstanzLevel &current() const;
    /// "Etappe 2 von 3".
    QString stageLabel() const;
    /// "noch 8 Fragen bis Etappe 3", "alle 100 Fragen gefestigt", …
    QString nextGoal() const;
};

/// The filled share (0 to 1) of each stage bar of a level: one bar per
/// stage, or one continuous bar for the whole span above 12 stages. A stage
/// of no questions is full on a done level and empty otherwise.
QList<qreal> stageSegmentFills(const InstanzLevel &level);

/// The climb for a catalog: its playable questions and how many of them are
/// mastered at `now`.
Instanzenzug computeInstanzenzug(const Catalog &catalog, const ProgressMap &progress, Instant now);

} // namespace lumora
