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
    /// As Close, but lets go of the connection without waiting for the client's goodbye, which a client that never
    /// connected may never send.
    virtual void CloseAtOnce() { Close(); }
    /// Whether the client has sent what the session has yet to hear, such as a frame that waits its turn.
    virtual bool HasUnheard() const { return false; }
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

/// How many HTTP connections a Listener keeps, and how long a client may take over a request. On this machine an honest
/// client sends its request within moments and reads its answer as it comes, so only a connection that takes longer
/// than `SuspectAfter`, or one idle between requests, makes room for a newcomer: one that has closed after its last
/// answer first, then a stalled one (a header under way too long, a body or an answer that has not moved), then the
/// one idle longest, then an upload or an answer that moves but has taken too long. When none may go, the listener
/// stops accepting until one leaves, and newcomers wait in the system's queue. Answers are counted by their owner,
/// an account or, for requests without one, the client's address.
struct ConnectionLimits {
    /// In all, whatever they are doing.
    int Connections = 512;
    /// How long an honest client takes at most to send its header, or leaves a body or its answer without moving on.
    std::chrono::milliseconds SuspectAfter{300};
    /// Connections that one account holds. Beyond them, the one of the account that is least needed is ended.
    int ConnectionsPerAccount = 32;
    /// The bytes of the answers being written to one owner's connections, each counted whole until its last byte is
    /// out. When an answer begins beyond them, the owner's other answers that have moved least are ended: an
    /// account's whichever they are doing, an address's only those that have stalled.
    std::size_t UnreadAnswerBytesPerOwner = std::size_t{4} * 1024 * 1024;
    /// The bytes of the answers being written to all owners, counted alike. When an answer begins beyond them, the
    /// answers of others that have moved least are ended, an address's only once they have stalled. The largest answer,
    /// the design data, is under 0.5 MiB and a player reads one or two at a time, so this holds well over a hundred
    /// players starting at the same moment, while connections times the largest answer would be about 230 MiB.
    std::size_t UnreadAnswerBytes = std::size_t{64} * 1024 * 1024;
    /// The bytes that the bodies still coming in may hold in all. A body takes what its header announces, and one
    /// that does not fit ends a stalled body first, then the oldest.
    std::size_t UnfinishedBodyBytes = std::size_t{8} * 1024 * 1024;
    /// From the connection, or the first byte of a later request, to the end of the header.
    std::chrono::milliseconds HeaderTime = std::chrono::seconds(5);
    /// From the end of the header to the end of the body.
    std::chrono::milliseconds BodyTime = std::chrono::seconds(10);
};

/// Speaks HTTP and websocket on one port of 127.0.0.1, on a thread of its own, with a few more threads for slow work.
/// It refuses, with 403, a request or websocket upgrade that names another host or comes from another site's page.
/// Destroying it lets the request in hand finish, drops slow work that has not begun, and drops every connection.
class Listener {
public:
    static constexpr std::size_t MaxBodyBytes = std::size_t{256} * 1024;
    static constexpr std::size_t MaxSocketMessageBytes = std::size_t{32} * 1024;
    /// A websocket whose reader leaves more than this waiting is dropped: it has stopped reading, or cannot keep up.
    /// It holds the largest answer that the server sends, a full chat history (a little over 400 KiB at most), and
    /// 256 KiB of pushes behind it.
    static constexpr std::size_t MaxUnsentSocketBytes = std::size_t{768} * 1024;

    /// `hostNames` are the lower-case names by which clients may address it. Each socket's session has its pulse every
    /// `pulse` of real time; zero gives none. Throws std::runtime_error when the port cannot be had.
    Listener(std::uint16_t port, IService& service, std::vector<std::string> hostNames,
             std::chrono::milliseconds pulse = {}, ConnectionLimits limits = {});
    ~Listener();

    std::uint16_t Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace Zavrinto::Server
