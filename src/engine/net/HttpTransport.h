#pragma once

#include "engine/net/ConnectionSettings.h"
#include "engine/net/HttpTransfer.h"

#include <chrono>
#include <memory>
#include <vector>

namespace Engine {

/// Runs HTTP requests side by side on libcurl. Owned by Network.
class HttpTransport {
public:
    explicit HttpTransport(const ConnectionSettings& settings);
    ~HttpTransport();

    std::shared_ptr<HttpTransfer> Send(HttpRequest request);
    /// Moves the requests on, and completes the finished ones in the order they finished.
    void Poll();
    /// Whether a request is waiting for its answer, in time, or for Poll.
    bool HasRequests() const;
    bool WaitUntilAnswered(std::chrono::steady_clock::time_point deadline);

private:
    class Exchange;

    void Advance();
    bool IsAwaitingAnswers() const;

    const ConnectionSettings& _settings;
    std::unique_ptr<void, void (*)(void*)> _multi;
    std::vector<std::unique_ptr<Exchange>> _running;
    std::vector<std::unique_ptr<Exchange>> _finished;
};

} // namespace Engine
