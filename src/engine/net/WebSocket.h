#pragma once

#include "engine/core/Signal.h"
#include "engine/net/HttpHeaders.h"

#include <chrono>
#include <functional>
#include <optional>

namespace Engine {

/// Decides on the server's certificate, given as PEM text, in place of the usual checks.
using CertificateVerifier = std::function<bool(const std::string& host, const std::string& certificate)>;

struct WebSocketOptions {
    HttpHeaders Headers;
    /// Real time to reach the server, and for the whole opening; zero for no limit.
    std::chrono::milliseconds ConnectTimeout{0};
    std::chrono::milliseconds Timeout{0};
    CertificateVerifier Verifier;
};

namespace CloseCode {
inline constexpr int Normal = 1000;
inline constexpr int NoStatus = 1005;
/// The connection ended without a close handshake.
inline constexpr int Abnormal = 1006;
} // namespace CloseCode

/// One text websocket connection, made by Network and owned by its user. It opens once, and ends with either Closed or
/// Failed. Events come at the start of a frame, never inside a call. Dropping the socket, also from its own event,
/// silences it: an opening is aborted, and an open connection sends what it was given and closes in the background.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    virtual void Open(WebSocketOptions options) = 0;
    /// From Opened until Close is called or the connection ends.
    virtual bool IsOpen() const = 0;
    /// Throws unless the socket is open.
    virtual void Send(std::string text) = 0;
    /// Starts the close handshake, after the texts that are still waiting.
    virtual void Close() = 0;
    /// The HTTP status that answered the opening request.
    virtual std::optional<int> HandshakeStatus() const = 0;

    Signal<> Opened;
    Signal<const std::string&> TextReceived;
    /// With the close code.
    Signal<int> Closed;
    /// With a description.
    Signal<const std::string&> Failed;
};

} // namespace Engine
