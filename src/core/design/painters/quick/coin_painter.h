#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace lumora {

/// The coin picture at the item's width. It has no parameters, so only a
/// change of size repaints it.
class CoinPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CoinPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
};

} // namespace lumora
