#include "server/socket/SocketServer.h"

#include "engine/core/Exceptions.h"
#include "game/network/wire/WireMessage.h"
#include "schema/communication.pb.h"
#include "server/Backend.h"
#include "server/Refusal.h"
#include "server/accounts/Secrets.h"
#include "zavcore/json/Json.h"
#include "zavcore/network/StompConstants.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include <sys/resource.h>

namespace Zavrinto::Server {

using Core::StompMessage;
using namespace Core::StompConstants;
using namespace Core::CoreStompSocketConstants;

namespace {

constexpr char HeartBeat[] = "\n";

/// A moment in ticks, as the game writes it; none for anything else.
std::optional<Engine::DateTime> ReadMoment(std::string_view text)
{
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || ticks < 0 ||
        ticks > Engine::DateTime::MaxValue().Ticks())
        return std::nullopt;
    return Engine::DateTime::FromTicks(ticks);
}
constexpr char EventsPlugin[] = "events";
/// What a crash of the whole program loses at most of the play that check-ins book, give or take a pulse.
const Engine::TimeSpan CheckInEvery = Engine::TimeSpan::FromMinutes(1);

/// Descriptors kept for the server's own files, threads and listening socket.
constexpr long long ReservedDescriptors = 64;
/// However few descriptors the process may have, as many sockets may wait for their CONNECT.
constexpr int FewestBeforeConnect = 32;

/// The sockets that may wait for their CONNECT: as many as the limits allow, but no more than the descriptors leave
/// beside every HTTP connection there may be and the `connected` sockets, so that a flood of sockets that say nothing
/// can take none of theirs. A socket that connects stays counted, as a connected one; so the more may wait, the longer
/// an honest game has to send its CONNECT however fast others come.
int SocketsBeforeConnectWithinDescriptors(const SocketLimits& limits, std::ptrdiff_t connected)
{
    const int most = std::max(limits.SocketsBeforeConnect, 1);
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY)
        return most;
    const long long left =
        static_cast<long long>(descriptors.rlim_cur) - ConnectionLimits{}.Connections - connected - ReservedDescriptors;
    return static_cast<int>(std::min<long long>(most, std::max<long long>(left, FewestBeforeConnect)));
}

/// The client reads each character from U+0000 to U+00FF as one byte.
std::string BytesAsLatin1(const std::string& bytes)
{
    std::string text;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) {
            text += byte;
        } else {
            text += static_cast<char>(0xC0 | value >> 6);
            text += static_cast<char>(0x80 | (value & 0x3F));
        }
    }
    return text;
}

} // namespace

class SocketServer::Session final : public ISocketSession {
public:
    Session(SocketServer& server, ISocketPeer& peer)
        : _server(server), _peer(peer), _opened(std::chrono::steady_clock::now())
    {
        _server._sessions.push_back(this);
    }
    ~Session() override { Forget(); }

    std::optional<int> AccountId() const { return _accountId; }
    /// The game of the account whose passcode connected it.
    std::int64_t Game() const { return _game; }
    Progress AccountProgress() const { return _progress; }

    /// Whether it has yet to connect, and its client sent something within the moment that an honest game takes to
    /// send CONNECT: most likely that CONNECT, waiting its turn.
    bool IsConnectingInTime(std::chrono::steady_clock::time_point now) const
    {
        return !_accountId && now - _opened < _server._backend.Options.Limits.ConnectWithin && _peer.HasUnheard();
    }

    /// Closes the socket and takes it off every list. Its connection may go on a little, and hears nothing more. One
    /// that never connected waits for no goodbye, since a client that said nothing may never answer.
    void End()
    {
        const bool connected = _accountId.has_value();
        Forget();
        if (connected)
            _peer.Close();
        else
            _peer.CloseAtOnce();
    }

    void OnText(std::string_view text) override
    {
        if (text.empty() || text.starts_with(HeartBeat)) {
            CheckIn();
            return _peer.Send(HeartBeat);
        }

        const StompMessage frame = StompMessage::FromMessage(text);
        try {
            Handle(frame);
        } catch (const Refusal& refusal) {
            SendError(frame, refusal.what());
        } catch (const std::invalid_argument& malformed) {
            SendError(frame, malformed.what());
        } catch (const std::exception& error) {
            _server._backend.ReportFailure(std::string("A socket frame failed: ") + error.what());
            SendError(frame, "The server failed, and changed nothing.");
        }
        if (!_accountId)
            _peer.CloseAtOnce();
    }

