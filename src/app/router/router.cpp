/*
 * Carries out the navigation rules over the root stack and the five branch stacks. Each public
 * move snapshots the state, changes the stacks through goMatched, pushMatched or popTop, and
 * passes the snapshot to emitChanges, which emits only the signals whose values moved. makeEntry
 * gives each new page a fresh key, and stackFor lets a declarative move keep the leading pages of
 * the old stack that sit on the same paths.
 */
#include "app/router/router.h"

#include "app/router/route_table.h"
#include "app/router/shell_layout.h"

namespace lumora {

namespace {

QVariantList toValues(const QList<RouteEntry> &stack) {
    QVariantList values;
    values.reserve(stack.size());
    for (const RouteEntry &entry : stack)
        values.append(QVariant::fromValue(entry));
    return values;
}

QList<int> keysOf(const QList<RouteEntry> &stack) {
    QList<int> keys;
    for (const RouteEntry &entry : stack)
        keys.append(entry.key);
    return keys;
}

} // namespace

// Every branch starts with its first page and never drops below one, which the reads of last() in
// currentEntry and emitChanges depend on.
Router::Router(QObject *parent) : QObject(parent) {
    for (int branch = 0; branch < kTabCount; ++branch) {
        const int route = RouteTable::branchRoot(branch);
        const RouteDefinition &definition = RouteTable::route(route);
        _branches.at(static_cast<size_t>(branch)).append(makeEntry(RouteMatch{route, definition.pattern, {}}, {}));
    }
}

RouteEntry Router::makeEntry(const RouteMatch &match, const QVariant &extra) {
    const RouteDefinition &definition = RouteTable::route(match.route);
    RouteEntry entry;
    // Keys count up from 1 per router; emitChanges compares stacks by these keys.
    entry.key = _nextKey++;
    entry.path = match.path;
    entry.pattern = definition.pattern;
    entry.name = screenFor(match.route, match.params, extra);
    entry.params = match.params;
    entry.extra = extra;
    entry.branch = definition.branch;
    return entry;
}

QList<RouteEntry> Router::stackFor(const QList<RouteMatch> &chain, const QVariant &extra,
                                   const QList<RouteEntry> &previous) {
    // Pages that stay on the same path keep their identity, so going to a
    // branch's own location does not rebuild the pages below it.
    QList<RouteEntry> stack;
    bool reusing = true;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const bool leaf = i == chain.size() - 1;
        // Only the leaf carries the extra; its parents get an empty one, which also decides
        // whether they can be reused.
        const QVariant pageExtra = leaf ? extra : QVariant();
        // Reuse stops at the first page that differs. Example: [/profil key 1, /profil/lizenzen
        // key 5] moved to /profil/lizenzen/pakete keeps keys 1 and 5 and adds a new page; moved to
        // /profil it is just key 1.
        if (reusing && i < previous.size() && previous.at(i).path == chain.at(i).path
            && previous.at(i).extra == pageExtra) {
            stack.append(previous.at(i));
            continue;
        }
        reusing = false;
        stack.append(makeEntry(chain.at(i), pageExtra));
    }
    return stack;
}

void Router::goMatched(const RouteMatch &match, const QVariant &extra) {
    const RouteDefinition &definition = RouteTable::route(match.route);
    const QList<RouteMatch> chain = RouteTable::chain(match);
    // A full-screen move leaves the shown tab and every branch as they are.
    if (definition.isFullScreen()) {
        _root = stackFor(chain, extra, _root);
        return;
    }
    _root.clear();
    _currentTab = definition.branch;
    auto &branch = _branches.at(static_cast<size_t>(definition.branch));
    branch = stackFor(chain, extra, branch);
}

void Router::pushMatched(const RouteMatch &match, const QVariant &extra) {
    const RouteDefinition &definition = RouteTable::route(match.route);
    if (definition.isFullScreen()) {
        _root.append(makeEntry(match, extra));
        return;
    }
    _root.clear();
    _currentTab = definition.branch;
    _branches.at(static_cast<size_t>(definition.branch)).append(makeEntry(match, extra));
}

void Router::go(const QString &location, const QVariant &extra) {
    const State before = snapshot();
    // An unknown location goes to the initial location and drops the extra.
    if (const std::optional<RouteMatch> match = RouteTable::match(location))
        goMatched(*match, extra);
    else
        goMatched(*RouteTable::match(initialLocation()), {});
    emitChanges(before);
}

