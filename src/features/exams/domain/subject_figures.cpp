/*
 * Gathers, for each catalog area, the counts every subject view shows, and builds the German texts
 * around them. subjectFigures first tallies playable and mastered questions per area id in one
 * pass over the playable questions. It then walks the areas in catalog order, adding the label,
 * section labels, package count and chosen flag. The functions in subject_texts only format those
 * figures.
 */
#include "subject_figures.h"

#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/question.h"
#include "features/progress/data/progress_map.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QList<SubjectFigures> subjectFigures(const Catalog &catalog, const ProgressMap &progress, Instant now,
                                     const QString &chosenAreaId) {
    struct Counts {
        int playable = 0;
        int mastered = 0;
    };
    QHash<QString, Counts> counts;
    for (const Question *question : catalog.playable()) {
        Counts &c = counts[question->areaId];
        ++c.playable;
        const QuestionProgress *p = progress.find(question->id);
        // Mastery is judged at now, so the same progress can count differently at another instant.
        // A question without progress never counts as mastered.
        if (p && p->status(now) == LearningStatus::mastered)
            ++c.mastered;
    }

    QList<SubjectFigures> out;
    out.reserve(catalog.areas().size());
    for (const Area &area : catalog.areas()) {
        SubjectFigures f;
        f.areaId = area.id;
        f.label = area.label;
        for (const Section &section : area.sections)
            f.sectionLabels << section.label;
        f.packageCount = static_cast<int>(catalog.packagesOf(area.id).size());
        // An area with no playable questions has no entry, so value() returns zeroed Counts for
        // it.
        const Counts c = counts.value(area.id);
        f.playable = c.playable;
        f.mastered = c.mastered;
        // An empty chosenAreaId marks no area, not even one whose id is empty.
        f.chosen = !chosenAreaId.isEmpty() && area.id == chosenAreaId;
        out << f;
    }
    return out;
}

namespace subject_texts {

QString pickerTitle(bool anyChosen) { return anyChosen ? u"Fach wechseln"_s : u"Fach wählen"_s; }

QString pickerHint() {
    return u"Runden, Lernkartei, Katalog und Statistik richten sich nach dem Fach. "
           u"Dein Lernstand bleibt bei jedem Wechsel erhalten."_s;
}

QString browseAll() { return u"Alle Fragenpakete ansehen"_s; }
QString introHeading() { return u"Wofür lernst du?"_s; }

QString introSentence() {
    return u"Wähle dein Fach. Runden, Lernkartei, Tagesrunde und Katalog richten sich danach."_s;
}

QString selectedTag() { return u"gewählt"_s; }

QString progressLine(const SubjectFigures &subject) {
    // With 3 mastered of 10 playable, this reads "3 von 10 gefestigt".
    return QString::number(subject.mastered) + u" von "_s + QString::number(subject.playable) + u" gefestigt"_s;
}

QString tileAccessibleLabel(const SubjectFigures &subject) {
    QString label = subject.label + u", "_s + progressLine(subject);
    if (subject.chosen)
        label += u", gewählt"_s;
    return label;
}

QString packageCountText(int count) {
    // Only exactly one takes the singular, so 0 gives "0 Fragenpakete".
    return QString::number(count) + (count == 1 ? u" Fragenpaket"_s : u" Fragenpakete"_s);
}

QString subtitle(const SubjectFigures &subject) {
    // An area with a single section shows its package count instead, such as "2 Fragenpakete".
    if (subject.sectionLabels.size() >= 2)
        return subject.sectionLabels.join(u" · "_s);
    return packageCountText(subject.packageCount);
}

QString packageFactLabel(int count) { return count == 1 ? u"Paket"_s : u"Pakete"_s; }

QString factBoxLabel(const SubjectFigures &subject) {
    // With 2 packages, 10 playable and 3 mastered, this gives "2 Fragenpakete, 10 Fragen, 3
    // gefestigt".
    return packageCountText(subject.packageCount) + u", "_s + QString::number(subject.playable) + u" Fragen, "_s
           + QString::number(subject.mastered) + u" gefestigt"_s;
}

QString switchAccessibleLabel(const QString &label) { return u"Fach "_s + label + u". Fach wechseln"_s; }
QString subjectLineAccessibleLabel(const QString &label) { return u"Fach "_s + label; }
QString chooseAccessibleLabel(const QString &label) { return label + u" wählen"_s; }
QString pictureAccessibleLabel(const QString &label) { return u"Fragenpakete von "_s + label + u" ansehen"_s; }

} // namespace subject_texts

} // namespace lumora
