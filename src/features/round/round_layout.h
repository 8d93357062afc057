#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace lumora {

/// The window-dependent layout rules of the round page for QML.
class RoundLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static bool segmentsFit(int itemCount, double windowWidth);
    Q_INVOKABLE static double stripHeight(double textScale, double labelLargeSize);
    Q_INVOKABLE static bool verdictWide(double width, double textScale);
    Q_INVOKABLE static bool toggleAboveButton(double textScale);
};

} // namespace lumora
