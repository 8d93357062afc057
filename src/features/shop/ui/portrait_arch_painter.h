#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace lumora {

/// One layer of the arched portrait frame: below the picture the fill (plain
/// or three bands), above it the edge, which covers the corners outside the
/// arch in the colour behind the frame and draws the border. So the picture
/// between them shows only inside the arch, without an offscreen layer.
class PortraitArchPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// False: the fill layer; true: the edge layer.
    Q_PROPERTY(bool edge READ edge WRITE setEdge NOTIFY lookChanged)
    Q_PROPERTY(bool banded READ banded WRITE setBanded NOTIFY lookChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY lookChanged)
    Q_PROPERTY(QColor bandColor READ bandColor WRITE setBandColor NOTIFY lookChanged)
    Q_PROPERTY(QColor middleColor READ middleColor WRITE setMiddleColor NOTIFY lookChanged)
    Q_PROPERTY(QColor outsideColor READ outsideColor WRITE setOutsideColor NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY lookChanged)

public:
    explicit PortraitArchPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    bool edge() const { return _edge; }
    void setEdge(bool edge);
    bool banded() const { return _banded; }
    void setBanded(bool banded);
    QColor fillColor() const { return _fill; }
    void setFillColor(const QColor &color);
    QColor bandColor() const { return _band; }
    void setBandColor(const QColor &color);
    QColor middleColor() const { return _middle; }
    void setMiddleColor(const QColor &color);
    QColor outsideColor() const { return _outside; }
    void setOutsideColor(const QColor &color);
    QColor borderColor() const { return _border; }
    void setBorderColor(const QColor &color);
    qreal borderWidth() const { return _borderWidth; }
    void setBorderWidth(qreal width);

signals:
    void lookChanged();

private:
    template <typename T>
    void set(T &field, const T &value);

    bool _edge = false;
    bool _banded = false;
    QColor _fill;
    QColor _band;
    QColor _middle;
    QColor _outside{Qt::transparent};
    QColor _border{Qt::black};
    qreal _borderWidth = 1;
};

} // namespace lumora
