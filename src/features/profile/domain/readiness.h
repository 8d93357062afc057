#pragma once

#include "core/time/instant.h"
#include "features/progress/domain/progress_lookup.h"

#include <QList>
#include <QString>

namespace lumora {

class Catalog;

/// How far the learner is with a set of questions: secure ("gefestigt"),
/// working ("in der Lernkartei") and the rest open.
struct Readiness {
    enum class State { open, working, secure };

    int total = 0;
    int secure = 0;
    int working = 0;

    int open() const { return total - secure - working; }
    bool started() const { return secure + working > 0; }

    /// Never answered is open. An answered question is secure only once it
    /// stands in box 4 or above, not due, not unsure, its last answer correct.
    static State stateOf(const QuestionProgress *progress, Instant now);
    void add(State state);

    friend bool operator==(const Readiness &, const Readiness &) = default;
};

struct SectionReadiness {
    QString label;
    Readiness readiness;
};

/// One subject's readiness; the chosen one also per section, when it has more than one.
struct SubjectReadiness {
    QString areaId;
    QString label;
    bool chosen = false;
    Readiness readiness;
    QList<SectionReadiness> sections;
};

/// Every subject of the catalog over its playable questions, the chosen one
/// first, then the others in catalog order; one pass over the questions.
QList<SubjectReadiness> examReadiness(const Catalog &catalog, const QString &chosenAreaId,
                                      const ProgressLookup &progress, Instant now);

namespace readiness_texts {

QString chosenTag();
/// "{secure} gefestigt, {working} in der Lernkartei, {open} offen von {total} Fragen".
QString barSpoken(const Readiness &r);
QString secureLegend(const Readiness &r);
QString workingLegend(const Readiness &r);
QString openLegend(const Readiness &r);
/// "{secure} / {total} gefestigt".
QString sectionValue(const Readiness &r);
/// "{total} Fragen · nicht begonnen" or "{total} Fragen · {secure} gefestigt".
QString otherLine(const Readiness &r);
QString chooseLabel();
QString chooseSpoken(const QString &areaLabel);

} // namespace readiness_texts

} // namespace lumora
