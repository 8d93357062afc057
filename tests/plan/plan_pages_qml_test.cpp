/*
 * Opens each plan screen in its own QML window against a session and checks what the user would
 * see. The checks cover visible texts, enabled states, legend geometry, and the settings and
 * router state after named controls are pressed. Page wraps QmlPage: it loads a screen by bare
 * file name, passes the session in as an initial property, and waits for the database to settle
 * before the test reads anything. seed writes settings, daily statistics and question states
 * through the fixture, so the streak, plan and Instanzenzug screens have data to show. The order
 * is always fixture, then seed, then Page, so the rows are in place when the screen loads.
 */
#include "app/session/app_session.h"
#include "data/db/tables/learning_state_tables.h"
#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/question.h"

#include "../app/session_fixture.h"
#include "support/event_wait.h"
#include "support/qml_page_harness.h"

#include <QDir>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cmath>

// The screens come from statically linked QML modules, and these imports pull their plugins into
// the test binary so the qrc paths below resolve.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_RoundPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_PlanPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// One page of the plan module in a window of its own engine over a running session.
struct Page : QmlPage {
    Page(const QString &file, AppSession &session, QSize size, bool dark = false) : QmlPage(size, dark) {
        // The function-local static runs loadAppFonts once per process, however many Page objects
        // the tests build. The cast below only keeps the otherwise unused flag from drawing a
        // warning.
        static const bool fonts = [] {
            loadAppFonts();
            return true;
        }();
        (void)fonts;
        // The file name is joined to the plan module's qrc prefix, so "StudyPlanScreen" loads
        // StudyPlanScreen.qml. Settling is only awaited after a successful load; a failed load is
        // left for the test's root check, which prints the collected warnings.
        if (load(QUrl(u"qrc:/Lumora/Plan/"_s + file + u".qml"_s),
                 {{u"session"_s, QVariant::fromValue<QObject *>(&session)}})) {
            EXPECT_TRUE(settle(session.database()));
        }
    }

    // Returns false both for a missing object and for a hidden one, so a test can assert absence
    // without knowing which of the two the screen uses.
    bool shows(const QString &name) const {
        QQuickItem *i = find(name);
        return i && i->isVisible();
    }

    // Emits the item's clicked signal directly instead of sending pointer events. The ASSERT only
    // returns from this helper, so the calling test continues after a missing name but has already
    // failed.
    void press(const QString &name) {
        QQuickItem *i = find(name);
        ASSERT_TRUE(i) << name.toStdString();
        QMetaObject::invokeMethod(i, "clicked");
    }

    // The page counts as clean when no QML warning was collected and unhandledControls reports
    // nothing under the content item; each failure message lists what was found.
    void expectClean() const {
        EXPECT_TRUE(warnings.isEmpty()) << warningText();
        const QStringList dead = unhandledControls(window->contentItem());
        EXPECT_TRUE(dead.isEmpty()) << dead.join(u'\n').toStdString();
    }
};

// An unset or empty variable means no screenshots; each caller checks isEmpty before writing
// files.
QString screenshotDir() { return qEnvironmentVariable("LUMORA_PLAN_SCREENSHOTS"); }

