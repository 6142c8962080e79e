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

/// How long a connection may stay idle between two requests.
constexpr std::chrono::minutes IdleTimeout{2};
constexpr std::chrono::seconds WriteTimeout{30};
constexpr std::chrono::seconds LingerTimeout{2};
/// How long a websocket that the server closes waits for the client's goodbye before it lets go of the descriptor.
constexpr std::chrono::seconds SocketCloseTimeout{1};
constexpr std::chrono::milliseconds AcceptRetryPause{100};
constexpr std::uint32_t MaxHeaderBytes = 32 * 1024;
constexpr std::size_t MaxUnsentMessages = 1000;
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

/// The open HTTP connections, in the order in which each began what it is doing now. It lives on the listener's
/// thread, and keeps them within the ConnectionLimits by ending the oldest.
class Connections {
public:
    enum class Stage {
        /// Sending its request, or idle before the next one.
        Unfinished,
        /// Waiting for its answer, or being written to.
        Answering,
        /// Answered for the last time, and reading what is left before it closes.
        Closing,
    };

    explicit Connections(const ConnectionLimits& limits) : Limits(limits) {}

    /// Ends what has to go so that one more connection fits; false when it cannot, as every one is being answered.
    bool MakeRoom();
    /// Ends the oldest connection that may go to free a descriptor; false when there is none.
    bool EndOldest();
    /// Ends the oldest unfinished bodies until `bytes` more fit.
    void MakeRoomForBody(std::size_t bytes, const HttpConnection& asking);

    const ConnectionLimits Limits;

private:
    friend class HttpConnection;

    bool EndOldest(Stage stage, const HttpConnection* spared = nullptr);

    std::list<HttpConnection*> _open;
    std::array<int, 3> _counts{};
    std::size_t _bodyBytes = 0;
};

/// One HTTP connection, answering request after request. Its pending operations keep it alive. Each stage has a
/// deadline, and Connections may end it while it is unfinished or closing.
class HttpConnection final : public std::enable_shared_from_this<HttpConnection> {
public:
    using Stage = Connections::Stage;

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
        Enter(Stage::Unfinished);
        ReadHeader();
    }

    /// Closes the socket at once, which frees its descriptor; what is pending ends without effect.
    void End()
    {
        Leave();
        _stream.close();
    }

    Stage CurrentStage() const { return _stage; }
    std::size_t BodyBytes() const { return _bodyBytes; }

