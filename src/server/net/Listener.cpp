#include "server/net/Listener.h"

#include "server/net/LoopbackNames.h"

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <fmt/format.h>
#include <list>
#include <map>
#include <optional>
#include <thread>

namespace Zavrinto::Server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using RawRequest = http::request<http::string_body>;
using SteadyClock = std::chrono::steady_clock;

/// How long a connection may stay idle between two requests.
constexpr std::chrono::minutes IdleTimeout{2};
constexpr std::chrono::seconds WriteTimeout{30};
constexpr std::chrono::seconds LingerTimeout{2};
/// How long a websocket that the server closes waits for the client's goodbye before it lets go of the descriptor.
constexpr std::chrono::seconds SocketCloseTimeout{1};
constexpr std::chrono::milliseconds AcceptRetryPause{100};
/// Newcomers beyond the connections that the listener keeps wait in the system's queue, which holds this many.
constexpr int ListenBacklog = 4096;
constexpr std::uint32_t MaxHeaderBytes = 32 * 1024;
constexpr std::size_t MaxUnsentMessages = 1000;
constexpr unsigned DefaultVersion = 11;
constexpr std::size_t DrainChunkBytes = std::size_t{64} * 1024;
/// What an idle connection holds for the start of its next request; the header read takes more as it goes.
constexpr std::size_t FirstReadBytes = 1024;
/// For password hashes, which take tens of milliseconds and 19 MiB each.
constexpr std::size_t WorkerThreads = 2;

constexpr char ForeignCaller[] = "The server answers only the game and the browser of this machine.";

class Connections;

/// The context that every connection shares.
struct Surroundings {
    Connections& Open;
    IService& Service;
    const LoopbackNames Names;
    std::uint16_t Port;
    asio::thread_pool& Workers;
    std::chrono::milliseconds Pulse;
};

bool IsFromThisMachine(const RawRequest& request, const LoopbackNames& names)
{
    return names.AcceptsHost(request[http::field::host]) && names.AcceptsOrigin(request[http::field::origin]);
}

HttpRequest ToRequest(RawRequest raw, std::uint16_t port, const std::string& peer)
{
    const std::string target = raw.target();
    const std::string host = raw[http::field::host];
    const std::string localAddress = fmt::format("127.0.0.1:{}", port);
    return {.Method = raw.method_string(),
            .Path = target.substr(0, target.find('?')),
            .Host = host.empty() ? localAddress : host,
            .LocalAddress = localAddress,
            .Peer = peer,
            .ContentType = raw[http::field::content_type],
            .SessionToken = raw["X-AUTH-TOKEN"],
            .SyncData = raw["Sync-Data"],
            .BatchSyncData = raw["Batch-Sync-Data"],
            .Body = std::move(raw.body())};
}

/// One websocket. Its pending operations keep it alive.
class SocketConnection final : public ISocketPeer, public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(tcp::socket socket, std::chrono::milliseconds pulse)
        : _stream(std::move(socket)), _pulse(_stream.get_executor()), _pulseEvery(pulse)
    {}

    void Accept(const RawRequest& request, IService& service)
    {
        auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::server);
        // The request is in hand already, so the handshake is the answer, and closing waits no longer either.
        timeouts.handshake_timeout = SocketCloseTimeout;
        _stream.set_option(timeouts);
        _stream.read_message_max(Listener::MaxSocketMessageBytes);
        _stream.async_accept(request, [self = shared_from_this(), &service](ErrorCode error) {
            if (error)
                return;
            self->_session = service.OpenSocket(*self);
            self->Continue();
            self->Beat();
        });
    }

    void Send(std::string text) override
    {
        if (_closeWanted)
            return;
        if (_unsent.size() >= MaxUnsentMessages || _unsentBytes > Listener::MaxUnsentSocketBytes)
            return Drop();
        _unsentBytes += text.size();
        _unsent.push_back(std::move(text));
        Continue();
    }

    void Close() override
    {
        _closeWanted = true;
        Continue();
    }