/// A learner with a subject, a first goal day last year, a streak up to
/// yesterday bridged by a freeze, some questions mastered and an exam date.
void seed(SessionFixture &fx) {
    // The active exam and its date go through the settings controller and are awaited with
    // waitForFinished, so they are stored before the raw rows below are written.
    const QString area = fx.firstArea();
    fx.session->settings()->setActiveExam(area).waitForFinished();
    fx.session->settings()
        ->update([area](const AppSettings &s) {
            QMap<QString, QString> dates = s.examDates();
            dates.insert(area, u"2026-04-20"_s);
            return s.withExamDates(dates);
        })
        .waitForFinished();
    const auto catalog = fx.session->examCatalog();
    const Instant now = fx.clock.now();
    fx.query([&](db::Db &db) {
        // One goal day in an earlier month gives the calendar somewhere to page back to. Days 2 to
        // 13 of the current month follow, except day 7, which is the gap the streak must bridge.
        QStringList goalDays{u"2025-12-29"_s};
        for (int day = 2; day <= 13; ++day)
            if (day != 7)
                goalDays << u"2026-03-%1"_s.arg(day, 2, 10, QChar(u'0'));
        for (const QString &day : goalDays) {
            auto row = db::DailyStats::insert(day);
            row.set(&db::DailyStatRow::answered, qint64(12)).set(&db::DailyStatRow::goalMet, true);
            db.insert(row);
        }
        // Today gets 4 answers and no goalMet flag, which produces the head line the calendar test
        // expects: 4 of 10, and 10 − 4 = 6 still to go.
        auto today = db::DailyStats::insert(u"2026-03-14"_s);
        today.set(&db::DailyStatRow::answered, qint64(4));
        db.insert(today);
        // Up to 14 playable questions get box 5, four correct answers in four attempts, and a due
        // time 20 days ahead. None of them is due now, so the Instanzenzug screen takes its
        // training branch. The size check keeps a smaller catalog from being indexed past its end.
        for (int i = 0; i < 14 && i < catalog->playable().size(); ++i) {
            auto row = db::QuestionStates::insert(catalog->playable()[i]->id, now.addSecs(-86400));
            row.set(&db::QuestionStateRow::box, qint64(5))
                .set(&db::QuestionStateRow::dueAt, std::optional(now.addSecs(20 * 86400)))
                .set(&db::QuestionStateRow::lastOutcome, std::optional(u"correct"_s))
                .set(&db::QuestionStateRow::attempts, qint64(4))
                .set(&db::QuestionStateRow::correctCount, qint64(4));
            db.insert(row);
        }
    });
    // Settling the boot database makes the raw inserts visible before any page opens.
    EXPECT_TRUE(settle(fx.boot->database()));
}

TEST(PlanPages, StreakCalendarShowsTheHeadTheMonthAndPagesBack) {
    SessionFixture fx;
    seed(fx);
    // Seeded today is the 14th with 4 answers, the shown month is the current one, and the
    // next-month control is disabled because no later month may be shown.
    Page page(u"StreakCalendarScreen"_s, *fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"Lernserie"_s));
    EXPECT_TRUE(texts.contains(u"März 2026"_s));
    EXPECT_TRUE(texts.contains(u"Heute 4 von 10 Fragen, noch 6 bis zum Stempel."_s));
    EXPECT_TRUE(texts.contains(u"FRISTVERLÄNGERUNG"_s));
    EXPECT_FALSE(page.find(u"nextMonth"_s)->isEnabled());
    // A cell named day_31 shows that the grid built one cell per day of a 31-day month.
    EXPECT_TRUE(page.find(u"day_31"_s));
    page.press(u"previousMonth"_s);
    // Paging updates the title asynchronously, so the test waits for the earlier month's title
    // instead of reading the texts at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.texts().contains(u"Februar 2026"_s); }, kEventWait));
    EXPECT_TRUE(page.find(u"nextMonth"_s)->isEnabled());
    page.expectClean();
}

/// The item's rectangle in `to`'s coordinates.
QRectF rectIn(QQuickItem *item, QQuickItem *to) {
    // Maps the item's own rectangle from its origin, so entries under different parents can be
    // compared in the page root's coordinates.
    return item->mapRectToItem(to, QRectF(0, 0, item->width(), item->height()));
}

