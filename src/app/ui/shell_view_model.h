#pragma once

#include <QObject>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace lumora {

class Router;

/// What the tab shell decides from the window and the user's text scale,
/// and how it turns the router's pages into screens: the rail or the bottom
/// bar, the bar's capped text scale, the five tabs, the page of a route and
/// how much of a shown stack stays when the router's stack changes.
class ShellViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal userTextScale READ userTextScale WRITE setUserTextScale NOTIFY layoutChanged)
    /// The navigation rail at the left instead of the bottom bar.
    Q_PROPERTY(bool wide READ wide NOTIFY layoutChanged)
    Q_PROPERTY(qreal bottomBarTextScale READ bottomBarTextScale NOTIFY layoutChanged)
    /// Per tab: label, icon, filledIcon, accessibleName.
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(QString productName READ productName CONSTANT)

public:
    explicit ShellViewModel(QObject *parent = nullptr);

    qreal windowWidth() const { return _windowWidth; }
    void setWindowWidth(qreal width);
    qreal userTextScale() const { return _userTextScale; }
    void setUserTextScale(qreal scale);
    bool wide() const;
    qreal bottomBarTextScale() const;
    QVariantList tabs() const;
    static QString productName();

    /// The page of a route entry: `url` of its screen (empty while none is
    /// linked), `title` for the stand-in page, `canGoBack` when the page is
    /// not the first of its navigator.
    Q_INVOKABLE static QVariantMap pageFor(const QVariant &entry);

    /// How many of the shown pages (their entry keys, bottom first) stay
    /// when the stack becomes `entries`: the length of the common start.
    Q_INVOKABLE static int keptPages(const QVariantList &shownKeys, const QVariantList &entries);

    /// Creates the screen at `url` inside `parent`, setting those of
    /// `available` (session, router, entry) that the screen declares, so a
    /// screen names only what it needs. Null when the file has errors, which
    /// go to the engine's warnings.
    Q_INVOKABLE QQuickItem *createScreen(const QUrl &url, QQuickItem *parent, const QVariantMap &available);

signals:
    void layoutChanged();

private:
    qreal _windowWidth = 0;
    qreal _userTextScale = 1.0;
};

} // namespace lumora