private:
    /// Reads only with nothing left to send, so that a client cannot pile up answers, nor a pong overtake them.
    void Continue()
    {
        if (_writing || _delivering || _ended)
            return;
        if (!_unsent.empty())
            return Write();
        if (_closeWanted) {
            _ended = true;
            return _stream.async_close(websocket::close_code::normal, [self = shared_from_this()](ErrorCode) {});
        }
        if (!_reading)
            Read();
    }

    /// The pulse does not keep the connection alive.
    void Beat()
    {
        if (_pulseEvery <= std::chrono::milliseconds::zero())
            return;
        _pulse.expires_after(_pulseEvery);
        _pulse.async_wait([weak = weak_from_this()](ErrorCode error) {
            const auto self = weak.lock();
            if (error || !self || self->_closeWanted)
                return;
            self->_session->OnPulse();
            self->Beat();
        });
    }

    void Read()
    {
        _reading = true;
        _stream.async_read(_received, [self = shared_from_this()](ErrorCode error, std::size_t) {
            self->_reading = false;
            if (error)
                return self->Drop();
            self->Deliver();
        });
    }

    void Deliver()
    {
        const std::string text = beast::buffers_to_string(_received.data());
        _received.clear();
        _delivering = true;
        if (!_closeWanted)
            _session->OnText(text);
        _delivering = false;
        Continue();
    }

    void Write()
    {
        _writing = true;
        _stream.async_write(asio::buffer(_unsent.front()), [self = shared_from_this()](ErrorCode error, std::size_t) {
            self->_writing = false;
            if (error)
                return self->Drop();
            self->_unsentBytes -= self->_unsent.front().size();
            self->_unsent.pop_front();
            self->Continue();
        });
    }

    void Drop()
    {
        _closeWanted = true;
        _ended = true;
        ErrorCode ignored;
        _stream.next_layer().close(ignored);
    }

    websocket::stream<tcp::socket, false> _stream;
    asio::steady_timer _pulse;
    std::chrono::milliseconds _pulseEvery;
    beast::flat_buffer _received;
    std::deque<std::string> _unsent;
    std::size_t _unsentBytes = 0;
    bool _reading = false;
    bool _writing = false;
    bool _delivering = false;
    bool _closeWanted = false;
    bool _ended = false;
    std::unique_ptr<ISocketSession> _session;
};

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
    SteadyClock::time_point Since;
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

    explicit Connections(const ConnectionLimits& limits) : Limits(limits) {}

    /// Ends what has to go so that one more connection fits; false when nothing may go.
    bool MakeRoom();
    /// Ends the connection that is least needed, to free a descriptor; false when none may go.
    bool EndOneThatMayGo();
    /// Ends unfinished bodies, those that have stalled first, until `bytes` more fit.
    void MakeRoomForBody(std::size_t bytes, const HttpConnection& asking);
    /// Keeps the owner of the answer that `serving` has begun to write within its bounds, by ending others of its
    /// connections.
    void BoundOwnerOf(const HttpConnection& serving);

    const ConnectionLimits Limits;
    /// Hears that a connection has gone. It may not end any.
    std::function<void()> OnLeave;

private:
    friend class HttpConnection;

    struct Holding {
        int Connections = 0;
        std::size_t UnreadBytes = 0;
    };

    /// Ends the connection that `rank` puts lowest, skipping those it gives nothing for; false when it ended none.
    bool EndLowest(const std::function<std::optional<Standing>(const HttpConnection&)>& rank);
    Holding HoldingOf(const Owner& owner) const;

    std::list<HttpConnection*> _open;
    std::map<Owner, Holding> _owners;
    std::size_t _bodyBytes = 0;
};

/// One HTTP connection, answering request after request. Its pending operations keep it alive. Each activity has a
/// deadline, and Connections may end it when it is least needed.
class HttpConnection final : public std::enable_shared_from_this<HttpConnection> {
public:
    using Activity = Connections::Activity;

    HttpConnection(tcp::socket socket, Surroundings& around)
        : _stream(std::move(socket)), _around(around), _open(around.Open), _place(_open._open.end())
    {
        ErrorCode unknown;
        _peer = _stream.socket().remote_endpoint(unknown).address().to_string();
    }

    ~HttpConnection() { Leave(); }

    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    void Start()
    {
        Enter(Activity::Header);
        ReadHeader();
    }

    /// Closes the socket at once, which frees its descriptor; what is pending ends without effect.
    void End()
    {
        Leave();
        _stream.close();
    }

