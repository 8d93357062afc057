/*
 * Builds the route table once from a flat declaration list and matches locations against it.
 * buildTable joins each child's path onto its parent's full pattern and links it to the parent's
 * index. match strips query, fragment and one trailing slash, compares segment by segment and
 * returns the first route that fits, with decoded parameters and a re-encoded path. chain follows
 * the parent links back up so a navigator can hold every page above the match.
 */
#include "app/router/route_table.h"

#include "features/quiz/domain/quiz_mode.h"

#include <QUrl>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

struct RouteDeclaration {
    QString path;   // own path; a child's is relative to its parent
    QString parent; // full pattern of the parent, empty for a top route
    QString screen;
    // 0 to 4 for a tab's branch, -1 for a full-screen route on the root navigator.
    int branch;
    bool standsAlone = false;
};

QList<RouteDefinition> buildTable() {
    // Full-screen routes first, in the router's order, then the five
    // branches of the tab shell in tab order.
    const QList<RouteDeclaration> declarations{
        {u"/runde/:id"_s, {}, u"QuizScreen"_s, -1},
        {u"ergebnis"_s, u"/runde/:id"_s, u"ResultScreen"_s, -1},
        {u"/shop"_s, {}, u"ShopScreen"_s, -1},
        {u"/anprobe/:id"_s, {}, u"TryOnScreen"_s, -1},
        {u"/lernplan"_s, {}, u"StudyPlanScreen"_s, -1},
        {u"/lernkalender"_s, {}, u"StreakCalendarScreen"_s, -1},
        {u"/instanzenzug"_s, {}, u"InstanzenzugScreen"_s, -1},
        {u"/faecher"_s, {}, u"SubjectsScreen"_s, -1},
        {u":areaId"_s, u"/faecher"_s, u"SubjectScreen"_s, -1, true},
        {u"/start"_s, {}, u"HomeScreen"_s, 0},
        {u"/spielen"_s, {}, u"PlayScreen"_s, 1},
        {u"einrichten/:mode"_s, u"/spielen"_s, u"QuizSetupScreen"_s, 1},
        {u"akten"_s, u"/spielen"_s, u"AktenScreen"_s, 1},
        {u":akteId"_s, u"/spielen/akten"_s, u"AkteDetailScreen"_s, 1},
        {u"/katalog"_s, {}, u"CatalogScreen"_s, 2},
        {u"frage/:id"_s, u"/katalog"_s, u"QuestionDetailScreen"_s, 2},
        {u"/charakter"_s, {}, u"CharacterScreen"_s, 3},
        {u"/profil"_s, {}, u"ProfileScreen"_s, 4},
        {u"einstellungen"_s, u"/profil"_s, u"SettingsScreen"_s, 4},
        {u"statistik"_s, u"/profil"_s, u"StatsScreen"_s, 4},
        {u"erfolge"_s, u"/profil"_s, u"AchievementsScreen"_s, 4},
        {u"coins"_s, u"/profil"_s, u"LedgerScreen"_s, 4},
        {u"konto"_s, u"/profil"_s, u"AccountScreen"_s, 4},
        {u"daten"_s, u"/profil"_s, u"DataScreen"_s, 4},
        {u"meldungen"_s, u"/profil"_s, u"ReportsScreen"_s, 4},
        {u"hilfe"_s, u"/profil"_s, u"HelpScreen"_s, 4},
        {u"rechtliches"_s, u"/profil"_s, u"LegalScreen"_s, 4},
        {u"lizenzen"_s, u"/profil"_s, u"AssetLicensesScreen"_s, 4},
        {u"pakete"_s, u"/profil/lizenzen"_s, u"SoftwareLicensesScreen"_s, 4},
    };
    QList<RouteDefinition> table;
    for (const RouteDeclaration &declared : declarations) {
        // A top route's declared path is already absolute and becomes its pattern unchanged;
        // parent starts at -1.
        RouteDefinition route{declared.path, declared.screen, declared.branch, -1, declared.standsAlone};
        // The parent is searched only among routes already appended, so a child must be declared
        // after its parent or its parent index stays -1. Example: "pakete" under
        // "/profil/lizenzen" becomes "/profil/lizenzen/pakete" with the index of
        // "/profil/lizenzen" as parent.
        if (!declared.parent.isEmpty()) {
            for (qsizetype i = 0; i < table.size(); ++i) {
                if (table.at(i).pattern == declared.parent)
                    route.parent = static_cast<int>(i);
            }
            route.pattern = declared.parent + u'/' + declared.path;
        }
        table.append(route);
    }
    return table;
}

bool isQuizModeName(const QString &name) {
    for (const QuizMode mode : allQuizModes) {
        if (quizModeName(mode) == name)
            return true;
    }
    return false;
}

