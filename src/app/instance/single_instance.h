#pragma once

#include <QLocalServer>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>

class QLocalSocket;

namespace lumora {

/// True when the process at the other end of a connected local socket runs
/// as this process's user. Anything else (another user, not a socket, no
/// answer from the kernel) is false.
bool peerIsSameUser(qintptr socketDescriptor);

struct SingleInstanceOptions {
    /// Connections served at a time; a later launch only says one line, so
    /// more than a few at once come from something else and are closed.
    int maxClients = 8;
    /// A connection that has not asked to be brought forward by then is
    /// dropped, so idle ones cannot pile up.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(2);
    /// Who may talk on the channel, asked for both ends.
    std::function<bool(qintptr socketDescriptor)> peerCheck = peerIsSameUser;
};

/// One running app per local store. Two instances on one database would
/// fight over its write lock and show each other stale values, so a second
/// launch asks the running one to bring its window to the front and exits.
///
/// Which process is the instance is decided by a lock on a file in the data
/// directory: the kernel drops it when its holder ends in any way, so a crash
/// never blocks the next start, and no socket, stale or foreign, lets a second
/// one in. The local socket only carries "come to the front"; it lives in the
/// user's private runtime folder and talks only to processes of the same user.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString &dataDirectory, SingleInstanceOptions options = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// Decides the start. True: this process is the store's instance and
    /// listens for later launches. False: another process holds the store;
    /// it was asked to come forward, and the caller exits. When the lock
    /// cannot be taken at all (a folder or a link at its name, a file of
    /// another account), a running instance that answers on the channel
    /// decides it the same way; otherwise this one starts, and listens only
    /// where nothing else does.
    bool start();

    /// Tells a running instance to come forward. True when it confirmed.
    bool handOverToRunning();

    /// The channel for this store; empty when the user has no private folder
    /// to put it in (the lock still decides the start then).
    QString socketPath() const { return _socketPath; }
    QString lockPath() const;

    /// The folder for the channel: the session's runtime folder when it is
    /// ours alone, else one of our own in the temporary folder, created for
    /// this user only. Empty when neither can be trusted.
    static QString privateRuntimeDirectory();

signals:
    /// A later launch wants this instance's window in front.
    void activationRequested();

private:
    enum class Claim { Taken, HeldElsewhere, Unavailable };
    /// Who was at the channel: the instance, which came forward; nobody (no
    /// socket, or a stale one); or a listener that did not answer as the
    /// instance does.
    enum class Reply { Activated, Nobody, Stranger };
    Claim claimStore();
    Reply askRunning();
    bool listen();
    void serve(QLocalSocket *socket);
    void drop(QLocalSocket *socket);

    QString _dataDirectory;
    SingleInstanceOptions _options;
    QString _socketPath;
    int _lockFd = -1;
    QLocalServer _server;
    QSet<QLocalSocket *> _clients;
};

} // namespace lumora
