/*
 * Boots the whole app window and plays an Akte stage through the real router, quiz controller and
 * result page. AktenApp boots the app, makes the first area the active exam and picks the first
 * Akte of kind section whose section key appears in that exam's catalog. The first test answers
 * every item of stage 1 correctly through answerCorrectly, then follows the result page to the
 * unlocked certificate and back to the Akte, where stage 1 is stamped and stage 2 comes next. The
 * second test routes to an Akte id that does not exist and expects the empty state.
 */
#include "../app/app_window.h"
#include "core/design/format.h"
#include "features/catalog/domain/catalog.h"
#include "features/quiz/application/quiz_controller.h"
#include "round_services.h"
#include "support/db_settle.h"
#include "support/event_wait.h"

#include <QQuickItem>
#include <QTimeZone>
#include <QtQml/QQmlExtensionPlugin>

#include <qcoro/qcorotask.h>

Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AppPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// Answers the round's current question the way that counts as correct:
/// every right option, the right order, an accepted text, or an own
/// assessment of "richtig" where the text does not match.
void answerCorrectly(AppSession &session, QuizController *c) {
    // Looks up the current question in the catalog to learn its right answer; each branch below
    // uses a single kind of answer.
    const Question *q = session.boot().catalog->questionById(c->questionId());
    ASSERT_TRUE(q);
    // An ordering question gets the full correct order, and a choice question gets each correct
    // option toggled once; anything else gets the first accepted text, or "Antwort" when the
    // question has none.
    if (q->correctOrder)
        QCoro::waitFor(c->setOrderAsync(*q->correctOrder));
    else if (q->correctAnswerIds)
        for (const QString &id : *q->correctAnswerIds)
            QCoro::waitFor(c->toggleChoiceAsync(id));
    else
        QCoro::waitFor(c->setTextAsync(q->acceptedTextAnswers && !q->acceptedTextAnswers->isEmpty()
                                           ? q->acceptedTextAnswers->first()
                                           : u"Antwort"_s));
    // QCoro::waitFor runs the event loop until each async step finishes, so the phase read next
    // reflects the submitted answer.
    QCoro::waitFor(c->submitAsync());
    // A text that was not matched goes to self-assessment, where "richtig" is given; every path
    // must then end in Feedback.
    if (c->phase() == QuizController::Phase::SelfAssessment)
        QCoro::waitFor(c->selfAssessAsync(true));
    ASSERT_EQ(c->phase(), QuizController::Phase::Feedback);
}

struct AktenApp {
    AppWindow w;
    QString akteId;

    /// The running app with the first subject chosen and its first Akte picked.
    bool start() {
        // A failed boot returns false at once, and the test prints the window's warnings.
        if (!w.boot())
            return false;
        AppSession &s = session();
        // Takes the id of the first area from the catalog and waits for the active exam to be
        // stored.
        const QString area = s.boot().catalog->areas().first().id;
        s.settings()->setActiveExam(area).waitForFinished();
        const auto catalog = s.examCatalog();
        // Every Akte and section is still visited, but the isEmpty guard keeps the first match;
        // akteId stays empty, and start fails, when no Akte of kind section belongs to the exam's
        // sections.
        for (const AkteDef &akte : s.akten()) {
            for (const Section *section : catalog->sections())
                if (section->key() == akte.sectionKey && akte.kind == AkteKind::section && akteId.isEmpty())
                    akteId = akte.id;
        }
        return !akteId.isEmpty() && settle(s.database());
    }

    AppSession &session() const { return *w.root->session(); }

    /// The shown item of that name, once it is there.
    QQuickItem *waitShown(const QString &name) {
        QQuickItem *item = nullptr;
        (void)QTest::qWaitFor([&] { return (item = findShownItem(w.window()->contentItem(), name)) != nullptr; },
                        test::kEventWait);
        return item;
    }

    /// A tap on the button, wherever the page has scrolled or slid to.
    static void press(QQuickItem *button) {
        // Emitting clicked directly does not depend on where the button sits on screen, so
        // scrolling and slide animations cannot make the tap miss.
        ASSERT_TRUE(button);
        QMetaObject::invokeMethod(button, "clicked");
    }

    bool waitText(const QString &text) {
        return QTest::qWaitFor([&] { return w.texts().contains(text); }, test::kEventWait);
    }
};

