#pragma once

#include "features/akten/domain/akte_overview.h"
#include "features/progress/domain/exam_plan_view.h"
#include "features/progress/domain/home_stats.h"
#include "features/progress/domain/instanzenzug.h"
#include "features/quiz/data/stored_session.h"
#include "features/quiz/domain/quiz_config.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QTime>

#include <optional>

namespace lumora {

/// The one next step the home screen proposes.
struct HomeAction {
    enum class Kind { resume, review, training, daily };

    Kind kind = Kind::daily;
    QString label;
    /// Read by screen readers instead of the label, when set.
    std::optional<QString> spokenLabel;
    QString detail;
    std::optional<QString> detailSpokenLabel;
    /// The avatar's mood next to the button ("motivate", "thinking", "idle").
    QString mood;
    /// Resume: the round to open.
    QString sessionId;

    /// The first matching step wins: an open round, due questions, the
    /// finished daily round, else the daily round.
    static HomeAction of(const HomeStats &stats, const std::optional<StoredSession> &active, qint64 dailyRoundReward);
};

/// The review round for the due count: 1 to 20 questions.
QuizConfig homeReviewConfig(qint64 dueCount);
/// The daily round over the preferred sections (empty = all), five questions.
QuizConfig homeDailyConfig(const QSet<QString> &preferredSections);

struct HomeGoalLine {
    QString headline;
    QString line;
};
HomeGoalLine homeGoalLine(qint64 answeredToday, int dailyGoal);

/// "Guten Morgen." and the rest, from the local time and the days away.
QString homeGreeting(QTime localTime, std::optional<qint64> daysSinceLastActive);
/// "SAMSTAG, 14. MÄRZ".
QString homeDateLine(QDate localDate);

struct HomeExamStrip {
    QString title;
    QString line;
    QString spokenLabel() const { return title + QStringLiteral(". ") + line; }
};
HomeExamStrip homeExamStrip(const ExamPlanView &plan, const QString &subjectLabel);

/// One cell of the stat strip.
struct HomeStatCell {
    QString spokenLabel;
    QString value;
    QString suffix;
    QString caption;
    QString note;
    bool primaryValue = false;
};
struct HomeStatInput {
    qint64 answeredToday = 0;
    int dailyGoal = 0;
    int streak = 0;
    int freezes = 0;
    qint64 mastered = 0;
    qint64 playable = 0;
    QString subjectLabel;
};
QList<HomeStatCell> homeStatCells(const HomeStatInput &input);
/// The three rows that replace the strip above a text scale of 1.3: label and value.
QList<std::pair<QString, QString>> homeStatRows(const HomeStatInput &input);

struct HomeInstanzTeaser {
    QString title;
    QString numeral;
    QString line;
    QString spokenLabel;
};
HomeInstanzTeaser homeInstanzTeaser(const Instanzenzug &zug);

/// One row of "Weiter lernen".
struct HomeTodayRow {
    enum class Target { review, daily, mistakes, akten };
    enum class Tone { primary, muted, correct };

    Target target = Target::review;
    QString label;
    QString value;
    Tone tone = Tone::muted;
    QString spokenLabel() const { return label + QStringLiteral(", ") + value; }
};
QList<HomeTodayRow> homeTodayRows(HomeAction::Kind main, const HomeStats &stats, const QList<AkteOverview> &akten);
/// "Akt 2 · Etappe 3/5", "alle Akten abgeschlossen" or "Stempel sammeln".
QString homeAktenStatus(const QList<AkteOverview> &akten);

/// The notice about questions whose solution changed at the last start; empty for none.
QString homeChangedBanner(int changed);
/// The footer: legal notice, question count and import date.
QString homeFooter(const QString &legalNotice, qint64 playable, const QString &importedOnIso);

} // namespace lumora
