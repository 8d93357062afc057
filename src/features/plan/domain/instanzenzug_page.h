#pragma once

#include "features/progress/domain/instanzenzug.h"

#include <QList>
#include <QString>

namespace lumora::instanzenzug_page {

/// "Zivilverfahrensrecht · 12 von 80 gefestigt"; without a subject only the counts.
QString summary(const QString &subjectLabel, int mastered, int total);
/// "Alle Instanzen durchlaufen." once every playable question is mastered; empty otherwise.
QString allDoneLine(const Instanzenzug &zug);
QString note();
QString continueLabel();

/// One instance card as the page draws it.
struct Card {
    InstanzStatus status = InstanzStatus::locked;
    QString numeral;
    QString label;
    QString line;     ///< done: "20 von 20 · abgeschlossen"; locked: "ab 40 gefestigten Fragen"
    QString progress; ///< current: the mastered questions within the span
    QString ofSpan;   ///< current: "/20"
    QString detail;   ///< current: "{stage label} · {next goal}"
    QList<qreal> fills;
    QString spoken;
    /// The connector below this card is muted when the card under it is locked.
    bool mutedConnectorBelow = false;
};
/// Oberster Gerichtshof first, Bezirksgericht last.
QList<Card> cards(const Instanzenzug &zug);

} // namespace lumora::instanzenzug_page