    void OnPulse() override { CheckIn(); }

private:
    void Handle(const StompMessage& frame)
    {
        const std::string& command = frame.Command();
        if (!_accountId)
            return Connect(frame);
        if (command == COMMAND_SEND)
            return Run(frame, std::span(&PluginFor(frame), 1));
        if (command == COMMAND_SUBSCRIBE)
            return Subscribe(frame);
        if (command != COMMAND_UNSUBSCRIBE && command != COMMAND_DISCONNECT)
            throw Refusal(NOT_ALLOWED, "The command is not known.");

        // The client closes once it has the receipt.
        Leave();
        SendReceipt(frame);
    }

    void Connect(const StompMessage& frame)
    {
        const auto holder =
            frame.Command() == COMMAND_CONNECT
                ? _server._backend.Accounts.FindHolder(frame[HEADER_PASSCODE].value_or(""), TokenKind::Socket)
                : std::nullopt;
        if (!holder)
            throw Refusal(NOT_ALLOWED, "Connect with a valid passcode first.");
        const int accountId = holder->AccountId;
        _server.MakeRoom(_server._backend.Options.Limits.SocketsPerAccount, [this, accountId](const Session& other) {
            return &other != this && other._accountId == accountId;
        });
        const Progress progress = _server._backend.Ledgers.Progress(accountId);
        if (!_server.MakeRoomInAll(*this, accountId, progress))
            throw Refusal(NOT_ALLOWED, "The server has no room for another socket.");
        _accountId = accountId;
        _progress = progress;
        _game = holder->Game;
        _start = Secrets::Digest(frame[HEADER_PASSCODE].value_or(""));
        if (const auto resumed = frame[HEADER_RESUMED]; resumed == "true" || resumed == "false")
            _resumed = resumed == "true";
        _awaySince = ReadMoment(frame[HEADER_AWAY_SINCE].value_or(""));

        // Without a "heart-beat" header the client runs no watchdog, which a driven clock would set off.
        _peer.Send(StompMessage(COMMAND_CONNECTED, {{HEADER_VERSION, STOMP_SERVER_API_VERSION}}).ToString());
    }

    /// Whatever the destination says, a player gets their own queue.
    void Subscribe(const StompMessage& frame)
    {
        if (!IsSubscribed() && !_server._arrivals.empty())
            RunForThePlayer(_server._arrivals, frame, "Booking the arrival of a socket failed: ");
        Run(frame, _server._greetings);
        Unsubscribe();
        _server._subscribers.emplace(*_accountId, &_peer);
        _server._checkedIn.try_emplace(*_accountId, _server._backend.Options.Clock());
    }

    bool IsSubscribed() const
    {
        const auto [first, last] = _server._subscribers.equal_range(*_accountId);
        return std::any_of(first, last, [this](const auto& subscriber) { return subscriber.second == &_peer; });
    }

    /// Whether another subscribed socket was opened with the same passcode, as after a lost line that the server has
    /// yet to notice.
    bool HasSubscribedTwin() const
    {
        return std::ranges::any_of(_server._sessions, [this](const Session* other) {
            return other != this && other->_accountId == _accountId && other->_start == _start && other->IsSubscribed();
        });
    }

    /// Whether the socket was subscribed.
    bool Unsubscribe()
    {
        return std::erase_if(_server._subscribers,
                             [this](const auto& subscriber) { return subscriber.second == &_peer; }) > 0;
    }

    /// Never throws, as it runs when the socket is destroyed.
    void Leave() noexcept
    {
        if (!Unsubscribe() || HasSubscribedTwin())
            return;
        const bool lastOfPlayer = !_server.IsOnline(*_accountId);
        if (lastOfPlayer)
            _server._checkedIn.erase(*_accountId);
        if (_server._farewells.empty() || _server._farewellsForgone)
            return;
        RunForThePlayer(_server._farewells, StompMessage(COMMAND_DISCONNECT),
                        "Saying farewell to a socket failed: ", lastOfPlayer);
    }

    /// Never throws, so that a heart-beat is answered whatever happens to the ledger.
    void CheckIn() noexcept
    {
        const auto checkedIn = _accountId ? _server._checkedIn.find(*_accountId) : _server._checkedIn.end();
        if (checkedIn == _server._checkedIn.end() || _server._checkIns.empty())
            return;
        const Engine::DateTime now = _server._backend.Options.Clock();
        if (now - checkedIn->second < CheckInEvery)
            return;
        checkedIn->second = now;
        RunForThePlayer(_server._checkIns, StompMessage(), "Checking in a player failed: ");
    }