TEST(PlanPages, TheLegendKeeps16BetweenEntriesAnd4BetweenLines) {
    SessionFixture fx;
    QList<qreal> widths;
    {
        // The first page is 1000 wide so all entries take their natural widths. It sits in its own
        // block so it is destroyed before the pages sized from those widths are created.
        Page wide(u"StreakCalendarScreen"_s, *fx.session, {1000, 860});
        ASSERT_TRUE(wide.root) << wide.warningText();
        for (QQuickItem *entry : findAllItems(wide.root, u"legendEntry"_s))
            widths << entry->width();
    }
    // The legend must have exactly three entries, or the index arithmetic below would be wrong.
    ASSERT_EQ(widths.size(), 3);
    // The page's content is the window less 16 on either side: first at a
    // width that holds the first two entries and their gap and not the
    // third, then at one that holds all three with both gaps exactly.
    const qreal firstTwo = widths[0] + 16 + widths[1];
    // For example, with entry widths 80, 90 and 70, firstTwo is 80 + 16 + 90 = 186 and all is 186
    // + 16 + 70 = 272. The windows are then 186 + 32 = 218 and 272 + 32 = 304 wide.
    const qreal all = firstTwo + 16 + widths[2];
    // ceil rounds fractional widths up, so the content is never narrower than the row it must
    // hold; the int conversion then drops nothing.
    for (const qreal content : {std::ceil(firstTwo), std::ceil(all)}) {
        SCOPED_TRACE(content);
        Page page(u"StreakCalendarScreen"_s, *fx.session, {int(content) + 32, 860});
        ASSERT_TRUE(page.root) << page.warningText();
        QQuickItem *legend = page.find(u"streakLegend"_s);
        ASSERT_TRUE(legend);
        const QList<QQuickItem *> entries = findAllItems(legend, u"legendEntry"_s);
        ASSERT_EQ(entries.size(), 3);
        QList<QRectF> r;
        for (QQuickItem *entry : entries)
            r << rectIn(entry, page.root);
        EXPECT_DOUBLE_EQ(r[0].left(), 16);
        EXPECT_DOUBLE_EQ(r[1].top(), r[0].top()) << "the first two share a line";
        EXPECT_NEAR(r[1].left() - r[0].right(), 16, 1e-6);
        EXPECT_LE(r[1].right(), 16 + content) << "inside the page's content";
        // Only the narrower width is below all. There the third entry must wrap to the left edge,
        // 4 below the lower of the first two.
        if (content < all) {
            if (!screenshotDir().isEmpty()) {
                QDir().mkpath(screenshotDir());
                EXPECT_TRUE(page.grabWholePage(screenshotDir() + u"/lernserie-legende-schmal.png"_s, u"streakScroller"_s));
            }
            EXPECT_DOUBLE_EQ(r[2].left(), 16) << "the third starts the next line";
            EXPECT_NEAR(r[2].top() - std::max(r[0].bottom(), r[1].bottom()), 4, 1e-6);
        } else {
            EXPECT_DOUBLE_EQ(r[2].top(), r[0].top()) << "all three on one line";
            EXPECT_NEAR(r[2].left() - r[1].right(), 16, 1e-6);
        }
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

// Without seed no active exam is set, so only the empty state may show, with no date field and no
// adopt bar.
TEST(PlanPages, StudyPlanWithoutASubjectShowsOnlyTheEmptyState) {
    SessionFixture fx;
    Page page(u"StudyPlanScreen"_s, *fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    EXPECT_TRUE(page.shows(u"planEmpty"_s));
    EXPECT_FALSE(page.shows(u"dateField"_s));
    EXPECT_FALSE(page.shows(u"adoptBar"_s));
    EXPECT_TRUE(page.texts().contains(u"Noch kein Fach gewählt"_s));
    page.expectClean();
}

TEST(PlanPages, StudyPlanPicksADateTogglesADayAndAdopts) {
    SessionFixture fx;
    seed(fx);
    Page page(u"StudyPlanScreen"_s, *fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    // The seeded exam date is in the future, so the countdown and the date's long form show, and
    // the remove button is visible.
    EXPECT_TRUE(page.texts().contains(u"TAGE BIS ZUR PRÜFUNG"_s));
    EXPECT_TRUE(page.texts().contains(u"Montag, 20. April 2026"_s));
    EXPECT_TRUE(page.shows(u"removeDate"_s));

    page.press(u"dateField"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shows(u"datePicker"_s); }, kEventWait));
    QObject *picker = page.find(u"datePicker"_s);
    // The picker's earliest date is the day after today (today is the 14th), and it opens on the
    // stored exam date.
    EXPECT_EQ(picker->property("minimumDate").toDate(), QDate(2026, 3, 15));
    EXPECT_EQ(picker->property("selectedDate").toDate(), QDate(2026, 4, 20));
    picker->setProperty("selectedDate", QDate(2026, 5, 4));
    // pickerOk commits the selection. The new long date must appear, and the settings must hold
    // the ISO form of the same day.
    page.press(u"pickerOk"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.texts().contains(u"Montag, 4. Mai 2026"_s); }, kEventWait));
    EXPECT_EQ(fx.session->settings()->settings().examDates().value(fx.firstArea()), u"2026-05-04"_s);

    // weekday_7 is Sunday in the 1 to 7 numbering. The settings are read at once, with no wait,
    // after the press.
    page.press(u"weekday_7"_s);
    EXPECT_FALSE(fx.session->settings()->studyWeekdays().contains(7));

    // The adopt button is awaited because it only enables once the plan's per-day figure differs
    // from the current goal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.find(u"adoptButton"_s)->isEnabled(); }, kEventWait));
    page.press(u"adoptButton"_s);
    // Only the message's prefix is matched, because the adopted number depends on the plan
    // computed from the seeded rows.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QString &t : page.texts())
                if (t.startsWith(u"Tagesziel auf "_s))
                    return true;
            return false;
        },
        kEventWait));

    // Removing the date must hide the remove button and bring back the no-date text.
    page.press(u"removeDate"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.shows(u"removeDate"_s); }, kEventWait));
    EXPECT_TRUE(page.texts().contains(u"Noch kein Termin"_s));
    page.expectClean();
}

