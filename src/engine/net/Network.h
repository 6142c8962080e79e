#pragma once

#include "engine/net/ConnectionSettings.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/WebSocket.h"

#include <chrono>
#include <memory>

namespace Engine {

class HttpTransport;
class WebSocketTransport;

/// The run's HTTP and websocket clients. A Global, polled at the start of every frame; it never blocks one unless a
/// test asks for that. Certificates and host names are verified.
class Network final : public Owner {
public:
    Network();
    ~Network() override;

    static Network& Instance();

    /// Never throws: every outcome, a malformed request's too, comes in a later frame.
    std::shared_ptr<HttpTransfer> Send(HttpRequest request);
    std::shared_ptr<WebSocket> CreateWebSocket(std::string url);

    /// Connections to `host`, whatever port their URL names, go to this port of 127.0.0.1 and through no proxy.
    /// So a server inside the game keeps one address from start to start, on whichever port is free.
    void MapHostToLoopback(std::string_view host, std::uint16_t port);
    /// The URL as a program outside the game reaches it: a mapped host becomes 127.0.0.1 with its port. Any other URL,
    /// and a text that is no URL, stays as it is.
    std::string AddressOutside(const std::string& url) const;
    /// Trusts these certificates (PEM text) in place of the system's.
    void TrustOnly(std::string certificates);

    /// Blocks until every request has been answered, no socket is opening or closing, and every open socket's peer has
    /// caught up with what was sent to it, for `limit` in all. What arrived is delivered by the next frame. False when
    /// `limit` passed first; whatever was late then is not waited for again.
    bool WaitUntilIdle(std::chrono::milliseconds limit);
    /// For a driven clock, which would race ahead of a real server: each frame after some traffic starts by waiting as
    /// WaitUntilIdle does. Zero switches it off.
    void SetLockstep(std::chrono::milliseconds limit) { _lockstepLimit = limit; }

private:
    bool Settle(std::chrono::milliseconds limit, bool probeQuietSockets);
    void Poll();

    ConnectionSettings _settings;
    std::unique_ptr<HttpTransport> _http;
    std::unique_ptr<WebSocketTransport> _sockets;
    std::chrono::milliseconds _lockstepLimit{0};
};

} // namespace Engine
