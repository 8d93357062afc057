// The panel after a checked answer: the verdict with the avatar, the legal
// panel with its source link, and the scroll that brings the panel into view.
#include "quiz_screen_model.h"

#include "features/avatar/render/avatar_image_cache.h"
#include "answer_views.h"
#include "features/avatar/domain/character_mood.h"
#include "features/catalog/ui/legal_info.h"
#include "quiz_screen_fixture.h"
#include "support/temp_dir.h"
#include "support/event_wait.h"

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using Phase = QuizController::Phase;


/// A round page of one question, its pictures read from the tree.
struct PanelPage : ScreenFixture {
    // Points the shared avatar cache at the source tree's pictures before the page loads, so the
    // panel's avatar finds its images. Text scale and reduced motion go to the theme, where they
    // decide the layout and the scroll's animation that the tests below check.
    PanelPage(QSize size, bool dark = false, double textScale = 1.0, bool reducedMotion = false)
        : ScreenFixture(dark, size) {
        AvatarImageCache::shared().setPictureRoot(sourceDir() + u"/assets/avatars"_s);
        theme->setTextScale(textScale);
        theme->setReducedMotion(reducedMotion);
    }

    // The model is looked up as a child of the loaded root, so it can only be found after the page
    // is open.
    QuizScreenModel *model() const { return root->findChild<QuizScreenModel *>(); }
    QQuickItem *body() const { return findItem(root, u"roundBody"_s); }
    QQuickItem *panel() const { return findItem(root, u"feedbackPanel"_s); }

    /// Answers the question correctly and checks it with the bottom bar's button.
    bool answerCorrectly() {
        QuizController *c = controller();
        const Question *q = question();
        // For choice questions, the card name uses the correct id's position in the controller's
        // answer order, not its position in the catalog. For other types, the first accepted text
        // is set directly on the controller.
        if (isChoiceType(q->type)) {
            const QString correct = q->correctAnswerIds->first();
            if (!click(u"answerCard"_s + QString::number(c->answerOrder().indexOf(correct))))
                return false;
        } else {
            c->setText(q->acceptedTextAnswers->first());
        }
        // The button is clicked only once the controller holds the answer and is idle. Success
        // needs both the feedback phase and a visible panel, which the scroll wait depends on.
        if (!QTest::qWaitFor([&] { return c->hasAnswer() && !c->busy(); }, test::kEventWait) || !click(u"primaryButton"_s))
            return false;
        return QTest::qWaitFor([&] { return c->phase() == Phase::Feedback && panel()->isVisible(); }, test::kEventWait);
    }

    /// Waits until the scroll to the panel has come to rest: two frames for
    /// the layout to settle and the scroll to begin, then its end.
    bool waitForScrollToSettle() {
        QObject *scroll = root->findChild<QObject *>(u"feedbackScroll"_s);
        if (!scroll)
            return false;
        nextFrame();
        nextFrame();
        // The scroll counts as done only when its animation has stopped and the body's own
        // movement has ended too.
        return QTest::qWaitFor([&] { return !scroll->property("running").toBool() && !body()->property("moving").toBool(); },
                               test::kEventWait);
    }
};

// One layout for the verdict test: the window size, the text scale, and whether the avatar is
// expected.
struct AvatarCase {
    const char *name;
    QSize size;
    double textScale;
    bool avatar;
};

class FeedbackVerdict : public ::testing::TestWithParam<AvatarCase> {};

