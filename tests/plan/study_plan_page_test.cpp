/*
 * Tests the study-plan page's pure functions: countdown, ledger rows and closing line, adopt bar,
 * picker bounds, weekday toggling, and the date sheet and field texts. The view helper builds an
 * ExamPlanView for a fixed Saturday today. It computes the plan only when an exam date is given,
 * counting playable minus mastered questions as open.
 */
#include "features/plan/domain/study_plan_page.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::study_plan_page;
using namespace Qt::Literals::StringLiterals;

namespace {

// Saturday is day 6 in the 1 to 7 weekday numbering the plan uses.
const QDate today(2026, 3, 14); // a Saturday

ExamPlanView view(qint64 playable, qint64 mastered, std::optional<QDate> exam, const QList<int> &weekdays) {
    ExamPlanView v;
    v.playable = playable;
    v.mastered = mastered;
    v.today = today;
    v.examDate = exam;
    if (exam)
        v.plan = StudyPlan::compute(*exam, playable - mastered, today, weekdays);
    return v;
}

const QList<int> allDays{1, 2, 3, 4, 5, 6, 7};

TEST(StudyPlanCountdown, PlanTodayPastAndNone) {
    // One day gives the singular unit. Nine days give the plural and a spoken line with the exam's
    // weekday.
    const Countdown tomorrow = countdown(view(10, 0, today.addDays(1), allDays));
    EXPECT_TRUE(tomorrow.hasPlan);
    EXPECT_EQ(tomorrow.days, u"1"_s);
    EXPECT_EQ(tomorrow.unit, u"TAG BIS ZUR PRÜFUNG"_s);
    EXPECT_EQ(tomorrow.spoken, u"Noch 1 Tag bis zur Prüfung am Sonntag, 15. März 2026"_s);
    const Countdown later = countdown(view(10, 0, today.addDays(9), allDays));
    EXPECT_EQ(later.unit, u"TAGE BIS ZUR PRÜFUNG"_s);
    EXPECT_EQ(later.spoken, u"Noch 9 Tage bis zur Prüfung am Montag, 23. März 2026"_s);

    struct Case {
        std::optional<QDate> exam;
        QString title;
    };
    // No date, an exam today and a past exam all give no plan, each with its own title.
    for (const Case &c : {Case{std::nullopt, u"Noch kein Termin"_s}, Case{today, u"Heute ist die Prüfung."_s},
                          Case{today.addDays(-1), u"Der Termin ist vorbei."_s}}) {
        const Countdown none = countdown(view(10, 0, c.exam, allDays));
        EXPECT_FALSE(none.hasPlan);
        EXPECT_EQ(none.title, c.title);
    }
}

TEST(StudyPlanLedger, ClosingLineByPlan) {
    struct Case {
        const char *name;
        qint64 playable, mastered;
        std::optional<QDate> exam;
        QList<int> weekdays;
        QString closing;
        QString text;
        int rows;
    };
    // Without a plan the ledger has 2 rows; with one it has 3, the count of study days added.
    const Case cases[] = {
        {"no date", 40, 0, std::nullopt, allDays, u"none"_s,
         u"Mit einem Termin siehst du hier, wie viele Fragen pro Lerntag reichen."_s, 2},
        {"exam today", 40, 0, today, allDays, u"none"_s,
         u"Mit einem Termin siehst du hier, wie viele Fragen pro Lerntag reichen."_s, 2},
        // Tomorrow, and today (a Saturday) is no study day.
        {"no study day", 40, 0, today.addDays(1), {1, 2}, u"noDay"_s, u"Wähle mindestens einen Lerntag."_s, 3},
        {"no weekday at all", 40, 0, today.addDays(20), {}, u"noDay"_s, u"Wähle mindestens einen Lerntag."_s, 3},
        {"all mastered", 40, 40, today.addDays(20), allDays, u"allDone"_s,
         u"Alles gefestigt. Bis zur Prüfung hält dich die Lernkartei frisch."_s, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Ledger l = ledger(u"Zivilrecht"_s, view(c.playable, c.mastered, c.exam, c.weekdays));
        EXPECT_EQ(l.closing, c.closing);
        EXPECT_EQ(l.closingText, c.text);
        EXPECT_EQ(l.rows.size(), c.rows);
    }
    // Only Saturday is a study day and the exam is Sunday, so today counts as the one study day:
    // 40 − 5 = 35 open ÷ 1. With Monday and Tuesday only and the exam tomorrow, no study day
    // remains.
    const Ledger one = ledger(u"Zivilrecht"_s, view(40, 5, today.addDays(1), {6}));
    EXPECT_EQ(one.rows[0].label, u"Fragen in der Zivilrecht"_s);
    EXPECT_EQ(one.rows[1].value, u"− 5"_s);
    EXPECT_EQ(one.rows[1].tone, u"correct"_s);
    EXPECT_EQ(one.rows[2].value, u"1"_s);
    EXPECT_EQ(one.division, u"35 offen ÷ 1 Tag"_s);
    // The exam is 8 days out with every day chosen, so there are 8 study days: 40 ÷ 8 = 5 per day.
    const Ledger eight = ledger(u"Zivilrecht"_s, view(40, 0, today.addDays(8), allDays));
    EXPECT_EQ(eight.division, u"40 offen ÷ 8 Tage"_s);
    EXPECT_EQ(eight.perDay, u"5"_s);
    EXPECT_EQ(eight.spoken, u"40 offene Fragen auf 8 Lerntage: 5 Fragen pro Lerntag"_s);
}

TEST(StudyPlanAdopt, ButtonAndNote) {
    struct Case {
        const char *name;
        ExamPlanView v;
        int goal;
        QString label;
        bool enabled;
        QString note;
    };
    // The button enables only when a per-day figure exists and differs from the current goal. Its
    // label shows the figure only when there is one.
    const Case cases[] = {
        {"per day differs", view(40, 0, today.addDays(8), allDays), 10, u"Als Tagesziel übernehmen (5)"_s, true,
         u"Dein Tagesziel bisher: 10 Fragen"_s},
        {"per day is the goal", view(40, 0, today.addDays(8), allDays), 5, u"Als Tagesziel übernehmen (5)"_s, false,
         u"Dein Tagesziel entspricht dem Plan."_s},
        {"all mastered", view(40, 40, today.addDays(8), allDays), 10, u"Als Tagesziel übernehmen"_s, false,
         u"Dein Tagesziel bisher: 10 Fragen"_s},
        {"exam today", view(40, 0, today, allDays), 10, u"Als Tagesziel übernehmen"_s, false,
         u"Dein Tagesziel bisher: 10 Fragen"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const AdoptBar bar = adoptBar(c.v, c.goal);
        EXPECT_EQ(bar.label, c.label);
        EXPECT_EQ(bar.enabled, c.enabled);
        EXPECT_EQ(bar.note, c.note);
    }
    EXPECT_EQ(adoptedMessage(5), u"Tagesziel auf 5 Fragen gesetzt."_s);
}

TEST(StudyPlanPicker, BoundsInCalendarDays) {
    // First is tomorrow and initial is 30 days later; last stays at the same fixed bound here as
    // in the model test.
    const PickerBounds none = pickerBounds(today, std::nullopt);
    EXPECT_EQ(none.first, QDate(2026, 3, 15));
    EXPECT_EQ(none.initial, QDate(2026, 4, 13));
    EXPECT_EQ(none.last, QDate(2029, 12, 31));
    // A stored future date opens the picker on itself, while today or the past falls back to 30
    // days ahead.
    EXPECT_EQ(pickerBounds(today, QDate(2026, 6, 1)).initial, QDate(2026, 6, 1));
    // A stored date of today or the past opens 30 days ahead.
    EXPECT_EQ(pickerBounds(today, today).initial, QDate(2026, 4, 13));
    EXPECT_EQ(pickerBounds(today, QDate(2025, 1, 1)).initial, QDate(2026, 4, 13));
    // The day of the autumn clock change is one calendar day like any other.
    const PickerBounds autumn = pickerBounds(QDate(2026, 10, 25), std::nullopt);
    EXPECT_EQ(autumn.first, QDate(2026, 10, 26));
    EXPECT_EQ(autumn.initial, QDate(2026, 11, 24));
}

TEST(StudyPlanPage, WeekdaysSheetAndField) {
    // toggled removes a day already present and adds an absent one, here at the end. Removing the
    // last day leaves an empty list.
    EXPECT_EQ(toggled({1, 2, 3}, 2), (QList<int>{1, 3}));
    EXPECT_EQ(toggled({1, 3}, 7), (QList<int>{1, 3, 7}));
    EXPECT_EQ(toggled({4}, 4), QList<int>{});
    EXPECT_EQ(weekdayShortNames(), (QStringList{u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s, u"Sa"_s, u"So"_s}));
    EXPECT_EQ(toggleTileSize(200), 36);
    EXPECT_EQ(toggleTileSize(400), 52);
    EXPECT_EQ(toggleTileSize(1000), 60);

    // Without a date the sheet shows the TERMIN band and a question mark. With one it shows the
    // month, day, weekday and year.
    const DateSheet empty = dateSheet(std::nullopt);
    EXPECT_EQ(empty.band, u"TERMIN"_s);
    EXPECT_EQ(empty.day, u"?"_s);
    const DateSheet set = dateSheet(QDate(2027, 1, 4));
    EXPECT_EQ(set.band, u"JÄNNER"_s);
    EXPECT_EQ(set.day, u"4"_s);
    EXPECT_EQ(set.weekday, u"MONTAG"_s);
    EXPECT_EQ(set.year, u"2027"_s);
    EXPECT_EQ(dateFieldSpoken(std::nullopt), u"Prüfungstermin: Termin wählen"_s);
    EXPECT_EQ(dateFieldText(QDate(2027, 1, 4)), u"Montag, 4. Jänner 2027"_s);
}

} // namespace
