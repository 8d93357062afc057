#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqml.h>

namespace lumora {

/// The round paragraph stamp at the item's width with its label, in the
/// brand red at its own ink opacity; repaints when either changes.
class StampPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(qreal inkOpacity READ inkOpacity WRITE setInkOpacity NOTIFY inkOpacityChanged)

public:
    explicit StampPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QString label() const { return _label; }
    void setLabel(const QString &label);
    qreal inkOpacity() const { return _inkOpacity; }
    void setInkOpacity(qreal opacity);

signals:
    void labelChanged();
    void inkOpacityChanged();

private:
    QString _label;
    qreal _inkOpacity = 0.9;
};

} // namespace lumora
