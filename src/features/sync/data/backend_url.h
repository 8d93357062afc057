#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace lumora {

/// The checked base address of the backend. HTTPS only; plain http only to
/// a loopback host (the test peer), so that the bearer token never travels
/// unencrypted over a network. No user info, query or fragment; trailing
/// slashes are dropped so that paths append cleanly.
class BackendUrl {
public:
    /// The checked address, or none with the reason in `problem`.
    static std::optional<BackendUrl> parse(const QString &text, QString *problem = nullptr);

    const QString &text() const { return _text; }
    /// The base address followed by `path` ("/api/app/sync").
    QUrl withPath(const QString &path) const;

private:
    explicit BackendUrl(QString text) : _text(std::move(text)) {}

    QString _text;
};

/// Whether `host` names this machine: "localhost", 127.0.0.0/8 or ::1.
bool isLoopbackHost(const QString &host);

} // namespace lumora
