#pragma once

#include <QString>
#include <QUuid>

#include <atomic>

namespace lumora {

/// Where new event ids come from. Injected so that tests can predict the ids
/// of the rows they book; every implementation may be called from any thread.
class UuidSource {
public:
    virtual ~UuidSource() = default;
    /// A new UUID in its lower-case text form without braces.
    virtual QString next() = 0;
};

/// Random version-4 UUIDs from the system's generator.
class RandomUuidSource final : public UuidSource {
public:
    QString next() override { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
};

/// Version-4-shaped UUIDs counted up from 1 ("00000000-0000-4000-8000-000000000001", …),
/// for tests and reproducible runs.
class SequentialUuidSource final : public UuidSource {
public:
    QString next() override {
        const qint64 n = ++_counter;
        return QStringLiteral("00000000-0000-4000-8000-") + QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
    }

private:
    std::atomic<qint64> _counter{0};
};

} // namespace lumora
