/*
 * Turns raw connection bytes into HttpRequest values. take waits for a complete header block and
 * checks the request line and each header. It then waits for the Content-Length body and removes
 * exactly one request from the front of the buffer, so pipelined requests remain for the next
 * call. header and hasHeader compare names against the lower-cased names take stores.
 */
#include "test_peer/http_request.h"

namespace lumora::peer {

namespace {

constexpr qsizetype maxHeaderBytes = 64 * 1024;
constexpr qsizetype maxBodyBytes = 8 * 1024 * 1024;

} // namespace

QByteArray HttpRequest::header(const QByteArray &name) const {
    const QByteArray wanted = name.toLower();
    for (const auto &[key, value] : headers) {
        if (key == wanted)
            return value;
    }
    return {};
}

bool HttpRequest::hasHeader(const QByteArray &name) const {
    const QByteArray wanted = name.toLower();
    for (const auto &entry : headers) {
        if (entry.first == wanted)
            return true;
    }
    return false;
}

HttpRequestParser::State HttpRequestParser::take(QByteArray &buffer, HttpRequest &out) {
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return buffer.size() > maxHeaderBytes ? State::Malformed : State::Incomplete;

    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
        return State::Malformed;

    HttpRequest request;
    request.method = requestLine[0];
    request.path = QString::fromUtf8(requestLine[1]);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return State::Malformed;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // Chunked and other transfer encodings are refused, since only Content-Length framing is
        // read.
        if (name == "transfer-encoding")
            return State::Malformed;
        if (name == "content-length") {
            bool ok = false;
            length = value.toLongLong(&ok);
            if (!ok || length < 0 || length > maxBodyBytes)
                return State::Malformed;
        }
        request.headers.append(qMakePair(name, value));
    }
    const qsizetype bodyStart = end + 4;
    // Nothing is consumed while the body is short, so the next call parses the headers again from
    // the start.
    if (buffer.size() - bodyStart < length)
        return State::Incomplete;
    request.body = buffer.mid(bodyStart, length);
    buffer.remove(0, bodyStart + length);
    out = std::move(request);
    return State::Complete;
}

} // namespace lumora::peer
