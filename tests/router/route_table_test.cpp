/*
 * Tests the app's route table and the routing helpers around it. Every route pattern must parse a
 * sample location into its screen, tab branch and parameters, and malformed locations must not
 * match. A trailing slash, a query and a fragment are dropped from the path, while
 * percent-encoding is decoded only in the parameters. chain lists parent pages outermost first.
 * The setup route picks its screen from the mode and any question ids. Tab destinations, the
 * bottom bar text scale and the command line location option are checked as well.
 */
#include "app/router/route_entry.h"
#include "app/router/route_table.h"
#include "app/router/shell_layout.h"
#include "app/router/tab_destination.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;

// branch is −1 for routes outside the tab bar. Otherwise it is the tab index 0–4, in the order of
// tabDestinations.
struct ParseCase {
    QString location;
    QString pattern;
    QString screen;
    int branch;
    QVariantMap params;
};

TEST(RouteTable, EveryRouteParsesWithItsParameters) {
    const QList<ParseCase> cases{
        {u"/runde/r-1"_s, u"/runde/:id"_s, u"QuizScreen"_s, -1, {{u"id"_s, u"r-1"_s}}},
        {u"/runde/r-1/ergebnis"_s, u"/runde/:id/ergebnis"_s, u"ResultScreen"_s, -1, {{u"id"_s, u"r-1"_s}}},
        {u"/shop"_s, u"/shop"_s, u"ShopScreen"_s, -1, {}},
        {u"/anprobe/hut-7"_s, u"/anprobe/:id"_s, u"TryOnScreen"_s, -1, {{u"id"_s, u"hut-7"_s}}},
        {u"/lernplan"_s, u"/lernplan"_s, u"StudyPlanScreen"_s, -1, {}},
        {u"/lernkalender"_s, u"/lernkalender"_s, u"StreakCalendarScreen"_s, -1, {}},
        {u"/instanzenzug"_s, u"/instanzenzug"_s, u"InstanzenzugScreen"_s, -1, {}},
        {u"/faecher"_s, u"/faecher"_s, u"SubjectsScreen"_s, -1, {}},
        {u"/faecher/zivilrecht"_s, u"/faecher/:areaId"_s, u"SubjectScreen"_s, -1, {{u"areaId"_s, u"zivilrecht"_s}}},
        {u"/start"_s, u"/start"_s, u"HomeScreen"_s, 0, {}},
        {u"/spielen"_s, u"/spielen"_s, u"PlayScreen"_s, 1, {}},
        {u"/spielen/einrichten/exam"_s, u"/spielen/einrichten/:mode"_s, u"QuizSetupScreen"_s, 1, {{u"mode"_s, u"exam"_s}}},
        {u"/spielen/akten"_s, u"/spielen/akten"_s, u"AktenScreen"_s, 1, {}},
        {u"/spielen/akten/a3"_s, u"/spielen/akten/:akteId"_s, u"AkteDetailScreen"_s, 1, {{u"akteId"_s, u"a3"_s}}},
        {u"/katalog"_s, u"/katalog"_s, u"CatalogScreen"_s, 2, {}},
        {u"/katalog/frage/ZPO-12"_s, u"/katalog/frage/:id"_s, u"QuestionDetailScreen"_s, 2, {{u"id"_s, u"ZPO-12"_s}}},
        {u"/charakter"_s, u"/charakter"_s, u"CharacterScreen"_s, 3, {}},
        {u"/profil"_s, u"/profil"_s, u"ProfileScreen"_s, 4, {}},
        {u"/profil/einstellungen"_s, u"/profil/einstellungen"_s, u"SettingsScreen"_s, 4, {}},
        {u"/profil/statistik"_s, u"/profil/statistik"_s, u"StatsScreen"_s, 4, {}},
        {u"/profil/erfolge"_s, u"/profil/erfolge"_s, u"AchievementsScreen"_s, 4, {}},
        {u"/profil/coins"_s, u"/profil/coins"_s, u"LedgerScreen"_s, 4, {}},
        {u"/profil/konto"_s, u"/profil/konto"_s, u"AccountScreen"_s, 4, {}},
        {u"/profil/daten"_s, u"/profil/daten"_s, u"DataScreen"_s, 4, {}},
        {u"/profil/meldungen"_s, u"/profil/meldungen"_s, u"ReportsScreen"_s, 4, {}},
        {u"/profil/hilfe"_s, u"/profil/hilfe"_s, u"HelpScreen"_s, 4, {}},
        {u"/profil/rechtliches"_s, u"/profil/rechtliches"_s, u"LegalScreen"_s, 4, {}},
        {u"/profil/lizenzen"_s, u"/profil/lizenzen"_s, u"AssetLicensesScreen"_s, 4, {}},
        {u"/profil/lizenzen/pakete"_s, u"/profil/lizenzen/pakete"_s, u"SoftwareLicensesScreen"_s, 4, {}},
    };
    // Matching the table's size makes a route added without a case here fail the test.
    ASSERT_EQ(cases.size(), RouteTable::routes().size());
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        const std::optional<RouteMatch> match = RouteTable::match(c.location);
        ASSERT_TRUE(match.has_value());
        const RouteDefinition &route = RouteTable::route(match->route);
        EXPECT_EQ(route.pattern, c.pattern);
        EXPECT_EQ(route.screen, c.screen);
        EXPECT_EQ(route.branch, c.branch);
        EXPECT_EQ(match->params, c.params);
        EXPECT_EQ(match->path, c.location);
    }
}