TEST_P(FeedbackVerdict, ShowsTheAvatarOnlyInTheWideLayoutAndTheSourceLinkAlways) {
    const AvatarCase &c = GetParam();
    PanelPage s(c.size, false, c.textScale);
    ASSERT_TRUE(s.start(explicitRound(QuizMode::training, {u"ZPR-001"_s})));
    ASSERT_TRUE(s.open()) << s.warningText();
    ASSERT_TRUE(s.answerCorrectly());
    ASSERT_TRUE(s.waitForScrollToSettle());

    QQuickItem *verdict = findShownItem(s.panel(), u"verdict"_s);
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->clip()) << "the avatar reaching past the edge is cut";
    QQuickItem *avatar = findItem(verdict, u"verdictAvatar"_s);
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->isVisible(), c.avatar);
    // The verdict keeps a right margin of 124 for the avatar and 18 without it.
    EXPECT_DOUBLE_EQ(verdict->property("rightMargin").toDouble(), c.avatar ? 124 : 18);
    if (c.avatar) {
        EXPECT_EQ(avatar->size(), QSizeF(190, 264));
        // The avatar's right edge sits 34 past the verdict's width, and the clip checked above
        // cuts that part off.
        EXPECT_DOUBLE_EQ(avatar->x() + avatar->width(), verdict->width() + 34);
        EXPECT_EQ(avatar->y(), 0);
        EXPECT_FALSE(avatar->isEnabled()) << "touches go through the avatar";
        // A correct answer shows the avatar in the happy mood, using the avatar of the session's
        // outfit.
        EXPECT_EQ(avatar->property("mood").toInt(), int(CharacterMood::happy));
        EXPECT_EQ(avatar->property("avatarId").toString(), s.fx.session->outfit()->avatarId());
    }

    QQuickItem *link = findShownItem(s.panel(), u"legalSourceLink"_s);
    ASSERT_TRUE(link) << "the round shows the question's source link";
    EXPECT_EQ(link->property("text").toString(), u"Im RIS öffnen"_s);
    EXPECT_NE(findShownItem(s.panel(), u"feedbackReport"_s), nullptr) << "the panel offers \"Inhalt melden\"";

    QList<QUrl> opened;
    // Replaces the model's URL opener with one that records the URL and reports success, so the
    // click opens nothing outside the test.
    s.model()->setUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    ASSERT_TRUE(s.click(link));
    // The opener may run after the click returns, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, test::kEventWait));
    // Exactly one URL is opened, and it is the question's legal source.
    EXPECT_EQ(opened, QList<QUrl>{*legalSourceUrl(*s.question())});
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}

// The avatar threshold lies in the text scale: at 1280 wide, a scale of 1.3 still shows it and
// 1.31 hides it. A window 340 wide hides it at normal scale. The name lambda turns each case's
// name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Layouts, FeedbackVerdict,
                         ::testing::Values(AvatarCase{"wide", {1280, 900}, 1.0, true},
                                           AvatarCase{"wideAtTheScaleLimit", {1280, 900}, 1.3, true},
                                           AvatarCase{"wideLargeText", {1280, 900}, 1.31, false},
                                           AvatarCase{"narrow", {340, 900}, 1.0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// One window for the scroll test: the question to answer, the window size, and whether motion is
// reduced.
struct ScrollCase {
    const char *name;
    QString questionId;
    QSize size;
    bool reducedMotion;
};

class FeedbackScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(FeedbackScroll, BringsTheWholePanelIntoViewAboveTheBottomBar) {
    const ScrollCase &c = GetParam();
    PanelPage s(c.size, false, 1.0, c.reducedMotion);
    ASSERT_TRUE(s.start(explicitRound(QuizMode::training, {c.questionId})));
    ASSERT_TRUE(s.open()) << s.warningText();
    ASSERT_TRUE(s.answerCorrectly());
    ASSERT_TRUE(s.waitForScrollToSettle());

    QQuickItem *body = s.body();
    QQuickItem *panel = s.panel();
    QQuickItem *bar = s.item(u"primaryButton"_s);
    ASSERT_TRUE(bar);
    // Both rectangles are mapped to scene coordinates, so the panel inside the scrolled content
    // compares directly with the visible body.
    const QRectF view = body->mapRectToScene(QRectF(0, 0, body->width(), body->height()));
    const QRectF shown = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    EXPECT_LE(view.bottom(), bar->mapToScene(QPointF(0, 0)).y()) << "the list ends above the bottom bar";
    EXPECT_GT(shown.height(), 200) << "the panel has its full height";
    // A half-unit tolerance absorbs fractional positions after mapping.
    constexpr qreal slack = 0.5;
    EXPECT_GE(shown.top(), view.top() - slack);
    // A panel that fits in the view with 16 to spare must lie wholly inside it; a taller one must
    // start within 16 of the view's top. For a view 500 high, a panel up to 484 is checked at both
    // edges, while one of 490 is checked only at its top.
    if (shown.height() <= view.height() - 16) {
        EXPECT_LE(shown.bottom(), view.bottom() + slack) << "panel " << shown.top() << "–" << shown.bottom()
                                                         << ", view " << view.top() << "–" << view.bottom();
    } else {
        EXPECT_LE(shown.top(), view.top() + 16 + slack) << "a panel taller than the list shows from its top";
    }
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}

// ZPR-033 is a long question: a case text above it, a typed answer with its
// solution in the panel. On a window system (xvfb-run) the answer's result
// arrives before the page has laid the panel out, which is where a scroll
// computed at once goes wrong; the offscreen platform usually lays it out first.
INSTANTIATE_TEST_SUITE_P(Windows, FeedbackScroll,
                         ::testing::Values(ScrollCase{"longShort", u"ZPR-033"_s, {1280, 640}, false},
                                           ScrollCase{"longMedium", u"ZPR-033"_s, {1280, 820}, false},
                                           ScrollCase{"longTall", u"ZPR-033"_s, {1280, 1400}, false},
                                           ScrollCase{"longNarrow", u"ZPR-033"_s, {420, 900}, false},
                                           ScrollCase{"longTiny", u"ZPR-033"_s, {420, 520}, false},
                                           ScrollCase{"longReducedMotion", u"ZPR-033"_s, {1280, 640}, true},
                                           ScrollCase{"choiceShort", u"ZPR-040"_s, {1280, 600}, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Builds the model without loading any page, wiring it to the session and the round id. Once the
// answer is checked, the feedback it offers must carry the same legal map that legalInfo builds
// from the catalog and the question.
TEST(FeedbackPanel, BuildsItsLegalPanelAsEveryOtherPageDoes) {
    ScreenFixture s;
    ASSERT_TRUE(s.start(explicitRound(QuizMode::training, {u"ZPR-025"_s})));
    QuizScreenModel vm;
    vm.setSessionObject(s.fx.session.get());
    vm.setSessionId(s.roundId);
    QuizController *c = vm.controller();
    // The model's controller loads the round by itself, so the answer is set only after the Round
    // status is reached.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->status() == QuizController::Status::Round; }, test::kEventWait));
    const Question &q = *s.question();
    c->setText(q.acceptedTextAnswers->first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->hasAnswer() && !c->busy(); }, test::kEventWait));
    // Checks the answer by calling the model's primary action directly, with no button involved.
    vm.primaryAction();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->phase() == Phase::Feedback; }, test::kEventWait));
    const QVariantMap legal = vm.feedback().value(u"legal"_s).toMap();
    EXPECT_EQ(legal, legalInfo(*s.fx.session->boot().catalog, q));
    // This label comes from the source's host: ZPR-025 gets the generic label, unlike the RIS
    // label in the verdict test.
    EXPECT_EQ(legal.value(u"linkLabel"_s).toString(), u"Quelle öffnen"_s) << "a source on another host";
}

