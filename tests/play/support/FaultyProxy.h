#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace Testing {

/// What a request through a FaultyProxy meets.
enum class LineFault {
    None,
    /// Reset before a byte gets through.
    Reset,
    /// The request reaches the server, and its answer is thrown away with the connection.
    DropAnswer,
    /// Everything gets through, late.
    Delay,
    /// Answered by the proxy with 503, before the server hears of it.
    ErrorBefore,
    /// The request reaches the server, and the client gets a 502 in place of its answer.
    ErrorAfter,
};

/// A TCP relay on 127.0.0.1, on a thread of its own, in front of another loopback port. While faults are on, each piece
/// of a request that arrives may meet one of them, drawn from a seeded sequence; the rest pass as they are.
class FaultyProxy {
public:
    explicit FaultyProxy(unsigned seed);
    ~FaultyProxy();

    std::uint16_t Port() const;
    /// The loopback port that new connections are relayed to.
    void SetTarget(std::uint16_t port);
    /// The share of requests, in percent, that meet a fault. 0 lets all pass.
    void SetFaultRate(int percent);
    /// Resets every connection that is open now, such as a socket that stays.
    void CutAll();
    /// How often each fault was met so far.
    std::map<LineFault, int> Counts() const;

private:
    struct Relay;
    std::unique_ptr<Relay> _relay;
};

} // namespace Testing
