#pragma once

#include "test_peer/http_request.h"
#include "test_peer/peer_backend.h"
#include "test_peer/peer_reply.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace lumora::peer {

/// A loopback HTTP/1.1 server that speaks the economy protocol through a
/// `PeerBackend`, for tests in the same process and for trying the app by
/// hand. It listens on 127.0.0.1 only. Each test may script the next
/// answers (status, body, a delay before the headers, a stalled body, a
/// connection closed without reply, or silence) and read every request
/// as it arrived. Every answer closes its connection.
class TestPeer final : public QObject {
    Q_OBJECT

public:
    explicit TestPeer(std::function<Instant()> now = {}, QObject *parent = nullptr);
    ~TestPeer() override;

    /// Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port = 0);
    quint16 port() const { return _server.serverPort(); }
    /// "http://127.0.0.1:<port>"
    QString baseUrl() const;

    PeerBackend &backend() { return _backend; }

    /// The next `times` requests of that method to that path get `reply`
    /// instead of the backend's answer; -1 for every later one. Scripts for
    /// the same request queue up behind each other.
    void script(const QByteArray &method, const QString &path, PeerReply reply, int times = 1);
    /// Like `script`, for every method and path.
    void scriptAll(PeerReply reply, int times = -1);

    const QList<HttpRequest> &requests() const { return _requests; }
    QList<HttpRequest> requestsTo(const QString &path) const;

signals:
    void requestReceived();

private:
    struct Scripted {
        PeerReply reply;
        int remaining = 1;
    };

    void onConnection();
    void onReadable(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const HttpRequest &request);
    static void write(QTcpSocket *socket, const PeerReply &reply);
    std::optional<PeerReply> takeScript(const QString &key);

    QTcpServer _server;
    PeerBackend _backend;
    QHash<QTcpSocket *, QByteArray> _buffers;
    QHash<QString, QList<Scripted>> _scripts;
    QList<HttpRequest> _requests;
};

} // namespace lumora::peer
