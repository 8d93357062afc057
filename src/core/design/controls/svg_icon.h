#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QSvgRenderer>
#include <QtQml/qqml.h>

namespace lumora {

/// An icon drawn from an SVG file in one colour: the file's shapes give the
/// coverage, `color` fills it. For the icons that the icon font lacks (the
/// outlined set); `Icon` picks it by name.
class SvgIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A file path, usually a resource (":/assets/icons/outlined/home.svg").
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// Whether `source` was read as an SVG picture.
    Q_PROPERTY(bool valid READ isValid NOTIFY sourceChanged)

public:
    explicit SvgIcon(QQuickItem *parent = nullptr);

    QString source() const { return _source; }
    void setSource(const QString &source);
    QColor color() const { return _color; }
    void setColor(const QColor &color);
    bool isValid() const { return _renderer.isValid(); }

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void colorChanged();

private:
    QString _source;
    QColor _color = Qt::black;
    QSvgRenderer _renderer;
};

} // namespace lumora