    /// Nothing while an honest client may still be busy with it, or while it waits for slow work.
    std::optional<Standing> Expendability(SteadyClock::time_point now) const
    {
        const auto suspectAfter = _open.Limits.SuspectAfter;
        switch (_activity) {
        case Activity::Closing: return Standing{0, _since};
        case Activity::Header:
            if (now - _since >= suspectAfter)
                return Standing{1, _since};
            return std::nullopt;
        case Activity::Body:
        case Activity::Writing:
            if (now - _moved >= suspectAfter)
                return Standing{1, _moved};
            if (now - _since >= suspectAfter)
                return Standing{3, _since};
            return std::nullopt;
        case Activity::Idle: return Standing{2, _since};
        case Activity::Working: return std::nullopt;
        }
        return std::nullopt;
    }

    /// Among the connections of one account, which compete with none but each other, any may go.
    Standing AmongItsOwn(SteadyClock::time_point now) const { return Expendability(now).value_or(Standing{4, _since}); }

    /// Whether it is writing an answer that has not moved for longer than an honest reader takes.
    bool IsStalledWriting(SteadyClock::time_point now) const
    {
        return _activity == Activity::Writing && now - _moved >= _open.Limits.SuspectAfter;
    }

    const std::optional<Owner>& OwnedBy() const { return _owner; }
    std::size_t UnreadBytes() const { return _unreadBytes; }
    SteadyClock::time_point Moved() const { return _moved; }
    Activity CurrentActivity() const { return _activity; }
    std::size_t BodyBytes() const { return _bodyBytes; }

private:
    bool IsOpen() const { return _place != _open._open.end(); }

    void Enter(Activity activity)
    {
        if (!IsOpen())
            _place = _open._open.insert(_open._open.end(), this);
        _activity = activity;
        _since = _moved = SteadyClock::now();
    }

    void Leave() noexcept
    {
        if (!IsOpen())
            return;
        ReleaseBody();
        ReleaseAnswer();
        if (_owner) {
            const auto holding = _open._owners.find(*_owner);
            if (--holding->second.Connections == 0)
                _open._owners.erase(holding);
        }
        _open._open.erase(std::exchange(_place, _open._open.end()));
        if (_open.OnLeave)
            _open.OnLeave();
    }

    void ReleaseBody() noexcept { _open._bodyBytes -= std::exchange(_bodyBytes, 0); }

    void ReleaseAnswer() noexcept
    {
        if (_owner)
            _open._owners.find(*_owner)->second.UnreadBytes -= _unreadBytes;
        _unreadBytes = 0;
    }

    /// The connection belongs to whoever its latest answer is for.
    void Claim(Owner owner, std::size_t unreadBytes)
    {
        if (_owner != owner) {
            if (_owner) {
                const auto holding = _open._owners.find(*_owner);
                if (--holding->second.Connections == 0)
                    _open._owners.erase(holding);
            }
            _owner = std::move(owner);
            ++_open._owners[*_owner].Connections;
        }
        _unreadBytes = unreadBytes;
        _open._owners[*_owner].UnreadBytes += unreadBytes;
    }

    /// Waits as long as a client may keep a connection idle, and gives the header its deadline from its first byte.
    void AwaitNextRequest()
    {
        _received.shrink_to_fit();
        if (_received.size() > 0) {
            Enter(Activity::Header);
            return ReadHeader();
        }
        Enter(Activity::Idle);
        _stream.expires_after(IdleTimeout);
        _stream.async_read_some(_received.prepare(FirstReadBytes),
                                [self = shared_from_this()](ErrorCode error, std::size_t bytes) {
                                    if (error || !self->IsOpen())
                                        return;
                                    self->_received.commit(bytes);
                                    self->Enter(Activity::Header);
                                    self->ReadHeader();
                                });
    }

    void ReadHeader()
    {
        _version = DefaultVersion;
        _parser.emplace();
        _parser->header_limit(MaxHeaderBytes);
        _parser->body_limit(Listener::MaxBodyBytes);
        _stream.expires_after(_open.Limits.HeaderTime);
        http::async_read_header(_stream, _received, *_parser,
                                [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnHeader(error); });
    }

    void OnHeader(ErrorCode error)
    {
        if (!IsOpen())
            return;
        if (!error)
            _version = _parser->get().version();
        if (error || _parser->is_done())
            return OnRead(error);
        // A body of unknown length may take as much as any.
        const auto announced = _parser->content_length();
        const std::size_t bytes =
            std::min<std::size_t>(announced.value_or(Listener::MaxBodyBytes), Listener::MaxBodyBytes);
        _open.MakeRoomForBody(bytes, *this);
        _bodyBytes = bytes;
        _open._bodyBytes += bytes;
        Enter(Activity::Body);
        _stream.expires_after(_open.Limits.BodyTime);
        ReadBody();
    }

