#include "features/sync/data/http_exchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace lumora {

HttpExchange::HttpExchange(QNetworkAccessManager &manager, QNetworkRequest request, const QByteArray &method,
                           const QByteArray &body, const HttpLimits &limits)
    : _limits(limits) {
    // The bearer token must never be replayed to the host a redirect names.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(0);

    _headerTimer.setSingleShot(true);
    _bodyTimer.setSingleShot(true);
    connect(&_headerTimer, &QTimer::timeout, this, [this] { finish(HttpOutcome::Kind::HeaderTimeout); });
    connect(&_bodyTimer, &QTimer::timeout, this, [this] { finish(HttpOutcome::Kind::BodyTimeout); });

    _reply = body.isEmpty() ? manager.sendCustomRequest(request, method)
                            : manager.sendCustomRequest(request, method, body);
    // No handler for sslErrors: without ignoreSslErrors() the request fails.
    connect(_reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::onMetaData);
    connect(_reply, &QNetworkReply::readyRead, this, &HttpExchange::onReadyRead);
    connect(_reply, &QNetworkReply::finished, this, &HttpExchange::onFinished);
    // A manager destroyed with the request in flight deletes the reply without
    // finishing it; the request is over then, not left to its time-out.
    connect(_reply, &QObject::destroyed, this, [this] {
        _outcome.detail = QStringLiteral("reply destroyed with its network manager");
        finish(HttpOutcome::Kind::NoConnection);
    });
    _headerTimer.start(_limits.headerTimeout);
}

HttpExchange::~HttpExchange() {
    dropReply();
}

void HttpExchange::dropReply() {
    if (!_reply)
        return;
    QNetworkReply *reply = _reply;
    _reply = nullptr;
    reply->disconnect(this);
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
}

void HttpExchange::onMetaData() {
    if (_done || _headersSeen || !_reply)
        return;
    if (!_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return;
    _headersSeen = true;
    _headerTimer.stop();
    const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > _limits.maxBodyBytes) {
        finish(HttpOutcome::Kind::BodyTooLarge);
        return;
    }
    _bodyTimer.start(_limits.bodyDeadline);
}

void HttpExchange::onReadyRead() {
    if (_done || !_reply)
        return;
    onMetaData();
    if (_done)
        return;
    _buffer += _reply->read(_limits.maxBodyBytes + 1 - _buffer.size());
    if (_buffer.size() > _limits.maxBodyBytes)
        finish(HttpOutcome::Kind::BodyTooLarge);
}

void HttpExchange::onFinished() {
    if (_done || !_reply)
        return;
    const QVariant status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = _reply->error();
    // Errors from 201 on describe the HTTP status of a complete reply; the
    // lower ones (connection, TLS, proxy) mean no usable reply arrived.
    const bool complete = status.isValid() && (error == QNetworkReply::NoError ||
                                               error >= QNetworkReply::ContentAccessDenied);
    if (!complete) {
        _outcome.detail = _reply->errorString();
        finish(HttpOutcome::Kind::NoConnection);
        return;
    }
    onReadyRead();
    if (_done)
        return;
    _outcome.status = status.toInt();
    _outcome.body = std::move(_buffer);
    finish(HttpOutcome::Kind::Reply);
}

void HttpExchange::finish(HttpOutcome::Kind kind) {
    if (_done)
        return;
    _done = true;
    _outcome.kind = kind;
    _headerTimer.stop();
    _bodyTimer.stop();
    dropReply();
    QMetaObject::invokeMethod(this, &HttpExchange::done, Qt::QueuedConnection);
}

} // namespace lumora
