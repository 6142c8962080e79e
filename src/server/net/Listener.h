#pragma once

#include "server/net/Http.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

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
    /// Comes every pulse of the listener while the socket is open, whether the client sends anything or not.
    virtual void OnPulse() {}
};

struct SlowAnswer;
using Reply = std::variant<HttpAnswer, SlowAnswer>;

/// An answer that needs slow work first, such as a password hash, which would hold up every other client.
struct SlowAnswer {
    /// Runs on a worker thread, so it may touch only what it holds itself. It must not throw.
    std::function<void()> Work;
    /// Runs on the listener's thread once the work is done, and may throw no more than IService::Answer. It may answer
    /// with more slow work, which goes to a worker in turn.
    std::function<Reply()> Finish;
};

/// Does the slow work of `reply` on the calling thread, for a caller without a Listener.
HttpAnswer AnswerAtOnce(Reply reply);

/// What a Listener serves. It is called on the listener's thread only, and outlives the listener.
class IService {
public:
    virtual ~IService() = default;
    virtual Reply Answer(const HttpRequest& request) = 0;
    virtual std::unique_ptr<ISocketSession> OpenSocket(ISocketPeer& peer) = 0;
    virtual void ReportFailure(const std::string& message) = 0;
};

/// Speaks HTTP and websocket on one port of 127.0.0.1, on a thread of its own, with a few more threads for slow work.
/// It refuses, with 403, a request or websocket upgrade that names another host or comes from another site's page.
/// Destroying it lets the request in hand finish, drops slow work that has not begun, and drops every connection.
class Listener {
public:
    static constexpr std::size_t MaxBodyBytes = std::size_t{256} * 1024;
    static constexpr std::size_t MaxSocketMessageBytes = std::size_t{32} * 1024;
    /// A websocket whose reader leaves more than this waiting is dropped: it has stopped reading, or cannot keep up.
    static constexpr std::size_t MaxUnsentSocketBytes = std::size_t{256} * 1024;

    /// `hostNames` are the lower-case names by which clients may address it. Each socket's session has its pulse every
    /// `pulse` of real time; zero gives none. Throws std::runtime_error when the port cannot be had.
    Listener(std::uint16_t port, IService& service, std::vector<std::string> hostNames,
             std::chrono::milliseconds pulse = {});
    ~Listener();

    std::uint16_t Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace Zavrinto::Server
