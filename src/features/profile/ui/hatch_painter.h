#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace lumora {

/// Diagonal hatching with an outline, the mark of questions still in the
/// Lernkartei; repaints when its colour or size changes.
class HatchPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit HatchPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QColor color() const { return _color; }
    void setColor(const QColor &color);

signals:
    void colorChanged();

private:
    QColor _color{Qt::black};
};

} // namespace lumora
