#pragma once

#include "features/catalog/domain/catalog.h"
#include "features/quiz/domain/question_progress.h"

#include <QString>

namespace lumora {

/// The German texts of the catalog browser, built from catalog values so
/// that tests can check them without a window.
namespace catalogtexts {

/// "1 Frage", "12 Fragen".
QString questionCount(int count);
/// "Als Runde starten" for up to 20 playable hits, "Als Runde (20 zufällige)"
/// for more; empty when none is playable (no button).
QString roundButton(int playableCount);

/// A filter chip: its name, with " (n)" once n values are chosen.
QString filterChip(const QString &name, int chosen);
/// The sheet title of a chip label: the text before the first " (".
QString sheetTitle(const QString &chipLabel);
/// The share of the height a filter sheet opens at.
double sheetInitialFraction(int optionCount);

/// The section's id, or its label when it has none.
QString sectionShortName(const Section &section);
/// "Erkenntnisverfahren (ZPO)".
QString sectionOption(const Section &section);
/// "ZPO · Klage und Streitanhängigkeit".
QString topicOption(const Section &section, const Topic &topic);

/// The small line under a hit's prompt: id · section · topic · type
/// [· difficulty] [· nur zum Nachlesen].
QString hitMeta(const Catalog &catalog, const Question &question);
/// What a screen reader says for a hit.
QString hitAccessible(const Question &question, LearningStatus status, bool favorite);
/// The icon name and feedback tone of a status ("radio_button_unchecked", "muted").
QString statusIcon(LearningStatus status);
QString statusTone(LearningStatus status);

/// "Zivilverfahrensrecht · 60 Fragen".
QString areaHeading(const Area &area);
/// "Erkenntnisverfahren (ZPO)".
QString sectionTitle(const Section &section);
/// "6 Themen · 40 Fragen".
QString sectionSubtitle(const Section &section);
/// "12 Fragen · 2 nur zum Nachlesen · 3 gefestigt".
QString topicLine(const Topic &topic, int mastered);

} // namespace catalogtexts
} // namespace lumora
