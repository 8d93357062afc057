#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace lumora {

/// The time and size limits of one backend request.
struct HttpLimits {
    /// From sending until the status and headers have arrived.
    std::chrono::milliseconds headerTimeout{15000};
    /// From the headers until the last byte of the body, so that a stalled
    /// body cannot hold the one running sync forever.
    std::chrono::milliseconds bodyDeadline{30000};
    qint64 maxBodyBytes = 4 * 1024 * 1024;
};

/// How one exchange ended, before any reading of the body.
struct HttpOutcome {
    enum class Kind { Reply, HeaderTimeout, BodyTimeout, NoConnection, BodyTooLarge };

    Kind kind = Kind::NoConnection;
    /// The HTTP status; only for `Reply`.
    int status = 0;
    QByteArray body;
    /// The network layer's error text, for the log.
    QString detail;
};

/// One HTTP request in flight with its limits. Redirects are never followed
/// and TLS errors are never ignored (the request fails instead). `done` is
/// emitted once, always from the event loop, never from inside a reply
/// signal, so a listener may destroy the exchange right away. Destroying the
/// exchange earlier aborts the request; a reply destroyed under it (its
/// network manager went away) ends it as no connection.
class HttpExchange final : public QObject {
    Q_OBJECT

public:
    HttpExchange(QNetworkAccessManager &manager, QNetworkRequest request, const QByteArray &method,
                 const QByteArray &body, const HttpLimits &limits);
    ~HttpExchange() override;

    bool isDone() const { return _done; }
    const HttpOutcome &outcome() const { return _outcome; }

signals:
    void done();

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void finish(HttpOutcome::Kind kind);
    void dropReply();

    QPointer<QNetworkReply> _reply;
    HttpLimits _limits;
    QTimer _headerTimer;
    QTimer _bodyTimer;
    QByteArray _buffer;
    bool _headersSeen = false;
    bool _done = false;
    HttpOutcome _outcome;
};

} // namespace lumora