    /// Piece by piece, so that an upload that moves can be told from one that has stalled.
    void ReadBody()
    {
        http::async_read_some(_stream, _received, *_parser,
                              [self = shared_from_this()](ErrorCode error, std::size_t bytes) {
                                  if (!self->IsOpen())
                                      return;
                                  if (bytes > 0)
                                      self->_moved = SteadyClock::now();
                                  if (error || self->_parser->is_done())
                                      return self->OnRead(error);
                                  self->ReadBody();
                              });
    }

    void OnRead(ErrorCode error)
    {
        if (!IsOpen())
            return;
        ReleaseBody();
        Enter(Activity::Working);
        if (error == http::error::body_limit || error == http::error::header_limit)
            return Write({HttpStatus::TooLarge, "The request is too large."}, false);
        if (error && error != beast::error::timeout && _parser->got_some())
            return Write({HttpStatus::Unprocessable, "The request is not valid HTTP."}, false);
        if (error)
            return Leave();

        RawRequest request = _parser->release();
        if (!IsFromThisMachine(request, _around.Names))
            return Write({HttpStatus::Forbidden, ForeignCaller}, false);
        if (websocket::is_upgrade(request)) {
            Leave();
            _stream.expires_never();
            return std::make_shared<SocketConnection>(_stream.release_socket(), _around.Pulse)
                ->Accept(request, _around.Service);
        }
        const bool keepAlive = request.keep_alive();
        Reply reply = _around.Service.Answer(ToRequest(std::move(request), _around.Port, _peer));
        if (auto* answer = std::get_if<HttpAnswer>(&reply))
            return Write(std::move(*answer), keepAlive);
        Defer(std::get<SlowAnswer>(std::move(reply)), keepAlive);
    }

    /// The connection reads nothing more until the answer is written, so each client waits for one at a time. Only
    /// the work goes to the worker; the answer is finished, and let go of, on the listener's thread.
    void Defer(SlowAnswer slow, bool keepAlive)
    {
        _finish = std::move(slow.Finish);
        _stream.expires_never();
        asio::post(_around.Workers, [self = shared_from_this(), home = _stream.get_executor(),
                                     work = std::move(slow.Work), keepAlive]() mutable {
            work();
            asio::post(home, [self = std::move(self), keepAlive] {
                // Nobody is left to hear the answer, so it is not made: what it holds is let go of here.
                if (!self->IsOpen()) {
                    self->_finish = {};
                    return;
                }
                Reply next = std::exchange(self->_finish, {})();
                if (!self->IsOpen())
                    return;
                if (auto* answer = std::get_if<HttpAnswer>(&next))
                    return self->Write(std::move(*answer), keepAlive);
                self->Defer(std::get<SlowAnswer>(std::move(next)), keepAlive);
            });
        });
    }

    void Write(HttpAnswer answer, bool keepAlive)
    {
        _serializer.reset();
        _response = {};
        // An HTTP/1.0 client keeps the connection only when the answer says so in its own version.
        _response.version(_version);
        _response.result(static_cast<unsigned>(answer.Status));
        _response.set(http::field::content_type, answer.ContentType);
        _response.keep_alive(keepAlive);
        _response.body() = std::move(answer.Body);
        _response.prepare_payload();
        _serializer.emplace(_response);

        Enter(Activity::Writing);
        const std::string& account = answer.Owner;
        Claim({.Account = account, .Peer = account.empty() ? _peer : std::string()}, _response.body().size());
        _open.BoundOwnerOf(*this);
        _stream.expires_after(WriteTimeout);
        WriteSome(keepAlive);
    }

    /// Piece by piece, so that an answer that is read can be told from one that is not.
    void WriteSome(bool keepAlive)
    {
        http::async_write_some(_stream, *_serializer,
                               [self = shared_from_this(), keepAlive](ErrorCode error, std::size_t bytes) {
                                   if (error || !self->IsOpen())
                                       return self->Leave();
                                   if (bytes > 0)
                                       self->_moved = SteadyClock::now();
                                   if (!self->_serializer->is_done())
                                       return self->WriteSome(keepAlive);
                                   self->Written(keepAlive);
                               });
    }

