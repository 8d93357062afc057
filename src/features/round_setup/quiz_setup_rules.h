#pragma once

#include "core/time/instant.h"
#include "data/db/tables/round_result_tables.h"
#include "features/catalog/domain/catalog.h"
#include "features/progress/data/progress_map.h"
#include "features/quiz/domain/quiz_config.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace lumora {

/// The rules and texts of the round setup page of one mode: the starting
/// configuration, the chips it offers and what choosing one changes, the
/// notes above the form, the duel's best result and the availability line.
/// Pure functions, so every wording and figure is tested without a window.
namespace QuizSetupRules {

/// The page's starting point for the mode; any mode but the six with their
/// own defaults becomes a training round over the given question list.
QuizConfig initialConfig(QuizMode mode, const std::optional<QStringList> &questionIds,
                         const QSet<QString> &preferredSections);

/// One of the two fixed duel rule sets.
struct DuelPreset {
    int questionCount = 0;
    int seconds = 0;
    QString name;
};
const QList<DuelPreset> &duelPresets();
/// "Sprint: 10 Fragen · 90 s"
QString duelPresetLabel(const DuelPreset &preset);
bool isPreset(const QuizConfig &config, const DuelPreset &preset);
QuizConfig withPreset(const QuizConfig &config, const DuelPreset &preset);

/// 10, 20, 30, 40 for an exam; 5, 10, 15, 20, 30 otherwise.
QList<int> sizeOptions(QuizMode mode);
/// Exam time limits in minutes.
QList<int> minuteOptions();

/// A size for the round; an exam also gets one minute per question.
QuizConfig withSize(const QuizConfig &config, int size);
QuizConfig withMinutes(const QuizConfig &config, int minutes);
/// The exam's limit in whole minutes, 20 without a limit.
int minutesOf(const QuizConfig &config);

/// A note above the form: the text and the icon's name.
struct ModeNote {
    QString text;
    QString icon;
    friend bool operator==(const ModeNote &, const ModeNote &) = default;
};
/// The mode's notes; the daily note depends on whether today's reward is taken.
QList<ModeNote> modeNotes(QuizMode mode, bool dailyRoundDone, qint64 dailyRoundReward);

/// Whether the page offers section chips.
bool showsSections(QuizMode mode, bool hasQuestionList, qsizetype sectionCount);
/// Whether the page offers the round size (every mode but duel and daily).
bool showsSize(QuizMode mode);
/// "Zivilprozess (ZPR)": the label and, in parentheses, the id or the label again.
QString sectionChipLabel(const Section &section);
/// The key taken out of or added to the selection; topics are kept only when
/// a section of the new selection holds them (or the selection is empty).
QuizConfig toggledSection(const QuizConfig &config, const Catalog &catalog, const QString &key);

/// The duel card's line on the best result for the same rules.
QString duelRecordText(const std::optional<db::DuelRecordRow> &record);
/// The best result stored under the key, or none.
std::optional<db::DuelRecordRow> recordFor(const std::vector<db::DuelRecordRow> &records, const QString &key);

/// The line under the form: how many questions the choice offers.
struct Availability {
    QString text;
    /// Nothing at all is available: the line is set in the error colour.
    bool none = false;
    friend bool operator==(const Availability &, const Availability &) = default;
};
Availability availability(int available, int questionCount);
/// "Runde starten", or "Keine Fragen verfügbar" when nothing can be picked.
QString startLabel(int available);

/// The earliest due time of the stored progress; none when nothing is due ever.
std::optional<Instant> earliestDue(const ProgressMap &progress);
/// The review's hint when nothing is due now, in the device's zone.
QString nextDueText(const std::optional<Instant> &earliest, const QTimeZone &zone);

/// "Teilbereiche", "Keine Auswahl = alle", … : the fixed texts of the page.
QString sectionsTitle();
QString sectionsSubtitle();
QString sizeTitle();
QString timeTitle();
QString timeSubtitle();
QString rulesTitle();
QString rulesSubtitle();
QString duelPauseNote();
QString toTraining();

} // namespace QuizSetupRules

} // namespace lumora
