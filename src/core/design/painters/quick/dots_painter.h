#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace lumora {

/// The dotted leader of a label-value row across the item's width;
/// repaints when its colour changes.
class DotsPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit DotsPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QColor color() const { return _color; }
    void setColor(const QColor &color);

signals:
    void colorChanged();

private:
    QColor _color{Qt::black};
};

} // namespace lumora
