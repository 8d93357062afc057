/*
 * Builds the reply shapes the peer sends: a JSON body with its Content-Type header, an error
 * object holding message and code, and a bare status with no body or headers.
 */
#include "test_peer/peer_reply.h"

namespace lumora::peer {

PeerReply PeerReply::json(int status, const nlohmann::json &body) {
    PeerReply reply;
    reply.status = status;
    reply.body = QByteArray::fromStdString(body.dump());
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    return reply;
}

PeerReply PeerReply::error(int status, const char *message, const char *code) {
    return json(status, {{"message", message}, {"code", code}});
}

PeerReply PeerReply::empty(int status) {
    PeerReply reply;
    reply.status = status;
    return reply;
}

} // namespace lumora::peer
