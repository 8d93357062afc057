#include "app/instance/single_instance.h"

#include "core/util/private_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

Q_LOGGING_CATEGORY(instanceLog, "lumora.instance")

constexpr char kActivate[] = "activate\n";
// The running instance's answer once its window is in front: only a listener
// that speaks the protocol counts as the instance.
constexpr char kActivated[] = "activated\n";
// Longer than any line of the protocol; more without a line end is not us.
constexpr qint64 kMaxLine = 64;
// Local sockets answer at once; the limit only matters for a hung peer.
constexpr int kConnectLimitMs = 2000;

QByteArray nativePath(const QString &path) { return QFile::encodeName(path); }

/// A directory that is ours alone: owned by this user, reachable by nobody
/// else. A link is taken as what it points to only when asked to.
bool isPrivateDirectory(const QString &path, bool followLink) {
    struct stat info {};
    const QByteArray native = nativePath(path);
    const int result = followLink ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info);
    return result == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

QString socketName(const QString &dataDirectory) {
    const QByteArray path = QDir::cleanPath(QDir(dataDirectory).absolutePath()).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24);
    return u"lumora-"_s + QString::fromLatin1(digest);
}

} // namespace

bool peerIsSameUser(qintptr socketDescriptor) {
    if (socketDescriptor < 0)
        return false;
#if defined(Q_OS_LINUX)
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
        return false;
    return peer.uid == ::getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(int(socketDescriptor), &uid, &gid) == 0 && uid == ::getuid();
#endif
}

SingleInstance::SingleInstance(const QString &dataDirectory, SingleInstanceOptions options, QObject *parent)
    : QObject(parent), _dataDirectory(dataDirectory), _options(std::move(options)) {
    if (const QString folder = privateRuntimeDirectory(); !folder.isEmpty())
        _socketPath = folder + u'/' + socketName(dataDirectory);
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    _server.setMaxPendingConnections(_options.maxClients);
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = _server.nextPendingConnection())
            serve(socket);
    });
}

SingleInstance::~SingleInstance() {
    // The server deletes its connections after this object's members are
    // gone; none of them may call back into it then.
    for (QLocalSocket *socket : _server.findChildren<QLocalSocket *>())
        socket->disconnect(this);
    // The kernel drops the lock with the descriptor, here or at any exit.
    if (_lockFd >= 0)
        ::close(_lockFd);
}

QString SingleInstance::lockPath() const { return QDir(_dataDirectory).filePath(u"lumora.lock"_s); }

QString SingleInstance::privateRuntimeDirectory() {
    // The session's folder is the user's own by contract; one that is not
    // (a wrong mode, someone else's) is not used.
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!session.isEmpty() && QDir::isAbsolutePath(session) && isPrivateDirectory(session, true))
        return QDir::cleanPath(session);
    // The temporary folder is shared: anyone may have made the name first,
    // so it counts only as a real folder of ours that nobody else can reach.
    const QString own = QDir::cleanPath(QDir::tempPath()) + u"/lumora-"_s + QString::number(::getuid());
    ::mkdir(nativePath(own).constData(), 0700);
    if (isPrivateDirectory(own, false))
        return own;
    qCWarning(instanceLog).noquote() << "Kein privater Ordner für die Zweitstart-Erkennung:" << own;
    return {};
}

bool SingleInstance::start() {
    switch (claimStore()) {
    case Claim::HeldElsewhere:
        if (!handOverToRunning())
            qCWarning(instanceLog) << "Die laufende Instanz war nicht zu erreichen; dieser Start endet trotzdem.";
        return false;
    case Claim::Unavailable:
        // Without the lock nothing says whether an instance runs on this
        // store; one that answers on the channel does.
        switch (askRunning()) {
        case Reply::Activated:
            return false;
        case Reply::Stranger:
            // A squatter, or an instance that hangs: either way its socket
            // is not this launch's to replace.
            qCWarning(instanceLog).noquote()
                << "Auf dem Kanal antwortet keine Instanz; er bleibt, und dieser Start läuft ohne Zweitstart-Erkennung:"
                << _socketPath;
            return true;
        case Reply::Nobody:
            break;
        }
        // This one starts: the boot reports a store it cannot open, and
        // SQLite's own locks still keep the file whole.
        listen();
        return true;
    case Claim::Taken:
        listen();
        return true;
    }
    return true;
}