private:
    bool IsOpen() const { return _place != _open._open.end(); }

    void Enter(Stage stage)
    {
        Connections& open = _open;
        if (IsOpen()) {
            --open._counts[static_cast<std::size_t>(_stage)];
            open._open.splice(open._open.end(), open._open, _place);
        } else {
            _place = open._open.insert(open._open.end(), this);
        }
        _stage = stage;
        ++open._counts[static_cast<std::size_t>(_stage)];
    }

    void Leave() noexcept
    {
        if (!IsOpen())
            return;
        ReleaseBody();
        Connections& open = _open;
        --open._counts[static_cast<std::size_t>(_stage)];
        open._open.erase(std::exchange(_place, open._open.end()));
    }

    void ReleaseBody() noexcept { _open._bodyBytes -= std::exchange(_bodyBytes, 0); }

    /// Waits as long as a client may keep a connection idle, and gives the header its deadline from its first byte.
    void AwaitNextRequest()
    {
        _response = {};
        _received.shrink_to_fit();
        Enter(Stage::Unfinished);
        if (_received.size() > 0)
            return ReadHeader();
        _stream.expires_after(IdleTimeout);
        _stream.async_read_some(_received.prepare(FirstReadBytes),
                                [self = shared_from_this()](ErrorCode error, std::size_t bytes) {
                                    if (error || !self->IsOpen())
                                        return;
                                    self->_received.commit(bytes);
                                    self->ReadHeader();
                                });
    }

    void ReadHeader()
    {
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
        if (error || _parser->is_done())
            return OnRead(error);
        // A body of unknown length may take as much as any.
        const auto announced = _parser->content_length();
        const std::size_t bytes =
            std::min<std::size_t>(announced.value_or(Listener::MaxBodyBytes), Listener::MaxBodyBytes);
        _open.MakeRoomForBody(bytes, *this);
        _bodyBytes = bytes;
        _open._bodyBytes += bytes;
        _stream.expires_after(_open.Limits.BodyTime);
        http::async_read(_stream, _received, *_parser,
                         [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error)
    {
        if (!IsOpen())
            return;
        ReleaseBody();
        Enter(Stage::Answering);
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
        _response = {};
        _response.result(static_cast<unsigned>(answer.Status));
        _response.set(http::field::content_type, answer.ContentType);
        _response.keep_alive(keepAlive);
        _response.body() = std::move(answer.Body);
        _response.prepare_payload();

        _stream.expires_after(WriteTimeout);
        http::async_write(_stream, _response, [self = shared_from_this(), keepAlive](ErrorCode error, std::size_t) {
            if (error || !self->IsOpen())
                return self->Leave();
            if (keepAlive)
                return self->AwaitNextRequest();
            self->_response = {};
            self->Enter(Stage::Closing);
            self->_stream.socket().shutdown(tcp::socket::shutdown_send, error);
            self->_stream.expires_after(LingerTimeout);
            self->Drain();
        });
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
    std::function<Reply()> _finish;
    std::list<HttpConnection*>::iterator _place;
    Stage _stage = Stage::Unfinished;
    std::size_t _bodyBytes = 0;
};

bool Connections::EndOldest(Stage stage, const HttpConnection* spared)
{
    const auto oldest = std::ranges::find_if(_open, [&](const HttpConnection* connection) {
        return connection != spared && connection->CurrentStage() == stage;
    });
    if (oldest == _open.end())
        return false;
    (*oldest)->End();
    return true;
}

bool Connections::EndOldest()
{
    return EndOldest(Stage::Closing) || EndOldest(Stage::Unfinished);
}

bool Connections::MakeRoom()
{
    while (_counts[static_cast<std::size_t>(Stage::Unfinished)] >= std::max(Limits.UnfinishedRequests, 1))
        EndOldest(Stage::Unfinished);
    while (std::ssize(_open) >= Limits.Connections) {
        if (!EndOldest())
            return false;
    }
    return true;
}

void Connections::MakeRoomForBody(std::size_t bytes, const HttpConnection& asking)
{
    while (_bodyBytes + bytes > Limits.UnfinishedBodyBytes) {
        const auto oldest = std::ranges::find_if(_open, [&](const HttpConnection* connection) {
            return connection != &asking && connection->BodyBytes() > 0;
        });
        if (oldest == _open.end())
            return;
        (*oldest)->End();
    }
}

tcp::acceptor Listen(asio::io_context& context, std::uint16_t port)
{
    try {
        return tcp::acceptor(context, tcp::endpoint(asio::ip::address_v4::loopback(), port));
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
        Accept();
        _thread = std::thread([this] { Run(); });
    }

    ~Loop()
    {
        _context.stop();
        _thread.join();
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

    void Accept()
    {
        _acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
            // Out of descriptors, the oldest connection that may go makes way at once for the caller who waits.
            const bool outOfDescriptors =
                error == asio::error::no_descriptors || error == boost::system::errc::too_many_files_open_in_system;
            if (outOfDescriptors && _open.EndOldest())
                return Accept();
            if (error) {
                _retryTimer.expires_after(AcceptRetryPause);
                return _retryTimer.async_wait([this](ErrorCode) { Accept(); });
            }
            Accept();
            if (!_open.MakeRoom())
                return;
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<HttpConnection>(std::move(socket), _around)->Start();
        });
    }

    /// First, so that the connections that the context and the workers drop at the end still find it.
    Connections _open;
    asio::io_context _context;
    /// After the context, so that work dropped at the end lets go of its connections while the context still lives.
    asio::thread_pool _workers{WorkerThreads};
    tcp::acceptor _acceptor;
    Surroundings _around;
    asio::steady_timer _retryTimer{_context};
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
