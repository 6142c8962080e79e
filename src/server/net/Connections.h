#pragma once

#include "server/net/Listener.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>

namespace Zavrinto::Server {

class HttpConnection;

/// Whom a connection's answers are for: an account, or, for requests without one, the client's address.
struct Owner {
    std::string Account;
    std::string Peer;
    auto operator<=>(const Owner&) const = default;
};

/// How readily a connection may be ended to make room for others: the lowest first.
struct Standing {
    int Tier = 0;
    /// Since when it has been so; the earliest goes first.
    std::chrono::steady_clock::time_point Since;
    auto operator<=>(const Standing&) const = default;
};

/// The open HTTP connections. It lives on the listener's thread, and keeps them within the ConnectionLimits by ending
/// those that are least needed, never one that an honest client is still busy with.
class Connections {
public:
    enum class Activity {
        /// Sending its header; a new connection begins here.
        Header,
        /// Between two requests, with nothing of the next one yet.
        Idle,
        Body,
        /// Waiting for slow work.
        Working,
        Writing,
        /// Answered for the last time, and reading what is left before it closes.
        Closing,
    };

    using TimePoint = std::chrono::steady_clock::time_point;

    explicit Connections(const ConnectionLimits& limits) : Limits(limits) {}

    /// Ends what has to go so that one more connection fits; false when nothing may go.
    bool MakeRoom();
    /// Ends the connection that is least needed, to free a descriptor; false when none may go.
    bool EndOneThatMayGo();
    /// Ends unfinished bodies, those that have stalled first, until `bytes` more fit.
    void MakeRoomForBody(std::size_t bytes, const HttpConnection& asking);
    /// Keeps the owner of the answer that `serving` has begun to write within its bounds, and the answers of all owners
    /// within theirs, by ending other connections.
    void MakeRoomForAnswer(const HttpConnection& serving);

    const ConnectionLimits Limits;
    /// Hears that a connection has gone. It may not end any.
    std::function<void()> OnLeave;

private:
    friend class HttpConnection;

    struct Holding {
        int Connections = 0;
        std::size_t UnreadBytes = 0;
    };

    /// Nothing while an honest client may still be busy with the connection, or while it waits for slow work.
    std::optional<Standing> Expendability(const HttpConnection& connection, TimePoint now) const;
    /// Among the connections of one account, which compete with none but each other, any may go.
    Standing AmongItsOwn(const HttpConnection& connection, TimePoint now) const;
    /// Whether it is writing an answer that has not moved for longer than an honest reader takes.
    bool IsStalledWriting(const HttpConnection& connection, TimePoint now) const;
    /// Ends, among the connections that `among` admits, the one other than `serving` whose answer has moved least; an
    /// address's only once it has stalled. False when it ended none.
    bool EndLeastMovedAnswer(const HttpConnection& serving, TimePoint now,
                             const std::function<bool(const HttpConnection&)>& among);
    /// Ends the connection that `rank` puts lowest, skipping those it gives nothing for; false when it ended none.
    bool EndLowest(const std::function<std::optional<Standing>(const HttpConnection&)>& rank);
    Holding HoldingOf(const Owner& owner) const;

    std::list<HttpConnection*> _open;
    std::map<Owner, Holding> _owners;
    std::size_t _bodyBytes = 0;
    /// Of every owner's answers.
    std::size_t _unreadBytes = 0;
};

} // namespace Zavrinto::Server
