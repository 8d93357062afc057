#include "app/instance/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLoggingCategory>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

Q_LOGGING_CATEGORY(instanceLog, "lumora.instance")

constexpr QByteArrayView kActivate = "activate\n";
// Local sockets answer at once; the limit only matters for a hung peer.
constexpr int kConnectLimitMs = 2000;

} // namespace

SingleInstance::SingleInstance(const QString &dataDirectory, QObject *parent)
    : QObject(parent), _name(serverName(dataDirectory)) {
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = _server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(kActivate))
                    emit activationRequested();
                socket->disconnectFromServer();
            });
        }
    });
}

QString SingleInstance::serverName(const QString &dataDirectory) {
    const QByteArray path = QDir::cleanPath(QDir(dataDirectory).absolutePath()).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24);
    return u"lumora-"_s + QString::fromLatin1(digest);
}

bool SingleInstance::handOverToRunning() {
    QLocalSocket socket;
    socket.connectToServer(_name);
    if (!socket.waitForConnected(kConnectLimitMs))
        return false;
    socket.write(kActivate.data(), kActivate.size());
    if (!socket.waitForBytesWritten(kConnectLimitMs)) {
        qCWarning(instanceLog) << "Laufende Instanz antwortet nicht:" << socket.errorString();
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen() {
    if (_server.listen(_name))
        return true;
    // Nobody answered on the name (handOverToRunning came first), so the
    // socket file is a leftover of an instance that ended without cleaning up.
    QLocalServer::removeServer(_name);
    if (_server.listen(_name))
        return true;
    qCWarning(instanceLog) << "Zweitstart-Erkennung nicht verfügbar:" << _server.errorString();
    return false;
}

} // namespace lumora