// A literal segment must be equal, letter case included; a ':name' segment takes any text that is
// non-empty after percent-decoding. Example: [katalog, frage, :id] against [katalog, frage, a%20b]
// gives {id: "a b"}.
std::optional<QVariantMap> matchPattern(const QList<QStringView> &patternParts, const QList<QStringView> &parts) {
    if (patternParts.size() != parts.size())
        return std::nullopt;
    QVariantMap params;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView want = patternParts.at(i);
        const QStringView have = parts.at(i);
        if (want.startsWith(u':')) {
            // Decoding here and encoding again in fillPattern give one spelling per path: "a b"
            // and "a%20b" both end up as "a%20b".
            const QString value = QUrl::fromPercentEncoding(have.toUtf8());
            if (value.isEmpty())
                return std::nullopt;
            params.insert(want.mid(1).toString(), value);
        } else if (want != have) {
            return std::nullopt;
        }
    }
    return params;
}

// A parameter the map lacks fills its segment with an empty text.
QString fillPattern(const QString &pattern, const QVariantMap &params) {
    QStringList parts = pattern.split(u'/');
    for (QString &part : parts) {
        if (part.startsWith(u':'))
            part = QString::fromUtf8(QUrl::toPercentEncoding(params.value(part.mid(1)).toString()));
    }
    return parts.join(u'/');
}

} // namespace

QString initialLocation() {
    return u"/start"_s;
}

// The first option found wins; a bare "--location" as the last argument is passed over, and
// "--location=" returns an empty text.
QString commandLineLocation(const QStringList &arguments) {
    const QString option = u"--location"_s;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == option && i + 1 < arguments.size())
            return arguments.at(i + 1);
        if (argument.startsWith(option + u'='))
            return argument.mid(option.size() + 1);
    }
    return {};
}

const QList<RouteDefinition> &RouteTable::routes() {
    static const QList<RouteDefinition> table = buildTable();
    return table;
}

int RouteTable::indexOf(QStringView pattern) {
    const QList<RouteDefinition> &table = routes();
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (table.at(i).pattern == pattern)
            return static_cast<int>(i);
    }
    return -1;
}

int RouteTable::branchRoot(int branch) {
    const QList<RouteDefinition> &table = routes();
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (table.at(i).branch == branch && table.at(i).parent < 0)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<RouteMatch> RouteTable::match(QStringView location) {
    QStringView path = location;
    for (const QChar stop : {u'?', u'#'}) {
        if (const qsizetype cut = path.indexOf(stop); cut >= 0)
            path = path.left(cut);
    }
    // A bare "/" is kept and splits into one empty segment, which no pattern matches; the same
    // holds for any empty segment, such as in "/profil//daten".
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (!path.startsWith(u'/'))
        return std::nullopt;
    const QList<QStringView> parts = path.mid(1).split(u'/');

    const QList<RouteDefinition> &table = routes();
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QString &pattern = table.at(i).pattern;
        const std::optional<QVariantMap> params = matchPattern(QStringView(pattern).mid(1).split(u'/'), parts);
        // Routes are tried in table order and the first fit decides; an unknown mode ends matching
        // at once, so "/spielen/einrichten/foo" gives no match.
        if (!params)
            continue;
        // A setup route exists only for the modes the app knows.
        if (params->contains(u"mode"_s) && !isQuizModeName(params->value(u"mode"_s).toString()))
            return std::nullopt;
        // The kept path is rebuilt from the parameters, so it carries no query, fragment or
        // trailing slash.
        return RouteMatch{static_cast<int>(i), fillPattern(pattern, *params), *params};
    }
    return std::nullopt;
}

// Example: "/spielen/akten/7" gives "/spielen", "/spielen/akten", "/spielen/akten/7"; a route that
// stands alone, such as "/faecher/x", gives only itself.
QList<RouteMatch> RouteTable::chain(const RouteMatch &match) {
    QList<RouteMatch> result{match};
    if (route(match.route).standsAlone)
        return result;
    for (int parent = route(match.route).parent; parent >= 0; parent = route(parent).parent) {
        const QString &pattern = route(parent).pattern;
        QVariantMap params;
        // Each parent takes from the match just the parameters its own pattern names, so
        // "/runde/5/ergebnis" puts "/runde/5" below it.
        for (const QStringView part : QStringView(pattern).split(u'/')) {
            if (part.startsWith(u':'))
                params.insert(part.mid(1).toString(), match.params.value(part.mid(1).toString()));
        }
        result.prepend(RouteMatch{parent, fillPattern(pattern, params), params});
    }
    return result;
}

} // namespace lumora
