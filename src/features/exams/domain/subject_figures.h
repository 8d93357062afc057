#pragma once

#include "core/time/instant.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lumora {

class Catalog;
class ProgressMap;

/// One subject (an area of the catalog) with the learning figures every
/// subject view shows the same way.
struct SubjectFigures {
    QString areaId;
    QString label;
    /// Section labels in catalog order; one entry when the area is not divided.
    QStringList sectionLabels;
    int packageCount = 0;
    int playable = 0;
    int mastered = 0;
    bool chosen = false;

    friend bool operator==(const SubjectFigures &, const SubjectFigures &) = default;
};

/// The figures of every area in catalog order. `chosenAreaId` is the stored
/// choice; one that names no area marks nothing.
QList<SubjectFigures> subjectFigures(const Catalog &catalog, const ProgressMap &progress, Instant now,
                                     const QString &chosenAreaId);

/// The fixed texts and the texts built from a subject's figures.
namespace subject_texts {

/// "Fach wählen" while no subject is chosen, else "Fach wechseln".
QString pickerTitle(bool anyChosen);
QString pickerHint();
QString browseAll();
QString introHeading();
QString introSentence();
QString selectedTag();

/// "{mastered} von {playable} gefestigt".
QString progressLine(const SubjectFigures &subject);
/// The picker tile as one button: "{label}, {line}" and ", gewählt" when chosen.
QString tileAccessibleLabel(const SubjectFigures &subject);
/// The section labels joined by " · " for two or more sections, else the package count.
QString subtitle(const SubjectFigures &subject);
/// "1 Fragenpaket" / "3 Fragenpakete".
QString packageCountText(int count);
/// "Paket" for one, else "Pakete".
QString packageFactLabel(int count);
/// The fact box as one node: the package count, then "{playable} Fragen, {mastered} gefestigt".
QString factBoxLabel(const SubjectFigures &subject);
/// "Fach {label}. Fach wechseln".
QString switchAccessibleLabel(const QString &label);
/// "Fach {label}".
QString subjectLineAccessibleLabel(const QString &label);
/// "{label} wählen".
QString chooseAccessibleLabel(const QString &label);
/// "Fragenpakete von {label} ansehen".
QString pictureAccessibleLabel(const QString &label);

} // namespace subject_texts

} // namespace lumora
