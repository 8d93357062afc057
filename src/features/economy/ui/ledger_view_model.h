#pragma once

#include "data/db/tables/coin_tables.h"
#include "data/db/watch.h"
#include "features/economy/domain/ledger_statement.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqml.h>

#include <memory>
#include <vector>

namespace lumora {

class AppSession;

/// The coin statement for the page: every text and figure of the wallet and
/// the ledger rows, rebuilt on each change of the wallet, the rows, the sync
/// status or the minute; and its two actions, the manual sync and the shop.
class LedgerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString syncTooltip READ syncTooltip CONSTANT)
    Q_PROPERTY(QString columnEntry READ columnEntry CONSTANT)
    Q_PROPERTY(QString columnAmount READ columnAmount CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString stampText READ stampText CONSTANT)
    Q_PROPERTY(QString shopLink READ shopLink CONSTANT)
    /// Only a session with a server can sync.
    Q_PROPERTY(bool canSync READ canSync NOTIFY sessionChanged)
    Q_PROPERTY(bool syncing READ syncing NOTIFY syncingChanged)
    Q_PROPERTY(QString monthLine READ monthLine NOTIFY changed)
    /// Each: label, caption, value, tone, spoken.
    Q_PROPERTY(QVariantList summary READ summary NOTIFY changed)
    Q_PROPERTY(QString syncLine READ syncLine NOTIFY changed)
    Q_PROPERTY(bool syncFailed READ syncFailed NOTIFY changed)
    /// Each: label, today, allPending, closingPrefix, closingValue, entries
    /// (each: eventId, label, amount, pending, rejected, labelTone,
    /// amountTone, rejectedLine, spoken).
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)

public:
    explicit LedgerViewModel(QObject *parent = nullptr);
    ~LedgerViewModel() override;

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    void setSession(AppSession *session);

    QString title() const { return LedgerStatement::title(); }
    QString syncTooltip() const { return LedgerStatement::syncTooltip(); }
    QString columnEntry() const { return LedgerStatement::columnEntry(); }
    QString columnAmount() const { return LedgerStatement::columnAmount(); }
    QString emptyText() const { return LedgerStatement::emptyText(); }
    QString stampText() const { return LedgerStatement::stampText(); }
    QString shopLink() const { return LedgerStatement::shopLink(); }
    bool canSync() const;
    bool syncing() const;

    QString monthLine() const { return _statement.monthLine; }
    QVariantList summary() const { return _summary; }
    QString syncLine() const { return _statement.syncLine; }
    bool syncFailed() const { return _statement.syncFailed; }
    QVariantList days() const { return _days; }
    QString footer() const { return _statement.footer; }
    const LedgerStatement &statement() const { return _statement; }

    /// Above this text scale the summary is three rows instead of three cells.
    Q_INVOKABLE static bool summaryStacks(qreal textScale) { return textScale > 1.3; }
    /// The manual sync; during a running sync it joins that one.
    Q_INVOKABLE void sync();
    Q_INVOKABLE void openShop();

    /// The theme role name of a tone: "normal", "muted", "coin", "debit", "wrong".
    static QString toneName(CoinTone tone);

signals:
    void sessionChanged();
    void changed();
    void syncingChanged();

private:
    void rebuild();

    QPointer<AppSession> _session;
    std::unique_ptr<db::Watch<std::vector<db::LedgerRow>>> _entries;
    QList<QMetaObject::Connection> _links;
    LedgerStatement _statement;
    QVariantList _summary;
    QVariantList _days;
};

} // namespace lumora