    /// Runs `handlers` for the socket's player in one transaction of their own, then delivers their pushes. What goes
    /// wrong is reported, never thrown.
    void RunForThePlayer(const std::vector<Handler>& handlers, const StompMessage& frame, std::string_view failure,
                         bool lastOfPlayer = false) noexcept
    {
        try {
            SocketCall call{.Server = _server._backend,
                            .AccountId = *_accountId,
                            .Start = _start,
                            .Game = _game,
                            .Resumed = _resumed,
                            .AwaySince = _awaySince,
                            .LastOfPlayer = lastOfPlayer,
                            .Frame = frame};
            Transaction transaction(call.Server.Storage);
            for (const Handler& handler : handlers)
                handler(call);
            transaction.Commit();
            _server.Deliver(call.Pushes);
        } catch (...) {
            _server._backend.ReportFailure(std::string(failure) + Engine::CurrentExceptionText());
        }
    }

    void Forget() noexcept
    {
        Leave();
        std::erase(_server._sessions, this);
    }

    const Handler& PluginFor(const StompMessage& frame) const
    {
        const auto plugin = _server._plugins.find(frame[HEADER_PLUGIN].value_or(""));
        if (plugin == _server._plugins.end())
            throw Refusal(NOT_FOUND, "The plugin is not known.");
        return plugin->second;
    }

    void Run(const StompMessage& frame, std::span<const Handler> handlers)
    {
        SocketCall call{.Server = _server._backend,
                        .AccountId = *_accountId,
                        .Start = _start,
                        .Game = _game,
                        .Resumed = _resumed,
                        .AwaySince = _awaySince,
                        .Frame = frame};
        Transaction transaction(call.Server.Storage);
        for (const Handler& handler : handlers)
            handler(call);
        transaction.Commit();

        SendReceipt(frame);
        for (const StompMessage& reply : call.Replies)
            _peer.Send(reply.ToString());
        _server.Deliver(call.Pushes);
    }

    void SendReceipt(const StompMessage& frame)
    {
        if (const auto receipt = frame[HEADER_RECEIPT])
            _peer.Send(StompMessage(COMMAND_RECEIPT, {{HEADER_RECEIPT_ID, *receipt}}).ToString());
    }

    void SendError(const StompMessage& frame, const std::string& text)
    {
        StompMessage error(COMMAND_ERROR, {{HEADER_MESSAGE, text.substr(0, text.find_first_of("\r\n"))}});
        if (const auto receipt = frame[HEADER_RECEIPT])
            error.SetHeader(HEADER_RECEIPT_ID, *receipt);
        _peer.Send(error.ToString());
    }

    SocketServer& _server;
    ISocketPeer& _peer;
    const std::chrono::steady_clock::time_point _opened;
    std::optional<int> _accountId;
    Progress _progress;
    std::int64_t _game = 0;
    std::string _start;
    std::optional<bool> _resumed;
    std::optional<Engine::DateTime> _awaySince;
};

StompMessage SocketServer::Message(std::string plugin, std::string method, std::string body)
{
    return StompMessage(COMMAND_MESSAGE, std::move(body),
                        {{HEADER_SUBSCRIPTION, STOMP_SUBSCRIBE_CHANNEL},
                         {HEADER_PLUGIN, std::move(plugin)},
                         {HEADER_PLUGIN_METHOD, std::move(method)}});
}

StompMessage SocketServer::Events(const std::vector<const google::protobuf::Message*>& entries)
{
    WrappedResponse envelope;
    for (const google::protobuf::Message* entry : entries)
        *envelope.add_content() = Game::Wire::Pack(*entry);
    Core::Json::Node body;
    body["type"] = "SocketPush";
    body["serialized"] = BytesAsLatin1(envelope.SerializeAsString());
    return Message(EventsPlugin, "push", Core::Json::ToText(body));
}

void SocketServer::AddPlugin(std::string name, Handler handler)
{
    _plugins.insert_or_assign(std::move(name), std::move(handler));
}

void SocketServer::AddGreeting(Handler handler)
{
    _greetings.push_back(std::move(handler));
}

void SocketServer::AddArrival(Handler handler)
{
    _arrivals.push_back(std::move(handler));
}

void SocketServer::AddFarewell(Handler handler)
{
    _farewells.push_back(std::move(handler));
}

void SocketServer::AddCheckIn(Handler handler)
{
    _checkIns.push_back(std::move(handler));
}

std::unique_ptr<ISocketSession> SocketServer::Open(ISocketPeer& peer)
{
    auto session = std::make_unique<Session>(*this, peer);
    if (!MakeRoomBeforeConnect(*session))
        session->End();
    return session;
}