    void Written(bool keepAlive)
    {
        ReleaseAnswer();
        _serializer.reset();
        _response = {};
        if (keepAlive)
            return AwaitNextRequest();
        Enter(Activity::Closing);
        ErrorCode ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        _stream.expires_after(LingerTimeout);
        Drain();
    }

    /// Closing with unread input would reset the connection before the client has read the answer.
    void Drain()
    {
        _received.clear();
        _stream.async_read_some(_received.prepare(DrainChunkBytes),
                                [self = shared_from_this()](ErrorCode error, std::size_t) {
                                    if (!error && self->IsOpen())
                                        self->Drain();
                                });
    }

    beast::tcp_stream _stream;
    /// Only while the listener runs; the connections outlive it at the end.
    Surroundings& _around;
    Connections& _open;
    std::string _peer;
    beast::flat_buffer _received;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
    std::optional<http::response_serializer<http::string_body>> _serializer;
    std::function<Reply()> _finish;
    std::list<HttpConnection*>::iterator _place;
    Activity _activity = Activity::Header;
    /// When the activity began, and when it last moved a byte.
    SteadyClock::time_point _since;
    SteadyClock::time_point _moved;
    /// The request's HTTP version, once its header is in.
    unsigned _version = DefaultVersion;
    std::optional<Owner> _owner;
    std::size_t _unreadBytes = 0;
    std::size_t _bodyBytes = 0;
};

bool Connections::EndLowest(const std::function<std::optional<Standing>(const HttpConnection&)>& rank)
{
    HttpConnection* lowest = nullptr;
    Standing lowestStanding;
    for (HttpConnection* connection : _open) {
        const auto standing = rank(*connection);
        if (standing && (!lowest || *standing < lowestStanding)) {
            lowest = connection;
            lowestStanding = *standing;
        }
    }
    if (!lowest)
        return false;
    const std::size_t before = _open.size();
    lowest->End();
    return _open.size() < before;
}

Connections::Holding Connections::HoldingOf(const Owner& owner) const
{
    const auto found = _owners.find(owner);
    return found == _owners.end() ? Holding{} : found->second;
}

bool Connections::EndOneThatMayGo()
{
    const auto now = SteadyClock::now();
    return EndLowest([now](const HttpConnection& connection) { return connection.Expendability(now); });
}

bool Connections::MakeRoom()
{
    while (std::ssize(_open) >= std::max(Limits.Connections, 1)) {
        if (!EndOneThatMayGo())
            return false;
    }
    return true;
}

void Connections::MakeRoomForBody(std::size_t bytes, const HttpConnection& asking)
{
    const auto now = SteadyClock::now();
    while (_bodyBytes + bytes > Limits.UnfinishedBodyBytes) {
        const bool ended = EndLowest([&](const HttpConnection& connection) -> std::optional<Standing> {
            if (&connection == &asking || connection.BodyBytes() == 0)
                return std::nullopt;
            return connection.AmongItsOwn(now);
        });
        if (!ended)
            return;
    }
}

void Connections::BoundOwnerOf(const HttpConnection& serving)
{
    const Owner owner = *serving.OwnedBy();
    const bool isAccount = !owner.Account.empty();
    const auto now = SteadyClock::now();
    const auto theOthers = [&](const HttpConnection& connection) {
        return &connection != &serving && connection.OwnedBy() == owner;
    };
    while (isAccount && HoldingOf(owner).Connections > std::max(Limits.ConnectionsPerAccount, 1)) {
        const bool ended = EndLowest([&](const HttpConnection& connection) -> std::optional<Standing> {
            if (!theOthers(connection))
                return std::nullopt;
            return connection.AmongItsOwn(now);
        });
        if (!ended)
            break;
    }
    // An address may be many honest clients, so only its answers that nobody reads go.
    while (HoldingOf(owner).UnreadBytes > Limits.UnreadAnswerBytesPerOwner) {
        const bool ended = EndLowest([&](const HttpConnection& connection) -> std::optional<Standing> {
            if (!theOthers(connection) || connection.UnreadBytes() == 0 ||
                !(isAccount || connection.IsStalledWriting(now)))
                return std::nullopt;
            return Standing{0, connection.Moved()};
        });
        if (!ended)
            break;
    }
}

tcp::acceptor Listen(asio::io_context& context, std::uint16_t port)
{
    try {
        tcp::acceptor acceptor(context, tcp::v4());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(tcp::endpoint(asio::ip::address_v4::loopback(), port));
        acceptor.listen(ListenBacklog);
        acceptor.non_blocking(true);
        return acceptor;
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("The server cannot listen on port {}: {}.", port, error.code().message()));
    }
}

} // namespace

