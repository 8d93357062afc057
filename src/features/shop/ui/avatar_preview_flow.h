#pragma once

#include "avatar_preview_rules.h"
#include "app/session/app_session.h"
#include "features/shop/domain/cosmetic.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqml.h>

#include <qcoro/qcorotask.h>

namespace lumora {



/// The large preview as a page opens it and what follows the learner's
/// choice there: buying through the session's coin shop, equipping with the
/// unlock sound and the achievement evaluation, or the way to the shop. One
/// flow belongs to one page; when the page goes, whatever needs it (equipping
/// after a purchase, snack bars, navigation) is skipped, while a purchase
/// that went through stays booked.
class AvatarPreviewFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    /// Opened from the shop: the choice to earn coins only closes the page.
    Q_PROPERTY(bool inShop READ inShop WRITE setInShop NOTIFY inShopChanged)
    /// The preview page is showing.
    Q_PROPERTY(bool showing READ showing NOTIFY stateChanged)
    /// From the opening of the preview until its choice has been carried out.
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    /// The cosmetic the preview shows.
    Q_PROPERTY(QString previewId READ previewId NOTIFY stateChanged)

public:
    explicit AvatarPreviewFlow(QObject *parent = nullptr);

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    bool inShop() const { return _inShop; }
    void setInShop(bool inShop);
    bool showing() const { return _showing; }
    bool busy() const { return _busy; }
    QString previewId() const { return _previewId; }

    /// Shows the preview of the cosmetic; false while another is showing or
    /// its choice is still being carried out.
    Q_INVOKABLE bool open(const QString &cosmeticId);
    /// Closes the page with "buy", "coins" or "equip" and carries it out.
    /// Only the first choice of an opening counts.
    Q_INVOKABLE void choose(const QString &choice);
    /// Closes the page without a choice.
    Q_INVOKABLE void close();
    /// Equips an owned cosmetic directly; `message` replaces the standard
    /// snack bar text when it is not empty.
    Q_INVOKABLE void equip(const QString &cosmeticId, const QString &message = {});

signals:
    void sessionChanged();
    void inShopChanged();
    void stateChanged();
    /// A text for the page's snack bar.
    void message(const QString &text);
    /// A choice has been carried out (or the page closed without one).
    void finished();

private:
    QCoro::Task<> carryOut(AvatarPreviewChoice choice, Cosmetic cosmetic);
    QCoro::Task<> buy(Cosmetic cosmetic);
    /// Saves the outfit, then (while this flow lives) the unlock sound, the
    /// achievements and the snack bar. False when the outfit was not stored.
    QCoro::Task<bool> equipCosmetic(Cosmetic cosmetic, QString message);
    void setState(bool showing, bool busy);

    QPointer<AppSession> _session;
    bool _inShop = false;
    bool _showing = false;
    bool _busy = false;
    QString _previewId;
};

} // namespace lumora
