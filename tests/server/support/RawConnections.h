#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

/// Blocking clients for 127.0.0.1 that need no engine Runtime. They throw when the server keeps silent.
namespace Testing {

using RawHeaders = std::map<std::string, std::string>;

struct RawAnswer {
    int Status = 0;
    std::string Body;
    /// By their names in lower case.
    RawHeaders Headers;
};

RawAnswer SendHttp(std::uint16_t port, const std::string& method, const std::string& target, const std::string& body,
                   const RawHeaders& headers = {});
/// Sends the bytes as they are, and reads an HTTP answer.
RawAnswer SendBytes(std::uint16_t port, const std::string& bytes);

/// Whether, within `patience`, the listener on the port of 127.0.0.1 has taken every connection that the system had
/// made for it so far; a connection is made when the caller's connect returns, but the listener takes it later.
bool AwaitTaken(std::uint16_t port, std::chrono::milliseconds patience = std::chrono::seconds(30));

/// A bare TCP connection, which sends bytes as they are and reads only when asked.
class RawConnection {
public:
    /// A `receiveBuffer` in bytes keeps the system from taking in much of what this connection does not read.
    explicit RawConnection(std::uint16_t port, int receiveBuffer = 0);
    ~RawConnection();

    /// Sends what the server still takes.
    void Send(const std::string& bytes);
    /// Reads the next HTTP answer.
    RawAnswer Receive();
    /// Whether the server closes the connection within `patience`. What it sends meanwhile is read and dropped. It
    /// returns at its deadline however much is still coming.
    bool ClosesWithin(std::chrono::milliseconds patience);
    /// Whether the server begins to send, or closes, within `patience`. Reads nothing.
    bool AnswerBegins(std::chrono::milliseconds patience = std::chrono::seconds(30));
    /// Whether, within `patience`, the server begins to send and then sends nothing more for `still`, the system's
    /// buffers being full of what this connection does not read; a close counts too, for the checks after it to tell.
    /// Reads nothing.
    bool Stalls(std::chrono::milliseconds still, std::chrono::milliseconds patience = std::chrono::seconds(30));

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

/// An open websocket.
class RawSocket {
public:
    /// A `receiveBuffer` in bytes keeps the system from taking in much of what this socket does not read.
    explicit RawSocket(std::uint16_t port, int receiveBuffer = 0);
    ~RawSocket();

    /// Sends what the server still takes.
    void Send(const std::string& text);
    /// Nothing once the server has closed.
    std::optional<std::string> Receive();

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

} // namespace Testing
