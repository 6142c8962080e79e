#pragma once

#include "server/net/Http.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Zavrinto::Server {

/// The client's end of a websocket. Neither function calls back.
class ISocketPeer {
public:
    virtual ~ISocketPeer() = default;
    virtual void Send(std::string text) = 0;
    /// Closes once everything sent so far has gone out.
    virtual void Close() = 0;
};

/// The server's end of a websocket. The connection owns it, and ends it when it closes.
class ISocketSession {
public:
    virtual ~ISocketSession() = default;
    virtual void OnText(std::string_view text) = 0;
};

/// What a Listener serves. It is called on the listener's thread only, and outlives the listener.
class IService {
public:
    virtual ~IService() = default;
    virtual HttpAnswer Answer(const HttpRequest& request) = 0;
    virtual std::unique_ptr<ISocketSession> OpenSocket(ISocketPeer& peer) = 0;
    virtual void ReportFailure(const std::string& message) = 0;
};

/// Speaks HTTP and websocket on one port of 127.0.0.1, on a thread of its own. Destroying it lets the request in hand
/// finish and drops every connection.
class Listener {
public:
    static constexpr std::size_t MaxBodyBytes = std::size_t{256} * 1024;
    static constexpr std::size_t MaxSocketMessageBytes = std::size_t{32} * 1024;

    /// Throws std::runtime_error when the port cannot be had.
    Listener(std::uint16_t port, IService& service);
    ~Listener();

    std::uint16_t Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace Zavrinto::Server
