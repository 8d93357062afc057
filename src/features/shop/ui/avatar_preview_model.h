#pragma once

#include "avatar_preview_rules.h"
#include "core/design/components/component_labels.h"
#include "shop_inputs.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace lumora {

/// Everything the large preview of one cosmetic shows, rebuilt whenever the
/// outfit, the owned set, the wallet or the prices change, so a purchase
/// completed elsewhere switches its action bar at once.
class AvatarPreviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString cosmeticId READ cosmeticId WRITE setCosmeticId NOTIFY cosmeticIdChanged)
    /// False for an id that names no avatar: the page shows the not-found state.
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString kicker READ kicker NOTIFY changed)
    Q_PROPERTY(QString portraitLabel READ portraitLabel NOTIFY changed)
    Q_PROPERTY(lumora::CoinBalanceFigures coinBalance READ coinBalance NOTIFY changed)
    /// "equipped", "owned", "noPrice", "missing" or "affordable".
    Q_PROPERTY(QString actionKind READ actionKind NOTIFY changed)
    /// Each: label, value, tone ("plain", "missing", "after").
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)
    Q_PROPERTY(bool buttonFilled READ buttonFilled NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY changed)
    /// What the button closes the page with: "buy", "coins", "equip" or "".
    Q_PROPERTY(QString choice READ choice NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString spokenTitle READ spokenTitle CONSTANT)
    Q_PROPERTY(QString closeTooltip READ closeTooltip CONSTANT)
    Q_PROPERTY(QString notFoundText READ notFoundText CONSTANT)

public:
    explicit AvatarPreviewModel(QObject *parent = nullptr);

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    QString cosmeticId() const { return _cosmeticId; }
    void setCosmeticId(const QString &id);

    bool found() const { return _found; }
    QString name() const { return _name; }
    QString description() const { return _description; }
    QString kicker() const { return _kicker; }
    QString portraitLabel() const { return _portraitLabel; }
    qint64 balance() const { return _inputs.balance(); }
    qint64 pending() const { return _inputs.pending(); }
    CoinBalanceFigures coinBalance() const { return coinBalanceFigures(balance(), pending()); }
    QString actionKind() const;
    QVariantList rows() const;
    QString note() const { return _bar.note; }
    QString buttonLabel() const { return _bar.buttonLabel; }
    bool buttonFilled() const { return _bar.filled; }
    bool buttonEnabled() const { return _bar.enabled; }
    QString choice() const;
    QString title() const { return AvatarPreviewTexts::title(); }
    QString spokenTitle() const { return AvatarPreviewTexts::spokenTitle(); }
    QString closeTooltip() const { return AvatarPreviewTexts::closeTooltip(); }
    QString notFoundText() const { return AvatarPreviewTexts::notFound(); }

    const PreviewActionBar &actionBar() const { return _bar; }

    Q_INVOKABLE qreal portraitWidth(qreal availableWidth, qreal availableHeight) const;

signals:
    void sessionChanged();
    void cosmeticIdChanged();
    void changed();

private:
    void rebuild();

    ShopInputs _inputs;
    QString _cosmeticId;
    bool _found = false;
    QString _name;
    QString _description;
    QString _kicker;
    QString _portraitLabel;
    PreviewActionBar _bar;
};

} // namespace lumora
