#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace lumora {

/// The scalloped paragraph seal at the item's width: the disc in `color`,
/// rings and "§" in `inkColor`; repaints when either colour changes.
class SealPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor inkColor READ inkColor WRITE setInkColor NOTIFY inkColorChanged)

public:
    explicit SealPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QColor color() const { return _color; }
    void setColor(const QColor &color);
    QColor inkColor() const { return _ink; }
    void setInkColor(const QColor &color);

signals:
    void colorChanged();
    void inkColorChanged();

private:
    QColor _color;
    QColor _ink;
};

} // namespace lumora
