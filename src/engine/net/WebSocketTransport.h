#pragma once

#include "engine/net/ConnectionSettings.h"
#include "engine/net/WebSocket.h"

#include <chrono>
#include <memory>

namespace Engine {

/// Runs websockets on Boost.Beast, on the main thread. Owned by Network; a socket that outlives it stays silent.
class WebSocketTransport {
public:
    explicit WebSocketTransport(const ConnectionSettings& settings);
    ~WebSocketTransport();

    std::shared_ptr<WebSocket> Create(std::string url);
    /// Moves the connections on, and raises their events.
    void Poll();
    /// Makes the next wait probe the quiet sockets too.
    void ExpectTraffic();
    /// Waits for openings and closings, and for a ping sent behind each socket's last traffic to be answered.
    bool WaitUntilCaughtUp(std::chrono::steady_clock::time_point deadline);

private:
    class Socket;
    struct Driver;

    std::shared_ptr<Driver> _driver;
};

} // namespace Engine