SingleInstance::Claim SingleInstance::claimStore() {
    if (_lockFd >= 0)
        return Claim::Taken;
    if (_dataDirectory.isEmpty() || privatefiles::makePrivateDirectory(_dataDirectory) != 0) {
        qCWarning(instanceLog).noquote() << "Datenordner nicht verfügbar:" << _dataDirectory;
        return Claim::Unavailable;
    }
    const int fd = ::open(nativePath(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // Taken before logging, whose first use in a process looks for its
        // configuration files and leaves errno at ENOENT.
        const int error = errno;
        qCWarning(instanceLog).noquote() << "Sperrdatei nicht verfügbar:" << lockPath() << qt_error_string(error);
        return Claim::Unavailable;
    }
    // A lock of the open file, not of the process: a second opening, even in
    // this process, conflicts with it, and children never inherit it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Claim::HeldElsewhere;
        qCWarning(instanceLog).noquote() << "Sperrdatei nicht sperrbar:" << lockPath() << qt_error_string(error);
        return Claim::Unavailable;
    }
    _lockFd = fd;
    return Claim::Taken;
}

bool SingleInstance::handOverToRunning() { return askRunning() == Reply::Activated; }

SingleInstance::Reply SingleInstance::askRunning() {
    if (_socketPath.isEmpty())
        return Reply::Nobody;
    QLocalSocket socket;
    socket.connectToServer(_socketPath);
    if (!socket.waitForConnected(kConnectLimitMs)) {
        // No socket, or one whose listener is gone (a crash leaves it): the
        // name is free. Anything else (a full backlog, no access) is someone's.
        const QLocalSocket::LocalSocketError error = socket.error();
        return error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError
                   ? Reply::Nobody
                   : Reply::Stranger;
    }
    if (!_options.peerCheck(socket.socketDescriptor())) {
        qCWarning(instanceLog).noquote() << "Fremder Prozess auf dem Kanal der laufenden Instanz:" << _socketPath;
        return Reply::Stranger;
    }
    socket.write(kActivate);
    if (!socket.waitForBytesWritten(kConnectLimitMs))
        return Reply::Stranger;
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() > kMaxLine || !socket.waitForReadyRead(kConnectLimitMs))
            return Reply::Stranger;
    }
    return socket.readLine(kMaxLine + 1) == kActivated ? Reply::Activated : Reply::Stranger;
}

bool SingleInstance::listen() {
    if (_socketPath.isEmpty())
        return false;
    // Only the holder of the store's lock owns the name, so whatever is
    // there now is a leftover or a squatter. Without the lock this runs only
    // when nobody listens there, and the server's listen replaces the
    // leftover itself.
    if (_lockFd >= 0)
        QLocalServer::removeServer(_socketPath);
    if (_server.listen(_socketPath))
        return true;
    qCWarning(instanceLog) << "Zweitstart-Erkennung nicht verfügbar:" << _server.errorString();
    return false;
}

void SingleInstance::serve(QLocalSocket *socket) {
    if (_clients.size() >= _options.maxClients || !_options.peerCheck(socket->socketDescriptor())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    _clients.insert(socket);
    auto *idle = new QTimer(socket);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, this, [this, socket] { drop(socket); });
    idle->start(_options.idleTimeout);
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kMaxLine)
                drop(socket);
            return;
        }
        if (socket->readLine(kMaxLine + 1) != kActivate) {
            drop(socket);
            return;
        }
        emit activationRequested();
        // The answer goes out before the connection closes; the idle timer
        // still ends one whose peer does not read it.
        socket->write(kActivated);
        socket->disconnectFromServer();
    });
}

void SingleInstance::drop(QLocalSocket *socket) {
    if (!_clients.remove(socket))
        return;
    socket->abort();
    socket->deleteLater();
}

} // namespace lumora
