#pragma once

#include "core/design/components/component_labels.h"
#include "features/character/domain/character_rules.h"
#include "shop_inputs.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <optional>

namespace lumora {

/// What the character tab shows, rebuilt from the outfit, the owned set, the
/// wallet and the prices on every change, and its actions. The page keeps
/// the filter and the picked avatar here; the large preview it opens sets
/// `busy` while it is on.
class CharacterViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    /// The active filter: 0 all, 1 mine, 2 shop.
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY changed)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(lumora::CoinBalanceFigures coinBalance READ coinBalance NOTIFY changed)
    /// Each: filter, text, active.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    /// Each: id, name, statusText, statusKind ("equipped", "owned",
    /// "locked", "price"), label, selected, equipped, owned, coinTile.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    /// Shown in place of the grid when the filter leaves nothing; else empty.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    /// id, name, description, label, happy, portraitLabel, viewLarge.
    Q_PROPERTY(QVariantMap header READ header NOTIFY changed)
    /// title, detail, buttonLabel, filled, enabled, action ("none",
    /// "equip", "preview", "shop").
    Q_PROPERTY(QVariantMap actionBar READ actionBar NOTIFY changed)

public:
    explicit CharacterViewModel(QObject *parent = nullptr);

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    int filter() const { return static_cast<int>(_filter); }
    void setFilter(int filter);
    bool busy() const { return _busy; }
    void setBusy(bool busy);
    QString title() const;
    qint64 balance() const { return _inputs.balance(); }
    qint64 pending() const { return _inputs.pending(); }
    CoinBalanceFigures coinBalance() const { return coinBalanceFigures(balance(), pending()); }
    QVariantList tabs() const { return _tabs; }
    QVariantList tiles() const { return _tiles; }
    QString emptyText() const { return _emptyText; }
    QVariantMap header() const { return _header; }
    QVariantMap actionBar() const { return _actionBar; }
    QString selectedId() const { return _selectedId; }

    /// A tap on a tile: puts the avatar on view and, when it is not owned,
    /// asks for its preview.
    Q_INVOKABLE void tapTile(const QString &id);
    /// The header's portrait and "Groß ansehen".
    Q_INVOKABLE void openSelected();
    /// The action bar's button.
    Q_INVOKABLE void runAction();
    Q_INVOKABLE void openShop();

    Q_INVOKABLE int columns(qreal width) const { return characterGridColumns(width); }
    Q_INVOKABLE qreal tileWidth(qreal width) const;
    /// The font size (before the text scale) at which `name` fits; `pixelSize`
    /// is the style's size at the current text scale.
    Q_INVOKABLE qreal fittedNameSize(const QString &name, qreal availableWidth, const QString &family,
                                     qreal pixelSize, int weight, qreal styleSize) const;
    Q_INVOKABLE qreal fittedNameMinHeight(qreal styleSize, qreal lineHeight, qreal textScale) const;

signals:
    void sessionChanged();
    void changed();
    /// The page opens the large preview of this cosmetic.
    void previewRequested(const QString &id);
    /// The page equips this owned cosmetic.
    void equipRequested(const QString &id);

private:
    void rebuild();

    ShopInputs _inputs;
    CharacterFilter _filter = CharacterFilter::all;
    std::optional<QString> _pickedId;
    bool _busy = false;
    QString _selectedId;
    CharacterAction _action = CharacterAction::none;
    QVariantList _tabs;
    QVariantList _tiles;
    QString _emptyText;
    QVariantMap _header;
    QVariantMap _actionBar;
};

} // namespace lumora
