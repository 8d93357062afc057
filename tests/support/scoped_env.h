#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace lumora::test {

/// Sets an environment variable (a null value unsets it) for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QString &value)
        : _name(name), _had(qEnvironmentVariableIsSet(name)), _old(qgetenv(name)) {
        set(value);
    }
    ~ScopedEnv() {
        if (_had)
            qputenv(_name, _old);
        else
            qunsetenv(_name);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

    void set(const QString &value) {
        if (value.isNull())
            qunsetenv(_name);
        else
            qputenv(_name, QFile::encodeName(value));
    }

private:
    const char *_name;
    bool _had;
    QByteArray _old;
};

} // namespace lumora::test
