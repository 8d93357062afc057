#pragma once

#include "app/session/app_session.h"
#include "core/util/saturating.h"
#include "features/shop/domain/cosmetic.h"
#include "features/shop/domain/outfit.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>

namespace lumora {



/// What the avatar pages weigh: the equipped outfit, the owned ids, the
/// wallet and the prices, read from a session, with one signal for a change
/// of any of them.
class ShopInputs : public QObject {
    Q_OBJECT
public:
    explicit ShopInputs(QObject *parent = nullptr);

    AppSession *session() const { return _session; }
    void setSession(AppSession *session);

    /// The default outfit without a session.
    Outfit outfit() const;
    /// The owned ids; until the inventory has been read, the free ones.
    QSet<QString> owned() const;
    bool isOwned(const Cosmetic &cosmetic) const;
    qint64 balance() const;
    qint64 pending() const;
    /// The confirmed balance plus the pending sum.
    qint64 money() const { return saturatingAdd(balance(), pending()); }
    std::optional<int> priceOf(const QString &id) const;
    /// Whether purchases reach a server in this session.
    bool canBuy() const;

signals:
    void changed();

private:
    QPointer<AppSession> _session;
};

} // namespace lumora