TEST(AktenPages, AStagePlayedFromTheDetailPageStampsItAndTheResultOpensTheNewCertificate) {
    AktenApp app;
    ASSERT_TRUE(app.start()) << app.w.warningText();
    ASSERT_TRUE(app.w.resize(1280, 800));
    app.w.router().go(u"/spielen/akten/"_s + app.akteId);
    ASSERT_TRUE(app.waitShown(u"akteDetailScreen"_s));
    // A fresh session starts with no stamps out of five stages.
    ASSERT_TRUE(app.waitText(u"0 von 5 Stempeln"_s));

    QQuickItem *start = app.waitShown(u"stageStart_1"_s);
    ASSERT_TRUE(start);
    AktenApp::press(start);
    // Starting a stage routes to /runde/<id>; on failure, the route, the shown texts and the
    // warnings are printed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.w.router().location().startsWith(u"/runde/"_s); }, test::kEventWait))
        << app.w.router().location().toStdString() << " " << app.w.texts().join(u" | ").toStdString()
        << app.w.warningText();
    // mid(7) cuts off the seven characters of "/runde/" and leaves the round id.
    const QString roundId = app.w.router().location().mid(7);
    QuizController *c = RoundServices::of(&app.session())->controller(roundId);
    ASSERT_TRUE(c);
    // The controller may still be loading, so the round has to reach its Round status before any
    // answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->status() == QuizController::Status::Round; }, test::kEventWait));
    EXPECT_TRUE(c->title().endsWith(u" · Etappe 1"_s)) << c->title().toStdString();

    const int count = c->itemCount();
    for (int i = 0; i < count; ++i) {
        // Each item is answered only once the controller has moved to that index and is waiting
        // for an answer; answering earlier would hit the previous item or the wrong phase.
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->index() == i && c->phase() == QuizController::Phase::Answering; },
                                    test::kEventWait));
        answerCorrectly(app.session(), c);
        QCoro::waitFor(c->nextAsync());
    }
    // After the last item, the router moves to the round's result page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.w.router().location().endsWith(u"/ergebnis"_s); }, test::kEventWait));

    // The first finished round unlocks "Erste Runde": its notice opens the
    // certificate, dated today.
    QQuickItem *notice = app.waitShown(u"openCertificate"_s);
    ASSERT_TRUE(notice);
    AktenApp::press(notice);
    ASSERT_TRUE(app.waitShown(u"certificateScreen"_s));
    EXPECT_TRUE(app.waitText(u"„Erste Runde“"_s));
    // Today's date is taken from the session's clock in the system time zone, the same date that
    // the certificate prints.
    const QDate today = app.session().clock().now().toDateTime().toTimeZone(QTimeZone::systemTimeZone()).date();
    EXPECT_TRUE(app.w.texts().contains(u"Wien, am "_s + formatDate(today)));
    AktenApp::press(app.waitShown(u"continueLearning"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !findShownItem(app.w.window()->contentItem(), u"certificateScreen"_s); },
                                test::kEventWait));

    QQuickItem *toAkte = app.waitShown(u"resultToAkte"_s);
    ASSERT_TRUE(toAkte);
    AktenApp::press(toAkte);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.w.router().location() == u"/spielen/akten/"_s + app.akteId; },
                                test::kEventWait));
    // Back on the Akte, one of five stages is stamped.
    ASSERT_TRUE(app.waitText(u"1 von 5 Stempeln"_s)) << app.w.texts().join(u" | ").toStdString();
    QQuickItem *first = app.waitShown(u"stageTile_1"_s);
    ASSERT_TRUE(first);
    // Stage 1's tile data carries the stamp, stage 2 now offers its start, and stage 1 can be
    // played again.
    EXPECT_TRUE(first->property("tile").toMap().value(u"stamped"_s).toBool());
    EXPECT_TRUE(app.waitShown(u"stageStart_2"_s)) << "stage 2 is the next one";
    EXPECT_TRUE(app.waitShown(u"stageAgain_1"_s));

    app.w.router().go(u"/spielen/akten"_s);
    ASSERT_TRUE(app.waitShown(u"aktenScreen"_s));
    QQuickItem *card = app.waitShown(u"akteCard_"_s + app.akteId);
    ASSERT_TRUE(card);
    // The overview card shows the same count as the detail page.
    EXPECT_EQ(card->property("card").toMap().value(u"stampsLine"_s).toString(), u"1 von 5"_s);
    EXPECT_TRUE(app.w.warnings.isEmpty()) << app.w.warningText();
    const QStringList dead = unhandledControls(app.w.window()->contentItem());
    EXPECT_TRUE(dead.isEmpty()) << dead.join(u'\n').toStdString();
}

TEST(AktenPages, AnUnknownAkteShowsTheEmptyState) {
    AktenApp app;
    ASSERT_TRUE(app.start()) << app.w.warningText();
    // An id that the catalog lacks must lead to the empty state with its title and explanation.
    app.w.router().go(u"/spielen/akten/akte.gibt.es.nicht"_s);
    ASSERT_TRUE(app.waitShown(u"akteNotFound"_s));
    EXPECT_TRUE(app.waitText(u"Akt nicht gefunden"_s));
    EXPECT_TRUE(app.w.texts().contains(u"Dieser Akt ist im aktuellen Fragenbestand nicht mehr enthalten."_s));
    EXPECT_TRUE(app.w.warnings.isEmpty()) << app.w.warningText();
}

} // namespace
