/*
 * Checks how the Router moves between five tabbed branch stacks and one root stack for full-screen
 * pages, driven by go, push, replace, pop and selectTab. Each branch starts at its first page,
 * which never closes. A tab path switches the shown tab and closes every full-screen page, while a
 * full-screen path stacks above the tab that stays shown. Unknown paths fall back to the start
 * tab. The tests also cover which change signals fire for each call and how the stacks read as
 * QVariant values through QML properties.
 */
#include "app/router/router.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;

// Collects the path of each entry in stack order, bottom page first, so a whole stack can be
// compared as one list.
QStringList paths(const QList<RouteEntry> &stack) {
    QStringList list;
    for (const RouteEntry &entry : stack)
        list.append(entry.path);
    return list;
}

// A fresh router shows tab 0 at /start with no full-screen pages, and every branch already holds
// its own first page, e.g. branch 2 holds only /katalog.
TEST(Router, StartsOnTheHomeTabWithEveryBranchAtItsFirstPage) {
    Router router;
    EXPECT_EQ(router.currentTab(), 0);
    EXPECT_EQ(router.location(), u"/start"_s);
    EXPECT_TRUE(router.rootStack().isEmpty());
    EXPECT_FALSE(router.canPop());
    EXPECT_EQ(paths(router.branchStack(2)), QStringList{u"/katalog"_s});
    EXPECT_EQ(router.branchStack(2).first().name, u"CatalogScreen"_s);
}

TEST(Router, UnknownLocationsFallBackToStart) {
    // Runs the same scenario once for each of go, push and replace through member pointers with
    // the shared (path, extra) signature. Each run starts with a catalog child page and /shop on
    // the root stack.
    for (const auto operation : {&Router::go, &Router::push, &Router::replace}) {
        Router router;
        router.go(u"/katalog/frage/q1"_s);
        router.push(u"/shop"_s);
        (router.*operation)(u"/nirgendwo"_s, {});
        EXPECT_EQ(router.currentTab(), 0);
        EXPECT_EQ(router.location(), u"/start"_s);
        EXPECT_TRUE(router.rootStack().isEmpty());
        // The other branches keep their pages.
        EXPECT_EQ(paths(router.branchStack(2)), (QStringList{u"/katalog"_s, u"/katalog/frage/q1"_s}));
    }
}

// A deep tab path is expanded into every parent page: /spielen/akten/a3 yields three entries, and
// the last segment becomes the akteId parameter.
TEST(Router, GoToATabLocationBuildsItsParentPages) {
    Router router;
    router.go(u"/spielen/akten/a3"_s);
    EXPECT_EQ(router.currentTab(), 1);
    EXPECT_EQ(paths(router.branchStack(1)), (QStringList{u"/spielen"_s, u"/spielen/akten"_s, u"/spielen/akten/a3"_s}));
    EXPECT_EQ(router.currentEntry().params.value(u"akteId"_s).toString(), u"a3"_s);
    EXPECT_EQ(router.currentEntry().branch, 1);
}

// Going back to a shorter path drops the deeper pages but keeps the first page's key, so a key
// follows one page instance across navigation.
TEST(Router, GoKeepsPagesThatStayOnTheirPath) {
    Router router;
    const int firstKey = router.branchStack(1).first().key;
    router.go(u"/spielen/akten"_s);
    router.go(u"/spielen"_s);
    EXPECT_EQ(paths(router.branchStack(1)), QStringList{u"/spielen"_s});
    EXPECT_EQ(router.branchStack(1).first().key, firstKey);
}

// Leaving a tab keeps its stack as it was; selecting the tab that is already shown trims its
// branch to the first page, keeps that page's key and emits branchStackChanged once with the
// branch index.
TEST(Router, ReselectingTheCurrentTabResetsItsBranch) {
    Router router;
    router.go(u"/katalog"_s);
    router.push(u"/katalog/frage/q1"_s);
    const int catalogKey = router.branchStack(2).first().key;

    // Another tab and back: the child page is still there.
    router.selectTab(0);
    EXPECT_EQ(router.location(), u"/start"_s);
    router.selectTab(2);
    EXPECT_EQ(router.location(), u"/katalog/frage/q1"_s);

    QSignalSpy branch(&router, &Router::branchStackChanged);
    router.selectTab(2);
    EXPECT_EQ(paths(router.branchStack(2)), QStringList{u"/katalog"_s});
    EXPECT_EQ(router.branchStack(2).first().key, catalogKey);
    ASSERT_EQ(branch.count(), 1);
    EXPECT_EQ(branch.first().first().toInt(), 2);
}

// Five tabs exist (0 to 4), so 5 and -1 change nothing and emit no currentTabChanged.
TEST(Router, SelectingATabOutOfRangeIsIgnored) {
    Router router;
    QSignalSpy tab(&router, &Router::currentTabChanged);
    router.selectTab(5);
    router.selectTab(-1);
    EXPECT_EQ(router.currentTab(), 0);
    EXPECT_EQ(tab.count(), 0);
}

