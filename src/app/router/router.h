#pragma once

#include "app/router/route_entry.h"
#include "app/router/route_table.h"
#include "app/router/tab_destination.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>

namespace lumora {

/// The app's navigation state: five tab branches, each with its own stack of
/// pages that stays while another tab is shown, and the root stack of
/// full-screen pages that cover the shell. A QML shell mirrors the stacks;
/// every rule of where a location goes lives here.
///
/// - `go` moves declaratively: a tab location shows that tab with the
///   location and its parent pages, closing every full-screen page; a
///   full-screen location replaces the root stack, leaving the tabs alone.
/// - `push` adds one page: full-screen pages on the root stack, tab pages
///   on their own branch, which becomes the shown tab (full-screen pages are
///   closed so the new page is seen).
/// - `replace` pops the topmost page when it can be popped, then pushes.
/// - `pop` closes the topmost page; a branch's first page never closes.
/// - A location that is not in the route table acts as `go("/start")`.
class Router : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
    Q_PROPERTY(QVariantList rootStack READ rootStackValues NOTIFY rootStackChanged)
    Q_PROPERTY(QVariantList branchStacks READ branchStackValues NOTIFY branchStacksChanged)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY canPopChanged)
    Q_PROPERTY(QVariantList tabs READ tabValues CONSTANT)

public:
    explicit Router(QObject *parent = nullptr);

    Q_INVOKABLE void go(const QString &location, const QVariant &extra = {});
    Q_INVOKABLE void push(const QString &location, const QVariant &extra = {});
    Q_INVOKABLE void replace(const QString &location, const QVariant &extra = {});
    /// False when there was nothing to close.
    Q_INVOKABLE bool pop();
    bool canPop() const;
    /// Shows tab `index`; choosing the tab already shown returns its branch
    /// to its first page. Full-screen pages close either way.
    Q_INVOKABLE void selectTab(int index);

    int currentTab() const { return _currentTab; }
    const QList<RouteEntry> &rootStack() const { return _root; }
    const QList<RouteEntry> &branchStack(int branch) const { return _branches.at(static_cast<size_t>(branch)); }
    /// The page on top: the topmost full-screen page, else the shown tab's top.
    const RouteEntry &currentEntry() const;
    QString location() const { return currentEntry().path; }

    Q_INVOKABLE QVariantList branchStackValues(int branch) const;
    QVariantList rootStackValues() const;
    QVariantList branchStackValues() const;
    QVariantList tabValues() const;

    /// The bottom bar's text scale for the user's scale and the window width.
    Q_INVOKABLE static qreal bottomBarTextScale(qreal userTextScale, qreal windowWidth);

signals:
    void currentTabChanged();
    void rootStackChanged();
    /// One branch's stack changed; `branchStacksChanged` follows once.
    void branchStackChanged(int branch);
    void branchStacksChanged();
    void locationChanged();
    void canPopChanged();

private:
    struct State {
        int currentTab;
        QList<RouteEntry> root;
        std::array<QList<RouteEntry>, kTabCount> branches;
    };

    RouteEntry makeEntry(const RouteMatch &match, const QVariant &extra);
    QList<RouteEntry> stackFor(const QList<RouteMatch> &chain, const QVariant &extra,
                               const QList<RouteEntry> &previous);
    void goMatched(const RouteMatch &match, const QVariant &extra);
    void pushMatched(const RouteMatch &match, const QVariant &extra);
    bool popTop();
    State snapshot() const;
    void emitChanges(const State &before);

    int _currentTab = 0;
    QList<RouteEntry> _root;
    std::array<QList<RouteEntry>, kTabCount> _branches;
    int _nextKey = 1;
};

} // namespace lumora