TEST(RouteTable, LocationsOutsideTheTableDoNotMatch) {
    // Each entry breaks the table's format in one way: empty, bare root, no leading slash, wrong
    // case, missing or empty id segment, extra segment, unknown mode, capitalised mode, or a
    // doubled slash.
    for (const QString &location :
         {u""_s, u"/"_s, u"start"_s, u"/Start"_s, u"/runde"_s, u"/runde/"_s, u"/runde//ergebnis"_s,
          u"/runde/1/ergebnis/x"_s, u"/katalog/frage"_s, u"/profil/unbekannt"_s, u"/spielen/einrichten/marathon"_s,
          u"/spielen/einrichten/Training"_s, u"//start"_s}) {
        SCOPED_TRACE(location.toStdString());
        EXPECT_FALSE(RouteTable::match(location).has_value());
    }
}

TEST(RouteTable, TrailingSlashQueryAndEncodingAreNormalised) {
    const auto slash = RouteTable::match(u"/katalog/"_s);
    ASSERT_TRUE(slash);
    EXPECT_EQ(slash->path, u"/katalog"_s);

    const auto query = RouteTable::match(u"/shop?von=home#oben"_s);
    ASSERT_TRUE(query);
    EXPECT_EQ(query->path, u"/shop"_s);

    // The id parameter is decoded, while path keeps the encoded form.
    const auto encoded = RouteTable::match(u"/katalog/frage/B-VG%20Art.%207"_s);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded->params.value(u"id"_s).toString(), u"B-VG Art. 7"_s);
    EXPECT_EQ(encoded->path, u"/katalog/frage/B-VG%20Art.%207"_s);
}

// chain ends with the match itself and begins with the outermost parent. For the result route it
// has two entries: the round page, with the id parameter carried over, and then the result page.
TEST(RouteTable, ChainListsParentPagesOutermostFirst) {
    const auto akte = RouteTable::match(u"/spielen/akten/a3"_s);
    ASSERT_TRUE(akte);
    QStringList paths;
    for (const RouteMatch &m : RouteTable::chain(*akte))
        paths.append(m.path);
    EXPECT_EQ(paths, (QStringList{u"/spielen"_s, u"/spielen/akten"_s, u"/spielen/akten/a3"_s}));

    const auto result = RouteTable::match(u"/runde/r-9/ergebnis"_s);
    ASSERT_TRUE(result);
    const QList<RouteMatch> chain = RouteTable::chain(*result);
    ASSERT_EQ(chain.size(), 2);
    EXPECT_EQ(chain.first().path, u"/runde/r-9"_s);
    EXPECT_EQ(chain.first().params.value(u"id"_s).toString(), u"r-9"_s);
}

