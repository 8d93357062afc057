#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantMap>

#include <optional>

namespace lumora {

/// One route of the app: its full path pattern ("/katalog/frage/:id"), the
/// screen it shows, the navigator it opens on (a tab's branch or, with
/// branch -1, the root navigator above the shell) and its parent route.
struct RouteDefinition {
    QString pattern;
    QString screen;
    int branch = -1;
    int parent = -1;
    /// Reached by its address, the page stands alone instead of over its
    /// parent: a subject opened directly has nothing to go back to but home.
    bool standsAlone = false;

    bool isFullScreen() const { return branch < 0; }
};

/// A location matched against the table: the route, the location as the
/// router keeps it and the path parameters by name (always non-empty texts).
struct RouteMatch {
    int route = -1;
    QString path;
    QVariantMap params;
};

/// The fixed table of every location the app navigates to. Matching is
/// exact: letter case counts, a single trailing slash and any query or
/// fragment are ignored, and a parameter segment is never empty.
class RouteTable {
public:
    static const QList<RouteDefinition> &routes();
    static const RouteDefinition &route(int index) { return routes().at(index); }
    static int indexOf(QStringView pattern);

    static std::optional<RouteMatch> match(QStringView location);
    /// The match followed up its parents to the top: the pages that a
    /// declarative move to the location puts on its navigator, outermost first.
    static QList<RouteMatch> chain(const RouteMatch &match);
    /// The route of the first page of a tab's branch.
    static int branchRoot(int branch);
};

/// The location the app starts on and falls back to.
QString initialLocation();

/// The location asked for on the command line ("--location /profil" or
/// "--location=/profil"), or empty to start on the initial one.
QString commandLineLocation(const QStringList &arguments);

} // namespace lumora
