#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace lumora {

/// One running app per local store. Two instances on one database would
/// fight over its write lock and show each other stale values, so a second
/// launch asks the running one to bring its window to the front and exits.
/// The channel is a local socket named after the data directory, so another
/// user, or a test on its own directory, never meets this one.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString &dataDirectory, QObject *parent = nullptr);

    /// Tells a running instance to come forward. True when one answered;
    /// the caller then exits.
    bool handOverToRunning();
    /// Takes the channel for this process; later launches reach it. A socket
    /// left behind by a crashed instance is cleared first.
    bool listen();

    /// The channel's name for a data directory.
    static QString serverName(const QString &dataDirectory);

signals:
    /// A later launch wants this instance's window in front.
    void activationRequested();

private:
    QString _name;
    QLocalServer _server;
};

} // namespace lumora