bool SocketServer::MakeRoomBeforeConnect(const Session& newcomer)
{
    const auto now = std::chrono::steady_clock::now();
    std::vector<Session*> waiting;
    std::ranges::copy_if(_sessions, std::back_inserter(waiting),
                         [&](const Session* session) { return session != &newcomer && !session->AccountId(); });
    const auto connected = std::ssize(_sessions) - std::ssize(waiting) - 1;
    const int limit = SocketsBeforeConnectWithinDescriptors(_backend.Options.Limits, connected);
    auto count = std::ssize(waiting);
    // The oldest go first, but never one whose CONNECT has come in time: a newcomer has said nothing yet.
    for (Session* session : waiting) {
        if (count < limit)
            break;
        if (session->IsConnectingInTime(now))
            continue;
        session->End();
        --count;
    }
    return count < limit;
}

void SocketServer::EndOtherGames(int accountId, std::optional<std::int64_t> keptGame)
{
    _backend.Storage.AfterCommit([this, accountId, keptGame] {
        std::vector<Session*> ending;
        std::ranges::copy_if(_sessions, std::back_inserter(ending), [&](const Session* session) {
            return session->AccountId() == accountId && session->Game() != keptGame;
        });
        for (Session* session : ending)
            session->End();
    });
}

void SocketServer::MakeRoom(int limit, const std::function<bool(const Session&)>& matches)
{
    std::vector<Session*> matching;
    std::ranges::copy_if(_sessions, std::back_inserter(matching),
                         [&](const Session* session) { return matches(*session); });
    // Ending a session takes it off _sessions, not off this copy.
    for (auto oldest = matching.begin(); oldest != matching.end() && matching.end() - oldest >= limit; ++oldest)
        (*oldest)->End();
}

bool SocketServer::MakeRoomInAll(const Session& newcomer, int accountId, Progress progress)
{
    std::map<int, int> held;
    int connected = 0;
    for (const Session* session : _sessions) {
        if (session != &newcomer && session->AccountId()) {
            ++held[*session->AccountId()];
            ++connected;
        }
    }
    if (connected < _backend.Options.Limits.Sockets)
        return true;

    const int own = held.contains(accountId) ? held.at(accountId) : 0;
    int most = 0;
    for (const auto& [holder, count] : held)
        most = holder == accountId ? most : std::max(most, count);
    // Among those who hold the most, the one with the least progress gives up their oldest socket; of those with as
    // much, the newest account, as accounts made to hold sockets are made late and in numbers.
    const auto leastNeeded = [&]() -> Session* {
        Session* found = nullptr;
        for (Session* session : _sessions) {
            const int holder = session->AccountId().value_or(0);
            if (session == &newcomer || !session->AccountId() || holder == accountId || held.at(holder) != most)
                continue;
            if (!found || std::pair(session->AccountProgress(), -holder) <
                              std::pair(found->AccountProgress(), -*found->AccountId()))
                found = session;
        }
        return found;
    };

    Session* taken = nullptr;
    Session* const least = leastNeeded();
    if (most >= own + 2) {
        // Even after giving one up, they hold as many as the newcomer then does, so they take nothing back.
        taken = least;
    } else if (own > 0 && most > own && least && progress > least->AccountProgress()) {
        // A player who has played keeps another game before an account that has played less, which then holds as
        // many as the newcomer did and cannot take it back, having less progress.
        taken = least;
    } else if (own > 0) {
        const auto oldest = std::ranges::find_if(_sessions, [&](const Session* session) {
            return session != &newcomer && session->AccountId() == accountId;
        });
        taken = oldest == _sessions.end() ? nullptr : *oldest;
    } else {
        // A player who has none takes one from whoever has the least progress, once: the one who makes way, now
        // holding none in turn, takes nothing back from anyone with as much progress, so no chain of ended sockets
        // follows. A player with more progress still takes from them.
        taken = least;
        if (taken && _madeWay.contains(accountId) && !(progress > taken->AccountProgress()))
            taken = nullptr;
        if (taken)
            _madeWay.insert(*taken->AccountId());
    }
    if (!taken)
        return false;
    taken->End();
    return true;
}

std::vector<int> SocketServer::OnlinePlayers() const
{
    std::vector<int> players;
    for (auto subscriber = _subscribers.begin(); subscriber != _subscribers.end();
         subscriber = _subscribers.upper_bound(subscriber->first))
        players.push_back(subscriber->first);
    return players;
}

void SocketServer::Deliver(const std::vector<SocketPush>& pushes) const
{
    for (const SocketPush& push : pushes) {
        const auto [first, last] = _subscribers.equal_range(push.AccountId);
        for (auto subscriber = first; subscriber != last; ++subscriber)
            subscriber->second->Send(push.Frame.ToString());
    }
}

} // namespace Zavrinto::Server