// Pictures for looking at: set LUMORA_SCREENSHOT_DIR to keep them.
TEST(FeedbackPanel, Screenshots) {
    // The shots run only when the directory is set; otherwise the test is skipped, not failed.
    const QString dir = qEnvironmentVariable("LUMORA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "LUMORA_SCREENSHOT_DIR not set";
    for (const bool dark : {false, true}) {
        // There are three shots per theme: the short choice question wide, and the long typed
        // question both wide and narrow, six files in all.
        for (const auto &[id, size] : {std::pair{u"ZPR-001"_s, QSize(1280, 900)}, std::pair{u"ZPR-033"_s, QSize(1280, 760)},
                                       std::pair{u"ZPR-033"_s, QSize(420, 860)}}) {
            PanelPage s(size, dark);
            ASSERT_TRUE(s.start(explicitRound(QuizMode::training, {id})));
            ASSERT_TRUE(s.open()) << s.warningText();
            ASSERT_TRUE(s.answerCorrectly());
            ASSERT_TRUE(s.waitForScrollToSettle());
            // The test waits for the avatar's picture to be ready only when the layout shows the
            // avatar.
            QQuickItem *avatar = findItem(s.panel(), u"verdictAvatar"_s);
            if (avatar->isVisible())
                ASSERT_TRUE(QTest::qWaitFor([&] { return avatar->property("ready").toBool(); }, test::kEventWait));
            s.nextFrame();
            // The width tag splits at 600, so 1280 gives wide and 420 gives narrow, and the two
            // ZPR-033 shots get different names.
            s.grab(dir + u"/feedback-"_s + id + (size.width() > 600 ? u"-wide"_s : u"-narrow"_s)
                   + (dark ? u"-dark"_s : u"-light"_s) + u".png"_s);
        }
    }
}

} // namespace