TEST(Router, PushPopAndReplaceWithinABranch) {
    Router router;
    router.selectTab(4);
    router.push(u"/profil/statistik"_s);
    router.push(u"/profil/erfolge"_s);
    EXPECT_EQ(paths(router.branchStack(4)),
              (QStringList{u"/profil"_s, u"/profil/statistik"_s, u"/profil/erfolge"_s}));

    // replace swaps only the top page: erfolge becomes coins, and the pages below stay.
    router.replace(u"/profil/coins"_s);
    EXPECT_EQ(paths(router.branchStack(4)), (QStringList{u"/profil"_s, u"/profil/statistik"_s, u"/profil/coins"_s}));

    // Two pops remove coins and statistik, leaving only the first page.
    EXPECT_TRUE(router.pop());
    EXPECT_TRUE(router.pop());
    EXPECT_FALSE(router.canPop());
    // The branch's first page never closes.
    EXPECT_FALSE(router.pop());
    EXPECT_EQ(paths(router.branchStack(4)), QStringList{u"/profil"_s});

    // Replacing the first page keeps it and adds the new one above.
    router.replace(u"/profil/hilfe"_s);
    EXPECT_EQ(paths(router.branchStack(4)), (QStringList{u"/profil"_s, u"/profil/hilfe"_s}));
}

// A path that belongs to tab 4 switches the shown tab from 0 to 4 and stacks above that branch's
// first page; branch 0 is untouched.
TEST(Router, PushingAnotherTabsPageShowsThatTab) {
    Router router;
    router.push(u"/profil/einstellungen"_s);
    EXPECT_EQ(router.currentTab(), 4);
    EXPECT_EQ(paths(router.branchStack(4)), (QStringList{u"/profil"_s, u"/profil/einstellungen"_s}));
    EXPECT_EQ(paths(router.branchStack(0)), QStringList{u"/start"_s});
}

// Pages outside every tab go on the root stack with branch -1, above the shell.
TEST(Router, FullScreenRoutesLandOnTheRootStack) {
    Router router;
    router.go(u"/katalog/frage/q1"_s);
    router.push(u"/shop"_s);
    router.push(u"/anprobe/hut-7"_s);
    EXPECT_EQ(paths(router.rootStack()), (QStringList{u"/shop"_s, u"/anprobe/hut-7"_s}));
    EXPECT_EQ(router.currentEntry().branch, -1);
    // The shell stays underneath, on the tab that was shown.
    EXPECT_EQ(router.currentTab(), 2);
    EXPECT_EQ(paths(router.branchStack(2)), (QStringList{u"/katalog"_s, u"/katalog/frage/q1"_s}));

    // Popping both full-screen pages shows the top of the tab branch again.
    router.pop();
    router.pop();
    EXPECT_TRUE(router.rootStack().isEmpty());
    EXPECT_EQ(router.location(), u"/katalog/frage/q1"_s);

    // go to a full-screen path puts it on the root stack and leaves the shown tab at 2.
    router.go(u"/faecher/zivilrecht"_s);
    EXPECT_EQ(paths(router.rootStack()), (QStringList{u"/faecher/zivilrecht"_s}));
    EXPECT_EQ(router.currentTab(), 2);

    // A tab location closes every full-screen page.
    router.go(u"/start"_s);
    EXPECT_TRUE(router.rootStack().isEmpty());
    EXPECT_EQ(router.currentTab(), 0);
}

// Opened by go, a subject page sits alone on the root stack, so pop returns to the shell. Pushed
// above the subjects page, pop returns to that page instead.
TEST(Router, ASubjectOpenedByItsAddressStandsAloneAndOneOpenedFromTheSubjectsGoesBackToThem) {
    Router router;
    router.go(u"/faecher/CivilProcedure"_s);
    EXPECT_EQ(router.currentEntry().params.value(u"areaId"_s).toString(), u"CivilProcedure"_s);
    EXPECT_EQ(paths(router.rootStack()), (QStringList{u"/faecher/CivilProcedure"_s}));
    ASSERT_TRUE(router.pop());
    EXPECT_EQ(router.location(), u"/start"_s);
    EXPECT_FALSE(router.canPop());

    // Pushed from the subjects page, as the app opens it, it goes back there.
    router.push(u"/faecher"_s);
    router.push(u"/faecher/CivilProcedure"_s);
    ASSERT_TRUE(router.pop());
    EXPECT_EQ(router.location(), u"/faecher"_s);
    EXPECT_EQ(router.currentEntry().name, u"SubjectsScreen"_s);
}

