#pragma once

#include "dashboard_view_model.h"

#include <QVariantList>
#include <QtQml/qqml.h>

namespace lumora {

/// The Instanzenzug page: the four instance cards from the top court down,
/// the summary and "Weiterlernen", which reviews the due questions of the
/// chosen subject or opens the training setup when none is due.
class InstanzenzugModel : public DashboardViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)
    Q_PROPERTY(QString continueLabel READ continueLabel CONSTANT)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    /// "Alle Instanzen durchlaufen." or empty.
    Q_PROPERTY(QString allDone READ allDone NOTIFY changed)
    /// Each: status ("done", "current", "locked"), numeral, label, line,
    /// progress, ofSpan, detail, fills, spoken, mutedConnectorBelow.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
public:
    explicit InstanzenzugModel(QObject *parent = nullptr);

    QString title() const;
    QString note() const;
    QString continueLabel() const;
    QString summary() const { return _summary; }
    QString allDone() const { return _allDone; }
    QVariantList cards() const { return _cards; }

    /// The due questions of the chosen subject at this instant, as
    /// "Weiterlernen" counts them.
    qint64 dueNow() const;
    Q_INVOKABLE void continueLearning();
    Q_INVOKABLE void back();

protected:
    void rebuild() override;
    void clear() override;

private:
    QString _summary;
    QString _allDone;
    QVariantList _cards;
};

} // namespace lumora
