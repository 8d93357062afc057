/*
 * Produces the German texts for the Instanzenzug page from an Instanzenzug: the summary line, the
 * done line, the fixed note and button label, and one Card per level. cards() walks the levels
 * from the last to the first and fills different fields depending on each level's status. It also
 * decides, from the card drawn below, whether a connector is muted.
 */
#include "instanzenzug_page.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora::instanzenzug_page {

namespace {
QString n(qint64 value) { return QString::number(value); }
} // namespace

// With mastered 12 and total 80 the counts read "12 von 80 gefestigt". The subject and a middle
// dot go in front only when a subject is given.
QString summary(const QString &subjectLabel, int mastered, int total) {
    const QString counts = n(mastered) + u" von "_s + n(total) + u" gefestigt"_s;
    return subjectLabel.isEmpty() ? counts : subjectLabel + u" · "_s + counts;
}

// The total > 0 check keeps an empty Instanzenzug from counting as finished.
QString allDoneLine(const Instanzenzug &zug) {
    return zug.total > 0 && zug.mastered >= zug.total ? u"Alle Instanzen durchlaufen."_s : QString();
}

QString note() {
    return u"Jede Etappe sind bis zu 10 gefestigte Fragen. Der Instanzenzug folgt allein deinem Lernfortschritt: "
           u"Geht eine Frage in der Lernkartei wieder verloren, zählt sie erst nach dem erneuten Festigen mit."_s;
}

QString continueLabel() { return u"Weiterlernen"_s; }

// Iterates from the highest index down, so with three levels the cards come out as levels 2, 1, 0.
QList<Card> cards(const Instanzenzug &zug) {
    QList<Card> out;
    for (int i = int(zug.levels.size()) - 1; i >= 0; --i) {
        const InstanzLevel &level = zug.levels[std::size_t(i)];
        Card card;
        card.status = level.status;
        card.numeral = instanzNumeral(level.instanz);
        card.label = instanzLabel(level.instanz);
        const QString span = n(level.span());
        switch (level.status) {
        case InstanzStatus::done:
            card.line = span + u" von "_s + span + u" · abgeschlossen"_s;
            card.spoken = card.label + u", abgeschlossen, "_s + span + u" von "_s + span;
            break;
        // Only the current level fills progress, ofSpan, detail and fills, and it adds the stage
        // label and next goal to the spoken text.
        case InstanzStatus::current: {
            const QString stage = zug.stageLabel();
            const QString goal = zug.nextGoal();
            card.progress = n(level.progress);
            card.ofSpan = u"/"_s + span;
            card.detail = stage + u" · "_s + goal;
            card.fills = stageSegmentFills(level);
            card.spoken = card.label + u", du bist hier, "_s + card.progress + u" von "_s + span + u", "_s + stage
                          + u", "_s + goal;
            break;
        }
        case InstanzStatus::locked:
            card.line = u"ab "_s + n(level.start) + u" gefestigten Fragen"_s;
            card.spoken = card.label + u", gesperrt, "_s + card.line;
            break;
        }
        // The card drawn below this one is the previous level. The bottom card (i == 0) keeps the
        // default false.
        if (i > 0)
            card.mutedConnectorBelow = zug.levels[std::size_t(i - 1)].status == InstanzStatus::locked;
        out << card;
    }
    return out;
}

} // namespace lumora::instanzenzug_page