// Training without a question list opens TrainingSetupScreen. With a list, whether a QStringList
// or a QVariantList as QML passes it, it opens QuizSetupScreen. A non-list extra such as 42 counts
// as no list. Exam always opens QuizSetupScreen.
TEST(RoundSetupRoute, ScreenDependsOnModeAndQuestionIds) {
    const int route = RouteTable::indexOf(u"/spielen/einrichten/:mode");
    ASSERT_GE(route, 0);
    const QVariantMap training{{u"mode"_s, u"training"_s}};
    const QVariantMap exam{{u"mode"_s, u"exam"_s}};
    const QVariant ids = QStringList{u"q1"_s, u"q2"_s};
    const QVariant idsFromQml = QVariantList{u"q1"_s, u"q2"_s};

    EXPECT_EQ(screenFor(route, training, {}), u"TrainingSetupScreen"_s);
    EXPECT_EQ(screenFor(route, training, ids), u"QuizSetupScreen"_s);
    EXPECT_EQ(screenFor(route, training, idsFromQml), u"QuizSetupScreen"_s);
    EXPECT_EQ(screenFor(route, training, 42), u"TrainingSetupScreen"_s);
    EXPECT_EQ(screenFor(route, exam, {}), u"QuizSetupScreen"_s);
    EXPECT_EQ(screenFor(route, exam, 42), u"QuizSetupScreen"_s);
}

// Only a non-empty list made up entirely of strings yields ids. A mixed list, a single string, a
// null variant or an empty list yield no value.
TEST(RoundSetupRoute, OnlyAListOfTextsCountsAsQuestionIds) {
    EXPECT_EQ(questionIdsFromExtra(QStringList{u"q1"_s}), QStringList{u"q1"_s});
    EXPECT_EQ(questionIdsFromExtra(QVariantList{u"q1"_s, u"q2"_s}), (QStringList{u"q1"_s, u"q2"_s}));
    EXPECT_FALSE(questionIdsFromExtra(QVariantList{u"q1"_s, 2}));
    EXPECT_FALSE(questionIdsFromExtra(u"q1"_s));
    EXPECT_FALSE(questionIdsFromExtra(QVariant()));
    EXPECT_FALSE(questionIdsFromExtra(QStringList{}));
}

TEST(TabDestinations, FiveTabsInOrder) {
    const QList<TabDestination> &tabs = tabDestinations();
    ASSERT_EQ(tabs.size(), kTabCount);
    const QStringList labels{u"Start"_s, u"Spielen"_s, u"Katalog"_s, u"Charakter"_s, u"Profil"_s};
    const QStringList paths{u"/start"_s, u"/spielen"_s, u"/katalog"_s, u"/charakter"_s, u"/profil"_s};
    for (int i = 0; i < kTabCount; ++i) {
        EXPECT_EQ(tabs.at(i).label, labels.at(i));
        EXPECT_EQ(tabs.at(i).path, paths.at(i));
        // Each tab's branch root route has that tab's path as its pattern.
        EXPECT_EQ(RouteTable::route(RouteTable::branchRoot(i)).pattern, paths.at(i));
    }
}

// At a width of 360 the scale is capped at 1.2, so 1.5 gives 1.2 and 1.1 stays. Below 360 the cap
// is 1.0, so both become 1.0, while 0.9 is already under it and passes through.
TEST(ShellLayout, BottomBarTextScaleLimits) {
    struct Case {
        qreal scale, width, expected;
    };
    for (const Case &c : {Case{1.5, 360, 1.2}, Case{1.5, 359, 1.0}, Case{1.1, 360, 1.1}, Case{1.1, 359, 1.0},
                          Case{0.9, 359, 0.9}}) {
        EXPECT_DOUBLE_EQ(bottomBarTextScale(c.scale, c.width), c.expected) << c.scale << " at " << c.width;
    }
}

// The option works as a separate value or in --location=value form. With no option, or with the
// option but no value, the result is empty.
TEST(CommandLineLocation, TakesTheLocationOptionInEitherForm) {
    const struct {
        QStringList arguments;
        QString location;
    } cases[] = {
        {{u"lumora"_s}, {}},
        {{u"lumora"_s, u"--location"_s, u"/profil/einstellungen"_s}, u"/profil/einstellungen"_s},
        {{u"lumora"_s, u"--location=/katalog"_s}, u"/katalog"_s},
        {{u"lumora"_s, u"--location"_s}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(commandLineLocation(c.arguments), c.location) << c.arguments.join(u' ').toStdString();
}

} // namespace
} // namespace lumora
