#pragma once

#include "features/exams/domain/subject_style.h"

#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace lumora {

/// A subject's generated cover picture; hidden from accessibility, since its
/// callers label their own tap targets. Takes the width its parent offers.
class SubjectArt : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString areaId READ areaId WRITE setAreaId NOTIFY areaChanged)
    Q_PROPERTY(QString areaLabel READ areaLabel WRITE setAreaLabel NOTIFY areaChanged)
public:
    explicit SubjectArt(QQuickItem *parent = nullptr);

    QString areaId() const { return _areaId; }
    void setAreaId(const QString &id);
    QString areaLabel() const { return _areaLabel; }
    void setAreaLabel(const QString &label);

    void paint(QPainter *painter) override;

signals:
    void areaChanged();

private:
    void restyle();

    QString _areaId;
    QString _areaLabel;
    SubjectStyle _style;
};

} // namespace lumora
