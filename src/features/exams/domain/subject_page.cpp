/*
 * Builds the subject page of one area from its figures and the catalog's packages, together with
 * the page's fixed texts, colours and head layout.
 */
#include "subject_page.h"

#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/question_package.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora::subject_page {

QString subjectsTitle() { return u"Fächer"_s; }
QString footnote() { return u"Dein Lernstand bleibt beim Wechsel des Fachs erhalten."_s; }
QString kicker() { return u"FACH"_s; }
QString packagesHeading() { return u"Fragenpakete"_s; }
QString chooseThis() { return u"Dieses Fach wählen"_s; }
QString chosenThis() { return u"Dieses Fach ist gewählt"_s; }
QString notFoundTitle() { return u"Fach nicht gefunden"_s; }
QString notFoundText() { return u"Dieses Fach ist im aktuellen Fragenbestand nicht mehr enthalten."_s; }
QString back() { return u"Zurück"_s; }

QColor brandRed() { return QColor::fromRgba(0xFFBA0C2F); }
QColor packageBlock(bool dark) { return QColor::fromRgba(dark ? 0xFF2A261F : 0xFF1A1714); }

PackageCardView packageCard(const QuestionPackage &package) {
    const int n = package.playableCount;
    PackageCardView c;
    c.id = package.id;
    c.label = package.label();
    // One package reads "1 Frage"; any other count, zero included, reads "n Fragen".
    c.countLine = QString::number(n) + (n == 1 ? u" Frage"_s : u" Fragen"_s);
    // A blank or whitespace-only description leaves the card without a description. A description
    // that is kept stays untrimmed.
    if (package.packageDescription && !package.packageDescription->trimmed().isEmpty())
        c.description = package.packageDescription;
    return c;
}

std::optional<SubjectPageView> page(const Catalog &catalog, const QList<SubjectFigures> &figures,
                                    const QString &areaId) {
    // Searches figures rather than the catalog, so an area missing from figures yields no page.
    // The first matching entry is used.
    for (const SubjectFigures &f : figures) {
        if (f.areaId != areaId)
            continue;
        SubjectPageView v;
        v.figures = f;
        v.masteredLine =
            QString::number(f.mastered) + u" von "_s + QString::number(f.playable) + u" Fragen gefestigt"_s;
        for (const QuestionPackage &package : catalog.packagesOf(areaId))
            v.packages << packageCard(package);
        return v;
    }
    return std::nullopt;
}

SubjectHeadLayout headLayout(qreal topInset) {
    // A negative inset is treated as zero. An inset of 24 gives a picture height of 264, a back
    // button at 36 and a tag at 40.
    const qreal inset = std::max<qreal>(0, topInset);
    return {240 + inset, 12 + inset, 16 + inset};
}

} // namespace lumora::subject_page
