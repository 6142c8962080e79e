#pragma once

#include "engine/time/DateTime.h"
#include "server/net/Listener.h"
#include "zavcore/network/StompMessage.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace Zavrinto::Server {

struct Backend;

/// A frame for every socket of one player, sent once the transaction that made it is committed.
struct SocketPush {
    int AccountId = 0;
    Core::StompMessage Frame;
};

/// One frame of a player whose passcode was good. It lives for that frame's transaction.
struct SocketCall {
    Backend& Server;
    int AccountId = 0;
    /// Alike for every socket that one passcode opened, and so for one start of the game. Not the passcode itself.
    std::string_view Start;
    /// The game of the account that the passcode was issued to.
    std::int64_t Game = 0;
    /// What the socket's CONNECT said: whether its game comes back from the background, or opened it after a lost
    /// line or at its start. Older games say neither.
    std::optional<bool> Resumed;
    /// When a game that comes back went to the background, by its clock, as it says on CONNECT; none from an older
    /// game, or one that says something that is no moment.
    std::optional<Engine::DateTime> AwaySince;
    /// For a farewell: the player has no subscribed socket left.
    bool LastOfPlayer = false;
    const Core::StompMessage& Frame;
    /// For this socket alone; they follow the receipt.
    std::vector<Core::StompMessage> Replies;
    std::vector<SocketPush> Pushes;
};

/// The STOMP side of the server: checks the passcode, gives receipts, and hands each SEND to its plugin.
/// A handler that throws Refusal, or std::invalid_argument for malformed input, is answered with ERROR.
/// It keeps the sockets within the options' SocketLimits: in all, before CONNECT, and for each account.
class SocketServer {
public:
    using Handler = std::function<void(SocketCall&)>;

    explicit SocketServer(Backend& backend) : _backend(backend) {}

    /// A MESSAGE that the client routes to `plugin`.
    static Core::StompMessage Message(std::string plugin, std::string method, std::string body);
    /// A MESSAGE that the client hands to the same handlers as the entries of an answer.
    static Core::StompMessage Events(const std::vector<const google::protobuf::Message*>& entries);

    void AddPlugin(std::string name, Handler handler);
    /// Runs when a player subscribes to their queue.
    void AddGreeting(Handler handler);
    /// Runs before the greetings when a socket first subscribes, while the player's other sockets are all that is
    /// online, in a transaction of its own. What fails is reported, and the subscription goes on. Its replies go
    /// nowhere.
    void AddArrival(Handler handler);
    /// Runs when the last subscribed socket of a start has gone, however it ended, with `LastOfPlayer` set when the
    /// player has none left. Its replies go nowhere.
    void AddFarewell(Handler handler);
    /// Runs, in a transaction of its own, for a subscribed player whose socket sends a heart-beat or has its pulse, at
    /// most once a minute of the server's clock. Its replies go nowhere.
    void AddCheckIn(Handler handler);
    /// From any thread: sockets that go from now on say no farewell, as when the process is killed.
    void ForgoFarewells() { _farewellsForgone = true; }

    /// A socket that has yet to connect ends the oldest of those once there are too many, or is closed itself when
    /// every one of them has its CONNECT in. The limit in all counts connected sockets, and is kept when one connects.
    std::unique_ptr<ISocketSession> Open(ISocketPeer& peer);
    bool IsOnline(int accountId) const { return _subscribers.contains(accountId); }
    /// The players with a subscribed socket, each once, by id.
    std::vector<int> OnlinePlayers() const;
    /// Players who are not online miss theirs.
    void Deliver(const std::vector<SocketPush>& pushes) const;
    /// Once the transaction under way is committed, ends every socket of the account that a passcode of another game
    /// than `keptGame` connected (every one for none). Ending the passcodes leaves the sockets that they opened open.
    void EndOtherGames(int accountId, std::optional<std::int64_t> keptGame);

private:
    class Session;
    /// What an account has played so far, as its level and experience: a throwaway account has none, and cannot
    /// gain much quickly.
    using Progress = std::pair<std::int64_t, std::int64_t>;

    /// Ends the oldest of the open sessions that `matches` picks once there are `limit` of them.
    void MakeRoom(int limit, const std::function<bool(const Session&)>& matches);
    /// False when every socket that has yet to connect may stay and there are `SocketsBeforeConnect` of them.
    bool MakeRoomBeforeConnect(const Session& newcomer);
    /// Makes room in all for `newcomer`, which connects for `accountId`, as SocketLimits::Sockets says. False when
    /// nobody gives up a socket.
    bool MakeRoomInAll(const Session& newcomer, int accountId, Progress progress);

    Backend& _backend;
    std::map<std::string, Handler> _plugins;
    std::vector<Handler> _greetings;
    std::vector<Handler> _arrivals;
    std::vector<Handler> _farewells;
    std::vector<Handler> _checkIns;
    std::atomic<bool> _farewellsForgone = false;
    /// When each subscribed player last checked in, or subscribed.
    std::map<int, Engine::DateTime> _checkedIn;
    /// Every session that has not been ended, the oldest first.
    std::vector<Session*> _sessions;
    std::multimap<int, ISocketPeer*> _subscribers;
    /// Accounts that lost a socket to a player who had none while they held as many as anyone else.
    std::set<int> _madeWay;
};

} // namespace Zavrinto::Server
