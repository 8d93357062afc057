#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace lumora {

/// The case-file folder at the item's size with one dot per stage, the
/// first `stamped` of them filled; repaints when a count changes.
class FolderPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int stamped READ stamped WRITE setStamped NOTIFY stampedChanged)
    Q_PROPERTY(int total READ total WRITE setTotal NOTIFY totalChanged)

public:
    explicit FolderPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    int stamped() const { return _stamped; }
    void setStamped(int stamped);
    int total() const { return _total; }
    void setTotal(int total);

signals:
    void stampedChanged();
    void totalChanged();

private:
    int _stamped = 0;
    int _total = 0;
};

} // namespace lumora
