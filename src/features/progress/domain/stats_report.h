#pragma once

#include "core/time/instant.h"
#include "data/db/tables/progress_tables.h"
#include "features/progress/domain/answer_fact.h"
#include "features/progress/domain/progress_lookup.h"
#include "features/quiz/domain/question_progress.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace lumora {

class Catalog;
class LearningCalendar;
struct Section;

/// "{p} %" with p = part × 100 / count rounded, halves away from zero; "–"
/// when nothing was counted.
QString percentText(qint64 part, qint64 count);

/// The counters of one section or topic.
struct StatsGroup {
    qint64 total = 0;         ///< playable questions
    qint64 answered = 0;      ///< of those, attempted at least once
    qint64 mastered = 0;
    qint64 due = 0;
    qint64 firstAttempts = 0; ///< first attempts at its questions, skipped ones left out
    qint64 firstCorrect = 0;

    friend bool operator==(const StatsGroup &, const StatsGroup &) = default;
};

struct StatsTopic {
    QString id;
    QString label;
    StatsGroup group;
};

/// One section of the subject that has playable questions, with its topics
/// that have some.
struct StatsSection {
    QString key;
    QString title; ///< "{label} ({id})", the label twice for a section without id
    StatsGroup group;
    QList<StatsTopic> topics;
};

struct StatsDay {
    QString dayKey;
    qint64 answered = 0;
    qint64 correct = 0;
};

/// The statistics of the chosen subject at one instant: built in one pass
/// over its playable questions and one over every stored answer.
struct StatsReport {
    /// Answers longer than this count as this long.
    static constexpr qint64 maxAnswerMs = 300000;
    static constexpr int chartDays = 14;

    qint64 playable = 0;
    qint64 answered = 0;
    qint64 mastered = 0;
    qint64 due = 0;
    qint64 firstAttempts = 0;
    qint64 firstCorrect = 0;
    qint64 repeats = 0;
    qint64 repeatsCorrect = 0;
    qint64 answerTimeMs = 0;
    QList<StatsSection> sections;
    /// The last fourteen learning days, oldest first; every subject's answers.
    QList<StatsDay> days;

    /// Answers of questions outside `examCatalog` and skipped answers count
    /// nowhere; answers of its questions that cannot be played still count
    /// in the rates and the time.
    static StatsReport compute(const Catalog &examCatalog, const ProgressLookup &progress,
                               const std::vector<AnswerFact> &answers, const std::vector<db::DailyStatRow> &dailyStats,
                               Instant now, const LearningCalendar &calendar);

    /// The chart's days for `now`, from the daily rows of every subject.
    static QList<StatsDay> lastDays(const std::vector<db::DailyStatRow> &dailyStats, Instant now,
                                    const LearningCalendar &calendar);

    /// The largest answered count of the chart's days, at least 1.
    qint64 chartScale() const;
    qint64 chartSum() const;
};

namespace stats_texts {

QString title();
QString overviewHeading();
QString note();
QString chartHeading();
QString chartSubtitle();
QString sectionsHeading();
/// The six overview lines, label and value.
QList<std::pair<QString, QString>> overviewLines(const StatsReport &report);
/// "Balkendiagramm: {sum} beantwortete Fragen in den letzten 14 Lerntagen".
QString chartSpoken(qint64 sum);
/// The day of the month under a column: the key's last two characters.
QString dayLabel(const QString &dayKey);
QString sectionTitle(const Section &section);
/// "{answered}/{total} bearbeitet · {mastered} gefestigt · Erstversuche {pct} richtig".
QString sectionLine(const StatsGroup &group);
/// "{answered}/{total} bearbeitet · {mastered} gefestigt · {due} fällig · Erstversuche {pct}".
QString topicLine(const StatsGroup &group);

} // namespace stats_texts

} // namespace lumora
