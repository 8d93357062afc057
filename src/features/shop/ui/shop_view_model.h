/*
 * Declares the QML shop view model. Its constant captions are read from ShopTexts, and its
 * changing values from a cached ShopPageView that the session's signals cause to be rebuilt. QML
 * sets the session through a QObject property, reads the view through properties that all notify
 * changed, and calls static layout helpers and navigation actions.
 */
#pragma once

#include "features/shop/application/shop_page_view.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace lumora {

// A forward declaration is enough, since this header only holds AppSession by pointer.
class AppSession;

/// The shop page: the balance card, this week's shop window and shelf, the
/// ways to earn coins and the footer, rebuilt when the wallet, the owned
/// avatars or the week change; and the ways out of the page.
class ShopViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString menuTooltip READ menuTooltip CONSTANT)
    Q_PROPERTY(QString ledgerLabel READ ledgerLabel CONSTANT)
    Q_PROPERTY(QString balanceKicker READ balanceKicker CONSTANT)
    Q_PROPERTY(QString coinWord READ coinWord CONSTANT)
    Q_PROPERTY(QString showcaseRule READ showcaseRule CONSTANT)
    Q_PROPERTY(QString showcaseKicker READ showcaseKicker CONSTANT)
    Q_PROPERTY(QString tryOnLabel READ tryOnLabel CONSTANT)
    Q_PROPERTY(QString earnRule READ earnRule CONSTANT)
    Q_PROPERTY(QString earnTagline READ earnTagline CONSTANT)
    Q_PROPERTY(QString learnNowLabel READ learnNowLabel CONSTANT)
    Q_PROPERTY(QString shelfRule READ shelfRule CONSTANT)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    Q_PROPERTY(QString balance READ balance NOTIFY changed)
    Q_PROPERTY(QString balanceSpoken READ balanceSpoken NOTIFY changed)
    Q_PROPERTY(QString pendingLine READ pendingLine NOTIFY changed)
    Q_PROPERTY(bool hasShowcase READ hasShowcase NOTIFY changed)
    /// id, name, description, price, plate, plateSpoken, portraitSpoken, moneyLine.
    Q_PROPERTY(QVariantMap showcase READ showcase NOTIFY changed)
    /// Each: label, value.
    Q_PROPERTY(QVariantList earnRows READ earnRows NOTIFY changed)
    /// Each: id, name, price, spoken.
    Q_PROPERTY(QVariantList shelf READ shelf NOTIFY changed)
    Q_PROPERTY(QString allAvatarsLabel READ allAvatarsLabel NOTIFY changed)

public:
    explicit ShopViewModel(QObject *parent = nullptr);

    QObject *sessionObject() const;
    // Takes a QObject so QML can assign the session; anything that is not an AppSession casts to
    // null and clears it.
    void setSessionObject(QObject *session);
    void setSession(AppSession *session);

    // QML reads these once, as they are CONSTANT and have no notify signal.
    QString title() const { return ShopTexts::title(); }
    QString menuTooltip() const { return ShopTexts::menuTooltip(); }
    QString ledgerLabel() const { return ShopTexts::ledger(); }
    QString balanceKicker() const { return ShopTexts::balanceKicker(); }
    QString coinWord() const { return ShopTexts::coinWord(); }
    QString showcaseRule() const { return ShopTexts::showcaseRule(); }
    QString showcaseKicker() const { return ShopTexts::showcaseKicker(); }
    QString tryOnLabel() const { return ShopTexts::tryOn(); }
    QString earnRule() const { return ShopTexts::earnRule(); }
    QString earnTagline() const { return ShopTexts::earnTagline(); }
    QString learnNowLabel() const { return ShopTexts::learnNow(); }
    QString shelfRule() const { return ShopTexts::shelfRule(); }
    QString footer() const { return ShopTexts::footer(); }

    // These read the view cached at the last rebuild, which emits changed afterwards.
    QString balance() const { return _view.balance; }
    QString balanceSpoken() const { return _view.balanceSpoken; }
    QString pendingLine() const { return _view.pendingLine; }
    // showcase is an empty map when this is false.
    bool hasShowcase() const { return _view.showcase.has_value(); }
    QVariantMap showcase() const;
    QVariantList earnRows() const;
    QVariantList shelf() const;
    QString allAvatarsLabel() const { return _view.allAvatars; }
    // The typed view for C++ callers, without the QVariant conversion.
    const ShopPageView &view() const { return _view; }

    // Static and stateless, these can be called from QML without a session.
    Q_INVOKABLE static int shelfColumns(qreal width) { return ShopPageView::shelfColumns(width); }
    Q_INVOKABLE static qreal shelfTileWidth(qreal width) {
        const int columns = ShopPageView::shelfColumns(width);
        // For a width of 400 where shelfColumns gives 3, subtracting 12 for each of the two spaces
        // between columns leaves 376, so each tile is about 125.3 wide.
        return (width - (columns - 1) * 12) / columns;
    }
    Q_INVOKABLE static bool showcaseStacks(qreal textScale) { return ShopPageView::showcaseStacks(textScale); }

    // Each action does nothing while no session is set.
    Q_INVOKABLE void openLedger();
    Q_INVOKABLE void tryOn(const QString &id);
    Q_INVOKABLE void learnNow();
    Q_INVOKABLE void allAvatars();

signals:
    void sessionChanged();
    void changed();

private:
    void rebuild();

    // A QPointer, so a destroyed session reads as null and the actions do nothing.
    QPointer<AppSession> _session;
    // The connections made in setSession, kept so that only they are cut on the next switch.
    QList<QMetaObject::Connection> _links;
    ShopPageView _view;
};

} // namespace lumora
