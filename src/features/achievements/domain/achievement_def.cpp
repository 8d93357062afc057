/*
 * Builds the fixed table of achievements on first use and offers two lookups over it. Each entry
 * pairs its display texts with two function pointers over AchievementStats: a target and a
 * progress measure. All but one target are constants; the target of all_sections is read from the
 * stats. achievementById scans the table in order, and countKnownAchievements passes ids through
 * it and drops repeats, so stored rows with unknown or repeated ids never raise the unlocked
 * count.
 */
#include "features/achievements/domain/achievement_def.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// Moves every text into the aggregate in field order. The target and progress arguments are
// lambdas without captures, which convert to the plain function pointer type Measure; a capturing
// lambda would not convert here.
AchievementDef def(QString id, QString title, QString description, QString phrase, std::optional<QString> unit,
                   QString icon, AchievementDef::Measure target, AchievementDef::Measure progress) {
    return AchievementDef{std::move(id),   std::move(title), std::move(description), std::move(phrase),
                          std::move(unit), std::move(icon),  target,                 progress};
}

// The order of this list is the display order of the cards page. all_sections compares
// coveredSections with sectionCount, so one covered section is enough when the stats report a
// single section. The others compare a counter with a fixed number, for example ten_rounds is
// reached once finishedRounds is 10 or more.
QList<AchievementDef> buildDefs() {
    using S = AchievementStats;
    return {
        def(u"first_round"_s, u"Erste Runde"_s, u"Schließe deine erste Runde ab."_s,
            u"die erste Lernrunde abgeschlossen hat."_s, std::nullopt, u"flag"_s, [](const S &) { return 1; },
            [](const S &s) { return s.finishedRounds; }),
        def(u"ten_rounds"_s, u"Dranbleiben"_s, u"Schließe 10 Runden ab."_s, u"zehn Lernrunden abgeschlossen hat."_s,
            u"Runden"_s, u"repeat"_s, [](const S &) { return 10; }, [](const S &s) { return s.finishedRounds; }),
        def(u"hundred_answers"_s, u"Hundert Antworten"_s, u"Beantworte 100 Fragen."_s,
            u"hundert Fragen beantwortet hat."_s, u"Antworten"_s, u"checklist"_s, [](const S &) { return 100; },
            [](const S &s) { return s.answers; }),
        def(u"review_regular"_s, u"Karteikasten-Profi"_s, u"Bearbeite 50 fällige Wiederholungen in der Lernkartei."_s,
            u"fünfzig fällige Wiederholungen in der Lernkartei bearbeitet hat."_s, u"Wiederholungen"_s, u"style"_s,
            [](const S &) { return 50; }, [](const S &s) { return s.dueReviews; }),
        def(u"all_sections"_s, u"Breit aufgestellt"_s,
            u"Beantworte Fragen in allen Teilbereichen einer Prüfung (z. B. ZGV, EO und IO)."_s,
            u"in allen Teilbereichen einer Prüfung Fragen beantwortet hat."_s, std::nullopt, u"account_tree"_s,
            [](const S &s) { return s.sectionCount; }, [](const S &s) { return s.coveredSections; }),
        def(u"mastered_ten"_s, u"Gefestigt"_s, u"Festige 10 Fragen (Lernkartei-Fach 4 oder höher)."_s,
            u"zehn Fragen dauerhaft gefestigt hat."_s, u"Fragen gefestigt"_s, u"verified"_s,
            [](const S &) { return 10; }, [](const S &s) { return s.masteredQuestions; }),
        def(u"mistakes_ten"_s, u"Aus Fehlern gelernt"_s, u"Beantworte im Fehlertraining 10 Fragen richtig."_s,
            u"im Fehlertraining zehn Fragen richtig beantwortet hat."_s, u"Fehler korrigiert"_s, u"auto_fix_high"_s,
            [](const S &) { return 10; }, [](const S &s) { return s.mistakesCorrected; }),
        def(u"streak_seven"_s, u"Wochenroutine"_s, u"Erreiche dein Tagesziel an 7 aufeinanderfolgenden Lerntagen."_s,
            u"an sieben aufeinanderfolgenden Lerntagen das Tagesziel erreicht hat."_s, u"Tage in Serie"_s,
            u"local_fire_department"_s, [](const S &) { return 7; }, [](const S &s) { return s.bestStreak; }),
        def(u"first_akte"_s, u"Aktenkundig"_s, u"Schließe deinen ersten Akt im Aktenlauf ab."_s,
            u"den ersten Akt im Aktenlauf abgeschlossen hat."_s, std::nullopt, u"folder_special"_s,
            [](const S &) { return 1; }, [](const S &s) { return s.completedAkten; }),
        def(u"first_exam"_s, u"Generalprobe"_s, u"Schließe eine Prüfungssimulation ab."_s,
            u"eine Prüfungssimulation vollständig abgeschlossen hat."_s, std::nullopt, u"timer"_s,
            [](const S &) { return 1; }, [](const S &s) { return s.finishedExams; }),
        def(u"duel_eight"_s, u"Schnell und sicher"_s, u"Beantworte in einem Zeitduell mindestens 8 Fragen richtig."_s,
            u"in einem Zeitduell mindestens acht Fragen richtig beantwortet hat."_s, u"richtig im Zeitduell"_s,
            u"bolt"_s, [](const S &) { return 8; }, [](const S &s) { return s.bestDuel; }),
        def(u"first_style"_s, u"Stilsicher"_s, u"Rüste einen erworbenen Gegenstand aus."_s,
            u"einen erworbenen Gegenstand ausgerüstet hat."_s, std::nullopt, u"checkroom"_s,
            [](const S &) { return 1; }, [](const S &s) { return s.stylesEquipped; }),
    };
}

} // namespace

const QList<AchievementDef> &achievementDefs() {
    // A function-local static is built once, on the first call, and lives until the program ends.
    // That is why the references and pointers handed out by these functions stay valid.
    static const QList<AchievementDef> defs = buildDefs();
    return defs;
}

// Compares the id with each entry in display order and returns a pointer into the static table, or
// null when no entry matches.
const AchievementDef *achievementById(QStringView id) {
    for (const AchievementDef &d : achievementDefs())
        if (d.id == id)
            return &d;
    return nullptr;
}

int countKnownAchievements(const QStringList &ids) {
    // The set counts each known id once. For example, the ids {"first_round", "first_round",
    // "old_id"} give 1: the repeat is merged and the unknown id is skipped.
    QSet<QString> known;
    for (const QString &id : ids)
        if (achievementById(id))
            known.insert(id);
    return int(known.size());
}

} // namespace lumora
