#pragma once

#include <QObject>

namespace lumora {

/// The desktop's own request for fewer animations, where the desktop
/// publishes one. Without such a request (no desktop service, or a desktop
/// that says nothing) `animationsOff` stays false.
class DesktopMotion : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// True while the desktop asks applications not to animate.
    virtual bool animationsOff() const = 0;

signals:
    void animationsOffChanged(bool off);
};

} // namespace lumora