TEST(PlanPages, InstanzenzugShowsFourCardsAndContinues) {
    SessionFixture fx;
    seed(fx);
    // Seeded questions are due 20 days ahead, so none is due now and continuing must open the
    // training setup rather than a review round.
    Page page(u"InstanzenzugScreen"_s, *fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    EXPECT_TRUE(page.texts().contains(u"DU BIST HIER"_s));
    // Four connector items must exist between the cards.
    EXPECT_EQ(findAllItems(page.root, u"connector"_s).size(), 4);
    // Only the current card carries the button.
    QQuickItem *button = findShownItem(page.root, u"continueButton"_s);
    ASSERT_TRUE(button);
    QMetaObject::invokeMethod(button, "clicked"); // nothing due: the training setup
    EXPECT_EQ(fx.session->router()->location(), u"/spielen/einrichten/training"_s);
    page.expectClean();
}

/// With LUMORA_PLAN_SCREENSHOTS set: every page wide and narrow, light and dark.
TEST(PlanPages, Screenshots) {
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "LUMORA_PLAN_SCREENSHOTS not set";
    QDir().mkpath(screenshotDir());
    SessionFixture fx;
    seed(fx);
    for (const auto &[file, scroller] : {std::pair{u"StreakCalendarScreen"_s, u"streakScroller"_s},
                                         std::pair{u"StudyPlanScreen"_s, u"planScroller"_s},
                                         std::pair{u"InstanzenzugScreen"_s, u"instanzScroller"_s}})
        for (const QSize size : {QSize(1280, 800), QSize(420, 860)})
            for (const bool dark : {false, true}) {
                Page page(file, *fx.session, size, dark);
                ASSERT_TRUE(page.root) << page.warningText();
                // chopped(6) strips "Screen", so StudyPlanScreen at 420 wide in dark becomes
                // "studyplan-narrow-dark.png". Any width above 600 counts as wide.
                const QString name = file.chopped(6).toLower() + (size.width() > 600 ? u"-wide"_s : u"-narrow"_s)
                                     + (dark ? u"-dark"_s : u"-light"_s) + u".png"_s;
                const QString path = screenshotDir() + u'/' + name;
                // StudyPlanScreen is grabbed with an empty scroller name, while the other two
                // screens pass their scroller.
                EXPECT_TRUE(page.grabWholePage(path, file == u"StudyPlanScreen"_s ? QString() : scroller, 160))
                    << path.toStdString();
                EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
            }
}

} // namespace