class Listener::Loop {
public:
    Loop(std::uint16_t port, IService& service, std::vector<std::string> hostNames, std::chrono::milliseconds pulse,
         const ConnectionLimits& limits)
        : _open(limits),
          _acceptor(Listen(_context, port)),
          _around{.Open = _open,
                  .Service = service,
                  .Names = LoopbackNames(std::move(hostNames), _acceptor.local_endpoint().port()),
                  .Port = _acceptor.local_endpoint().port(),
                  .Workers = _workers,
                  .Pulse = pulse}
    {
        _open.OnLeave = [this] { Resume(); };
        Accept();
        _thread = std::thread([this] { Run(); });
    }

    ~Loop()
    {
        _context.stop();
        _thread.join();
        // The connections that are dropped from here on find no timer to wake.
        _open.OnLeave = nullptr;
        _workers.stop();
        _workers.join();
    }

    std::uint16_t Port() const { return _around.Port; }

private:
    void Run()
    {
        while (!_context.stopped()) {
            try {
                _context.run();
            } catch (const std::exception& error) {
                _around.Service.ReportFailure(error.what());
            }
        }
    }

    /// Takes a newcomer only once there is room for it, so that one who has to wait does so in the system's queue.
    void Accept()
    {
        _acceptor.async_wait(tcp::acceptor::wait_read, [this](ErrorCode error) {
            if (error)
                return Pause(AcceptRetryPause);
            TakeNewcomer();
        });
    }

    void TakeNewcomer()
    {
        if (!_open.MakeRoom())
            return Pause(PausedRecheck());
        ErrorCode error;
        tcp::socket socket(_context);
        _acceptor.accept(socket, error);
        if (error == asio::error::would_block || error == asio::error::try_again)
            return Accept();
        // Out of descriptors, a connection that may go makes way at once for the caller who waits.
        const bool outOfDescriptors =
            error == asio::error::no_descriptors || error == boost::system::errc::too_many_files_open_in_system;
        if (outOfDescriptors)
            return _open.EndOneThatMayGo() ? Accept() : Pause(PausedRecheck());
        if (error)
            return Pause(AcceptRetryPause);
        socket.set_option(tcp::no_delay(true), error);
        try {
            std::make_shared<HttpConnection>(std::move(socket), _around)->Start();
        } catch (const std::exception& failure) {
            // That newcomer is lost, but the next one is still taken.
            _around.Service.ReportFailure(fmt::format("A new connection could not be taken: {}", failure.what()));
        }
        Accept();
    }

    /// Until a connection leaves, or for at most `pause`, since waiting may make one suspect.
    void Pause(std::chrono::milliseconds pause)
    {
        _paused = true;
        _retryTimer.expires_after(pause);
        _retryTimer.async_wait([this](ErrorCode) {
            _paused = false;
            Accept();
        });
    }

    void Resume() noexcept
    {
        if (!_paused)
            return;
        try {
            _retryTimer.cancel();
        } catch (const boost::system::system_error&) {
            // The pause then ends on its own.
        }
    }

    std::chrono::milliseconds PausedRecheck() const
    {
        return std::clamp(_open.Limits.SuspectAfter / 4, std::chrono::milliseconds(1), AcceptRetryPause);
    }

    /// First, so that the connections that the context and the workers drop at the end still find it.
    Connections _open;
    asio::io_context _context;
    /// After the context, so that work dropped at the end lets go of its connections while the context still lives.
    asio::thread_pool _workers{WorkerThreads};
    tcp::acceptor _acceptor;
    Surroundings _around;
    asio::steady_timer _retryTimer{_context};
    bool _paused = false;
    std::thread _thread;
};

HttpAnswer AnswerAtOnce(Reply reply)
{
    while (auto* slow = std::get_if<SlowAnswer>(&reply)) {
        slow->Work();
        reply = slow->Finish();
    }
    return std::get<HttpAnswer>(std::move(reply));
}

Listener::Listener(std::uint16_t port, IService& service, std::vector<std::string> hostNames,
                   std::chrono::milliseconds pulse, ConnectionLimits limits)
    : _loop(std::make_unique<Loop>(port, service, std::move(hostNames), pulse, limits))
{}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const
{
    return _loop->Port();
}

} // namespace Zavrinto::Server