void Router::push(const QString &location, const QVariant &extra) {
    const State before = snapshot();
    // Even here an unknown location does a go, rebuilding the branch of the initial location.
    if (const std::optional<RouteMatch> match = RouteTable::match(location))
        pushMatched(*match, extra);
    else
        goMatched(*RouteTable::match(initialLocation()), {});
    emitChanges(before);
}

void Router::replace(const QString &location, const QVariant &extra) {
    const State before = snapshot();
    // When nothing can be popped, with no full-screen page and the shown branch on its first page,
    // the new page is only added.
    if (const std::optional<RouteMatch> match = RouteTable::match(location)) {
        popTop();
        pushMatched(*match, extra);
    } else {
        goMatched(*RouteTable::match(initialLocation()), {});
    }
    emitChanges(before);
}

bool Router::popTop() {
    if (!_root.isEmpty()) {
        _root.removeLast();
        return true;
    }
    auto &branch = _branches.at(static_cast<size_t>(_currentTab));
    if (branch.size() > 1) {
        branch.removeLast();
        return true;
    }
    return false;
}

bool Router::pop() {
    const State before = snapshot();
    const bool popped = popTop();
    emitChanges(before);
    return popped;
}

bool Router::canPop() const {
    return !_root.isEmpty() || branchStack(_currentTab).size() > 1;
}

void Router::selectTab(int index) {
    if (index < 0 || index >= kTabCount)
        return;
    const State before = snapshot();
    _root.clear();
    // Selecting the shown tab again cuts its branch back to its first page; any other tab keeps
    // its stack.
    if (index == _currentTab) {
        auto &branch = _branches.at(static_cast<size_t>(index));
        branch.resize(1);
    }
    _currentTab = index;
    emitChanges(before);
}

const RouteEntry &Router::currentEntry() const {
    if (!_root.isEmpty())
        return _root.last();
    return branchStack(_currentTab).last();
}

// An index outside the tabs gives an empty list.
QVariantList Router::branchStackValues(int branch) const {
    if (branch < 0 || branch >= kTabCount)
        return {};
    return toValues(branchStack(branch));
}

QVariantList Router::rootStackValues() const {
    return toValues(_root);
}

QVariantList Router::branchStackValues() const {
    QVariantList stacks;
    for (const QList<RouteEntry> &branch : _branches)
        stacks.append(QVariant(toValues(branch)));
    return stacks;
}

QVariantList Router::tabValues() const {
    QVariantList tabs;
    for (const TabDestination &tab : tabDestinations())
        tabs.append(QVariant::fromValue(tab));
    return tabs;
}

qreal Router::bottomBarTextScale(qreal userTextScale, qreal windowWidth) {
    return lumora::bottomBarTextScale(userTextScale, windowWidth);
}

// Copies of the tab and stacks taken before a change, for emitChanges to compare against.
Router::State Router::snapshot() const {
    return State{_currentTab, _root, _branches};
}

// A page keeps its key for life, so equal key lists mean the same pages. Each changed branch emits
// branchStackChanged before one branchStacksChanged.
void Router::emitChanges(const State &before) {
    // Location and canPop of the snapshot, worked out as location() and canPop() do for the live
    // state.
    const QString beforeLocation = before.root.isEmpty()
                                       ? before.branches.at(static_cast<size_t>(before.currentTab)).last().path
                                       : before.root.last().path;
    const bool beforeCanPop =
        !before.root.isEmpty() || before.branches.at(static_cast<size_t>(before.currentTab)).size() > 1;

    if (before.currentTab != _currentTab)
        emit currentTabChanged();
    if (keysOf(before.root) != keysOf(_root))
        emit rootStackChanged();
    bool anyBranch = false;
    for (int branch = 0; branch < kTabCount; ++branch) {
        if (keysOf(before.branches.at(static_cast<size_t>(branch))) != keysOf(branchStack(branch))) {
            anyBranch = true;
            emit branchStackChanged(branch);
        }
    }
    if (anyBranch)
        emit branchStacksChanged();
    if (beforeLocation != location())
        emit locationChanged();
    if (beforeCanPop != canPop())
        emit canPopChanged();
}

} // namespace lumora