// The round opens as a full-screen QuizScreen above branch 1, and its id comes from the /runde/:id
// pattern.
TEST(Router, RoundAndItsResultCoverTheShell) {
    Router router;
    router.go(u"/spielen"_s);
    router.push(u"/spielen/einrichten/training"_s);
    router.push(u"/runde/r-1"_s);
    EXPECT_EQ(router.currentEntry().name, u"QuizScreen"_s);
    EXPECT_EQ(router.currentEntry().params.value(u"id"_s).toString(), u"r-1"_s);

    // The result takes the round's place, so back does not return to it.
    router.replace(u"/runde/r-1/ergebnis"_s);
    // Replacing the round with its result keeps the root stack at one entry, so pop goes straight
    // back to the setup page in branch 1.
    ASSERT_EQ(router.rootStack().size(), 1);
    EXPECT_EQ(router.currentEntry().name, u"ResultScreen"_s);
    EXPECT_EQ(router.currentEntry().pattern, u"/runde/:id/ergebnis"_s);
    EXPECT_EQ(router.currentEntry().params.value(u"id"_s).toString(), u"r-1"_s);
    EXPECT_EQ(router.currentTab(), 1);

    router.pop();
    EXPECT_EQ(router.location(), u"/spielen/einrichten/training"_s);
}

// go to a result builds its round page below it, the same way a tab path builds its parents; the
// tab stays 0.
TEST(Router, GoToTheResultPutsTheRoundBelowIt) {
    Router router;
    router.go(u"/runde/r-2/ergebnis"_s);
    EXPECT_EQ(paths(router.rootStack()), (QStringList{u"/runde/r-2"_s, u"/runde/r-2/ergebnis"_s}));
    EXPECT_EQ(router.currentTab(), 0);
}

// The extra chooses the screen for the same path: no extra gives TrainingSetupScreen, a string
// list gives QuizSetupScreen with those question ids, and an integer extra on the exam path gives
// QuizSetupScreen with no question ids.
TEST(Router, SetupRouteCarriesItsExtra) {
    Router router;
    router.push(u"/spielen/einrichten/training"_s);
    EXPECT_EQ(router.currentEntry().name, u"TrainingSetupScreen"_s);
    EXPECT_FALSE(router.currentEntry().hasQuestionIds());

    router.push(u"/spielen/einrichten/training"_s, QStringList{u"q1"_s, u"q2"_s});
    EXPECT_EQ(router.currentEntry().name, u"QuizSetupScreen"_s);
    EXPECT_EQ(router.currentEntry().questionIdsOrEmpty(), (QStringList{u"q1"_s, u"q2"_s}));

    router.push(u"/spielen/einrichten/exam"_s, 7);
    EXPECT_EQ(router.currentEntry().name, u"QuizSetupScreen"_s);
    EXPECT_EQ(router.currentEntry().param(u"mode"_s), u"exam"_s);
    EXPECT_FALSE(router.currentEntry().hasQuestionIds());
}

// Each signal counts only the part that changed: a full-screen push touches the root stack,
// location and canPop, but neither the tab nor the branches.
TEST(Router, SignalsNameWhatChanged) {
    Router router;
    QSignalSpy tab(&router, &Router::currentTabChanged);
    QSignalSpy root(&router, &Router::rootStackChanged);
    QSignalSpy branches(&router, &Router::branchStacksChanged);
    QSignalSpy location(&router, &Router::locationChanged);
    QSignalSpy canPop(&router, &Router::canPopChanged);

    router.push(u"/shop"_s);
    EXPECT_EQ(root.count(), 1);
    EXPECT_EQ(location.count(), 1);
    EXPECT_EQ(canPop.count(), 1);
    EXPECT_EQ(tab.count(), 0);
    EXPECT_EQ(branches.count(), 0);

    router.pop();
    router.pop(); // nothing left to close: no signal
    // The first pop emits each of the three signals again; the second pop on an empty root stack
    // emits none, so each count is 2.
    EXPECT_EQ(root.count(), 2);
    EXPECT_EQ(location.count(), 2);
    EXPECT_EQ(canPop.count(), 2);
}

// Reads the stacks as QML does, through properties: branchStacks is a list of five lists of
// RouteEntry values. A string extra given to go is kept only on the entry it opened, and an
// out-of-range index yields an empty list.
TEST(Router, QmlReadsTheStacksAsValues) {
    Router router;
    router.go(u"/katalog/frage/q1"_s, u"aus der Suche"_s);
    EXPECT_EQ(router.property("currentTab").toInt(), 2);
    const QVariantList stacks = router.property("branchStacks").toList();
    ASSERT_EQ(stacks.size(), 5);
    const QVariantList catalog = stacks.at(2).toList();
    ASSERT_EQ(catalog.size(), 2);
    const auto detail = catalog.at(1).value<RouteEntry>();
    EXPECT_EQ(detail.name, u"QuestionDetailScreen"_s);
    EXPECT_EQ(detail.extra.toString(), u"aus der Suche"_s);
    EXPECT_FALSE(catalog.at(0).value<RouteEntry>().extra.isValid());
    EXPECT_EQ(router.property("tabs").toList().size(), 5);
    EXPECT_EQ(router.branchStackValues(9).size(), 0);
}

} // namespace
} // namespace lumora
