/*
 * Serves the economy protocol over loopback HTTP/1.1 and lets tests override answers. Each
 * accepted socket gets a byte buffer in _buffers, and readyRead feeds that buffer to the request
 * parser. A complete request is logged, announced by requestReceived, then answered. The answer
 * comes from an exact method-and-path script, else a wildcard script, else the backend. write
 * renders the status line, headers and body. The sockets are unparented, so their deletion is
 * handled either by the disconnected handler or by the destructor.
 */
#include "test_peer/test_peer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace lumora::peer {

namespace {

// keyOf always puts a space between method and path, so this key can never collide with a real
// request key.
const QString anyRequest = u"*"_s;

QString keyOf(const QByteArray &method, const QString &path) {
    return QString::fromLatin1(method) + u' ' + path;
}

// Unlisted codes fall back to a generic phrase, and the number in the status line stays correct.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

TestPeer::TestPeer(std::function<Instant()> now, QObject *parent)
    : QObject(parent), _backend(std::move(now)) {
    connect(&_server, &QTcpServer::newConnection, this, &TestPeer::onConnection);
}

// Disconnecting from this first keeps abort's disconnected signal from running the handler that
// would deleteLater a socket deleted here.
TestPeer::~TestPeer() {
    _server.close();
    const QList<QTcpSocket *> sockets = _buffers.keys();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

bool TestPeer::listen(quint16 port) {
    return _server.listen(QHostAddress::LocalHost, port);
}

QString TestPeer::baseUrl() const {
    return u"http://127.0.0.1:"_s + QString::number(port());
}

void TestPeer::script(const QByteArray &method, const QString &path, PeerReply reply, int times) {
    _scripts[keyOf(method, path)].append(Scripted{std::move(reply), times});
}

void TestPeer::scriptAll(PeerReply reply, int times) {
    _scripts[anyRequest].append(Scripted{std::move(reply), times});
}

QList<HttpRequest> TestPeer::requestsTo(const QString &path) const {
    QList<HttpRequest> out;
    for (const HttpRequest &request : _requests) {
        if (request.path == path)
            out.append(request);
    }
    return out;
}

// Example: times 2 gives remaining 2, then 1 after the first use; the second use brings it to 0
// and removes the entry, so the next queued script takes over. A count of 0 or below is never used
// up.
std::optional<PeerReply> TestPeer::takeScript(const QString &key) {
    const auto it = _scripts.find(key);
    if (it == _scripts.end() || it->isEmpty())
        return std::nullopt;
    Scripted &next = it->front();
    PeerReply reply = next.reply;
    if (next.remaining > 0 && --next.remaining == 0)
        it->removeFirst();
    return reply;
}

void TestPeer::onConnection() {
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        // The server is the socket's parent until now; after this, only _buffers and the
        // disconnected handler decide when it is deleted.
        socket->setParent(nullptr);
        _buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        // deleteLater is used because this runs inside the socket's own signal.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            _buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestPeer::onReadable(QTcpSocket *socket) {
    auto it = _buffers.find(socket);
    if (it == _buffers.end())
        return;
    // Bytes accumulate across readyRead calls until the parser reports a whole request.
    it->append(socket->readAll());
    HttpRequest request;
    switch (HttpRequestParser::take(*it, request)) {
    case HttpRequestParser::State::Incomplete:
        return;
    case HttpRequestParser::State::Malformed:
        write(socket, PeerReply::error(400, "Ungültige Anfrage.", "BAD_REQUEST"));
        return;
    case HttpRequestParser::State::Complete:
        // Later bytes on this connection are ignored: every answer closes it.
        socket->disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        // The request is logged before the signal and the answer, so listeners see it in
        // requests() even when the reply is silent or delayed.
        _requests.append(request);
        emit requestReceived();
        answer(socket, request);
        return;
    }
}

void TestPeer::answer(QTcpSocket *socket, const HttpRequest &request) {
    // A scripted reply bypasses the backend, so no profile state changes for that request.
    std::optional<PeerReply> reply = takeScript(keyOf(request.method, request.path));
    if (!reply)
        reply = takeScript(anyRequest);
    if (!reply)
        reply = _backend.handle(request);
    if (reply->mode == PeerReply::Mode::HandleThenClose) {
        _backend.handle(request);
        socket->disconnectFromHost();
        return;
    }
    // The timer is tied to the socket, so a socket that is gone first drops the reply.
    if (reply->delayBeforeHeaders.count() > 0) {
        QTimer::singleShot(reply->delayBeforeHeaders, socket, [socket, delayed = *reply] { write(socket, delayed); });
        return;
    }
    write(socket, *reply);
}

void TestPeer::write(QTcpSocket *socket, const PeerReply &reply) {
    switch (reply.mode) {
    // Nothing is written and the connection stays open, so the client only gets out by timing out.
    case PeerReply::Mode::Silent:
        return;
    case PeerReply::Mode::CloseWithoutReply:
    case PeerReply::Mode::HandleThenClose:
        socket->disconnectFromHost();
        return;
    case PeerReply::Mode::Normal:
    case PeerReply::Mode::StallBody:
        break;
    }
    // For example, 503 gives "HTTP/1.1 503 Service Unavailable".
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    bool hasType = false;
    for (const auto &[name, value] : reply.headers) {
        // The comparison ignores case, so a caller's own content-type header is not joined by the
        // default one.
        hasType = hasType || name.compare("content-type", Qt::CaseInsensitive) == 0;
        head += name + ": " + value + "\r\n";
    }
    if (!hasType && !reply.body.isEmpty())
        head += "Content-Type: application/json; charset=utf-8\r\n";
    // The full length is announced even for StallBody; a 10-byte body sends only 5 bytes, and the
    // client keeps waiting for the rest.
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (reply.mode == PeerReply::Mode::StallBody) {
        socket->write(head + reply.body.left(reply.body.size() / 2));
        return;
    }
    socket->write(head + reply.body);
    // disconnectFromHost closes only after the pending write has been sent.
    socket->disconnectFromHost();
}

} // namespace lumora::peer
