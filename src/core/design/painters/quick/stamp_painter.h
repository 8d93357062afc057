#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqml.h>

namespace lumora {

/// The round paragraph stamp at the item's width with its label, in its ink
/// colour (the brand red unless the page sets one) at its own ink opacity;
/// repaints when any of them changes.
class StampPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(qreal inkOpacity READ inkOpacity WRITE setInkOpacity NOTIFY inkOpacityChanged)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY inkChanged)

public:
    explicit StampPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QString label() const { return _label; }
    void setLabel(const QString &label);
    qreal inkOpacity() const { return _inkOpacity; }
    void setInkOpacity(qreal opacity);
    QColor ink() const { return _ink; }
    void setInk(const QColor &ink);

signals:
    void labelChanged();
    void inkOpacityChanged();
    void inkChanged();

private:
    QString _label;
    qreal _inkOpacity = 0.9;
    QColor _ink;
};

} // namespace lumora
