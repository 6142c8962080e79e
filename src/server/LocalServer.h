#pragma once

#include "engine/time/DateTime.h"
#include "server/accounts/AccountLimits.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Zavrinto::Server {

struct SampleGame;

/// What one player, and everyone together, may take of the socket and the chat. A real player stays far below each;
/// tests shorten them.
struct SocketLimits {
    /// Connected sockets of one account. Another one ends the oldest: it is most likely a game that has gone.
    int SocketsPerAccount = 4;
    /// Connected sockets in all. Beyond them a player who connects takes a socket from whoever holds at least two more
    /// than they do, or one more and has less progress; otherwise a player who holds some gives up their own oldest,
    /// and one who holds none takes from the account with the least progress among those who hold the most, unless
    /// theirs made way once already and has no more progress than that account. So a socket that made way never takes
    /// another's in turn.
    int Sockets = 256;
    /// Sockets that have not yet connected, at most: fewer when the process's descriptors leave fewer beside the HTTP
    /// connections and the sockets connected at the time (under the usual 1,024, 448 on an empty server and 192 on a
    /// full one). Another one ends the oldest of them, but never one whose CONNECT has come within `ConnectWithin` and
    /// waits its turn; when each of them is such a socket, the newcomer is closed instead.
    int SocketsBeforeConnect = 512;
    /// How long an honest game takes at most on this machine from opening its socket to its CONNECT.
    std::chrono::milliseconds ConnectWithin{300};
    /// Chat lines that one player may send at once, and how soon another one is allowed after that.
    int ChatLinesAtOnce = 10;
    Engine::TimeSpan ChatLineEvery = Engine::TimeSpan::FromSeconds(3);
    /// The newest lines of each channel that the chat keeps: the most that a history asks for.
    int ChatLinesKept = 100;
    /// Times that one player may found, join or leave a guild at once, and how soon another one is allowed after that.
    /// Each is heard in two channels, the town's among them.
    int GuildMovesAtOnce = 10;
    Engine::TimeSpan GuildMoveEvery = Engine::TimeSpan::FromSeconds(3);
};

/// How a LocalServer runs. The two functions are called on the server's thread.
struct LocalServerOptions {
    /// Made when missing. The server keeps its files, all named "server.*", directly in it.
    std::filesystem::path DataFolder;
    /// 0 takes any free port.
    std::uint16_t Port = 0;
    /// Accepts cheats.
    bool Dev = false;
    SocketLimits Limits;
    /// How often, in real time, a connected player's automated production may be booked while they play, so that a
    /// crash of the game together with its server loses little of it. Their socket's heart-beats do the same; zero
    /// leaves it to those.
    std::chrono::milliseconds SocketPulse = std::chrono::seconds(15);
    /// The server's time: what the ledger books, and when tokens expire. Empty: the machine's.
    std::function<Engine::DateTime()> Clock;
    /// A clock that never goes back, which the account limits count, so that setting the machine's clock back lengthens
    /// no wait. Empty: Clock when that is given (a driven one in tests), and otherwise the machine's steady clock.
    std::function<Engine::DateTime()> SteadyClock;
    AccountLimits Accounts;
    /// Hears of the server's own failures, not of refused requests. Without it they go to standard error.
    std::function<void(const std::string& message)> OnError;
    /// Hears of what the server refused that no answer tells the client, such as an action of a batch. Without it
    /// they go to standard error.
    std::function<void(const std::string& message)> OnNotice;
};

/// The account, game and socket servers, on 127.0.0.1 and on a thread of their own. It needs no engine Runtime.
/// It listens from construction to destruction, and answers only requests addressed to 127.0.0.1, localhost or Host.
class LocalServer {
public:
    /// The host of the client's default master URL. Map it to Port() with Engine::Network::MapHostToLoopback.
    static constexpr char Host[] = "brimvale.localhost";
    /// Where kestro-server listens unless told otherwise, and so where the developers' server list finds "Local".
    static constexpr std::uint16_t DefaultPort = 8080;

    /// Throws std::runtime_error, with a message for the player, when the folder is in use, its database is damaged,
    /// the port is taken or the game's data is unusable.
    LocalServer(LocalServerOptions options, const SampleGame& game);
    ~LocalServer();

    std::uint16_t Port() const;
    /// Such as "http://127.0.0.1:8080".
    std::string Url() const;

    /// Stops as a killed process would: no socket says farewell, so the data holds what was committed before. Only
    /// destruction may follow.
    void Kill();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Zavrinto::Server
