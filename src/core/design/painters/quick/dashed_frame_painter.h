#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace lumora {

/// The dashed frame along the item's edges; repaints when its colour or
/// stroke width changes.
class DashedFramePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)

public:
    explicit DashedFramePainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QColor color() const { return _color; }
    void setColor(const QColor &color);
    qreal strokeWidth() const { return _strokeWidth; }
    void setStrokeWidth(qreal width);

signals:
    void colorChanged();
    void strokeWidthChanged();

private:
    QColor _color{Qt::black};
    qreal _strokeWidth = 2;
};

} // namespace lumora
