#pragma once

#include "core/design/components/component_labels.h"
#include "features/shop/application/try_on_view.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <qcoro/qcorotask.h>

namespace lumora {

class AppSession;
struct Cosmetic;

/// The try-on page: the start page as it would greet the learner with the
/// avatar on view, the picker of this week's avatars (fixed when the page
/// opens), and the action bar that puts an avatar on or buys it and puts it on.
class TryOnViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    /// The route's avatar id; the picker starts on it.
    Q_PROPERTY(QString cosmeticId READ cosmeticId WRITE setCosmeticId NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString closeTooltip READ closeTooltip CONSTANT)
    Q_PROPERTY(QString startKicker READ startKicker CONSTANT)
    Q_PROPERTY(QString pickerLabel READ pickerLabel CONSTANT)
    Q_PROPERTY(QString notFoundTitle READ notFoundTitle CONSTANT)
    Q_PROPERTY(QString notFoundText READ notFoundText CONSTANT)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY changed)
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QString welcomeLine READ welcomeLine NOTIFY changed)
    Q_PROPERTY(QString previewSpoken READ previewSpoken NOTIFY changed)
    /// Each: id, name, caption, spoken, selected.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    /// action ("equipped", "putOn", "buy", "earn", "unavailable"), button,
    /// priceLeft, priceRight, short, priceSpoken, chips (each: label, amount).
    Q_PROPERTY(QVariantMap bar READ bar NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(lumora::CoinBalanceFigures coinBalance READ coinBalance NOTIFY changed)

public:
    explicit TryOnViewModel(QObject *parent = nullptr);
    ~TryOnViewModel() override;

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    void setSession(AppSession *session);
    QString cosmeticId() const { return _id; }
    void setCosmeticId(const QString &id);

    QString title() const { return TryOn::title(); }
    QString closeTooltip() const { return TryOn::closeTooltip(); }
    QString startKicker() const { return TryOn::startKicker(); }
    QString pickerLabel() const { return TryOn::pickerLabel(); }
    QString notFoundTitle() const { return TryOn::notFoundTitle(); }
    QString notFoundText() const { return TryOn::notFoundText(); }

    bool found() const;
    QString selectedId() const { return _selected; }
    QString name() const;
    QString description() const;
    QString dateLine() const;
    QString greeting() const;
    QString welcomeLine() const;
    QString previewSpoken() const;
    QVariantList tiles() const;
    QVariantMap bar() const;
    bool busy() const { return _busy; }
    qint64 balance() const;
    qint64 pending() const;
    CoinBalanceFigures coinBalance() const { return coinBalanceFigures(balance(), pending()); }
    QStringList candidates() const { return _candidates; }

    Q_INVOKABLE static qreal pickerTileWidth(qreal width) { return TryOn::pickerTileWidth(width); }
    Q_INVOKABLE static bool previewStacks(qreal textScale) { return textScale > 1.3; }

    /// The picker: shows another avatar; nothing is bought or put on.
    Q_INVOKABLE void select(const QString &id);
    /// The action bar's button: put on, buy and put on, or go learning.
    Q_INVOKABLE void activate();
    Q_INVOKABLE void close();

signals:
    void sessionChanged();
    void changed();
    void busyChanged();
    /// A text for the page's snack bar.
    void message(const QString &text);

private:
    const Cosmetic *selectedCosmetic() const;
    TryOnBar currentBar() const;
    void setupCandidates();
    QCoro::Task<> buy(QString id);
    void setBusy(bool busy);
    QCoro::Task<> equip(QString id, QString text);

    QPointer<AppSession> _session;
    QList<QMetaObject::Connection> _links;
    QString _id;
    QString _selected;
    QStringList _candidates;
    bool _busy = false;
};

} // namespace lumora
