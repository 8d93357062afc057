#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace lumora::bench {

/// This process's resident memory in KiB, or -1 where the system does not tell.
inline long rssKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace lumora::bench
