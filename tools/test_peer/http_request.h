#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace lumora::peer {

/// One HTTP/1.1 request as the peer received it.
struct HttpRequest {
    QByteArray method;
    QString path;
    /// Header names in lower case, in arrival order.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    /// The first header of that name (any case), or an empty array.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};

/// Reads requests off a connection's bytes: only Content-Length bodies,
/// which is what Qt's network manager sends.
class HttpRequestParser {
public:
    enum class State { Incomplete, Complete, Malformed };

    /// Takes the next request off the front of `buffer` when it is complete.
    static State take(QByteArray &buffer, HttpRequest &out);
};

} // namespace lumora::peer
