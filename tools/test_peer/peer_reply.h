#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <nlohmann/json.hpp>

#include <chrono>

namespace lumora::peer {

/// What the peer answers to one request, and how.
struct PeerReply {
    enum class Mode {
        /// Status, headers and the whole body.
        Normal,
        /// Status and headers announcing the body, half of the body, then nothing.
        StallBody,
        /// The connection is closed as soon as the request has arrived.
        CloseWithoutReply,
        /// Nothing at all; the connection stays open.
        Silent,
        /// The backend handles the request (a purchase is booked), then the
        /// connection is closed without reply: an answer lost on the way.
        HandleThenClose,
    };

    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds delayBeforeHeaders{0};
    Mode mode = Mode::Normal;

    static PeerReply json(int status, const nlohmann::json &body);
    /// An error object {"message", "code"}.
    static PeerReply error(int status, const char *message, const char *code);
    static PeerReply empty(int status);
};

} // namespace lumora::peer
