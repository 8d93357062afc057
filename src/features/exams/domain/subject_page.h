#pragma once

#include "features/exams/domain/subject_figures.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace lumora {

class Catalog;
struct QuestionPackage;

/// One package card of the subject page.
struct PackageCardView {
    QString id;
    QString label;
    /// "1 Frage" or "{n} Fragen".
    QString countLine;
    std::optional<QString> description;
};

/// Where the head of the subject page puts its parts for a top safe-area inset.
struct SubjectHeadLayout {
    qreal pictureHeight = 0;
    qreal backButtonTop = 0;
    qreal tagTop = 0;
};

/// The subject page of one area; none when the catalog has no such area.
struct SubjectPageView {
    SubjectFigures figures;
    /// "{mastered} von {playable} Fragen gefestigt".
    QString masteredLine;
    QList<PackageCardView> packages;
};

namespace subject_page {

QString subjectsTitle();
QString footnote();
QString kicker();
QString packagesHeading();
QString chooseThis();
QString chosenThis();
QString notFoundTitle();
QString notFoundText();
QString back();

/// The house colours of the page, the same in both themes but for the
/// paragraph block's ink: the brand red of the choose button and the dark
/// ink behind the package cards' "§" (lighter in the dark theme).
QColor brandRed();
QColor packageBlock(bool dark);

PackageCardView packageCard(const QuestionPackage &package);
std::optional<SubjectPageView> page(const Catalog &catalog, const QList<SubjectFigures> &figures,
                                    const QString &areaId);
/// The picture 240 high plus the inset, so it runs under the status area;
/// the back button and the tag 12 and 16 below the inset.
SubjectHeadLayout headLayout(qreal topInset);

} // namespace subject_page

} // namespace lumora
