#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace lumora::test {

/// Sets the process time zone (the device's zone) for one scope and restores
/// the previous one.
class ScopedDeviceZone {
public:
    explicit ScopedDeviceZone(const char *zone) : _hadPrevious(qEnvironmentVariableIsSet("TZ")) {
        if (_hadPrevious)
            _previous = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedDeviceZone() {
        if (_hadPrevious)
            qputenv("TZ", _previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedDeviceZone(const ScopedDeviceZone &) = delete;
    ScopedDeviceZone &operator=(const ScopedDeviceZone &) = delete;

private:
    bool _hadPrevious;
    QByteArray _previous;
};

} // namespace lumora::test
