/*
 * Runs websocket connections on Boost.Asio and Beast without a thread of its own: handlers run
 * only while Poll or WaitUntilCaughtUp drives the Driver's io_context. A user's Socket passes
 * calls on to a Connection, which works in asynchronous steps and queues what happens as events.
 * Poll delivers these, and the Socket's state follows the delivery, not the network. The Driver
 * keeps a connection until it has ended and its events are gone, so one whose Socket was dropped
 * can still close in order.
 */
#include "engine/net/WebSocketTransport.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/pem.h>

#include <deque>

namespace Engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<Tcp::socket>;
using ErrorCode = boost::system::error_code;

// Limits how long a peer that does not answer the close frame can hold up the end.
constexpr std::chrono::seconds CloseTimeout(3);

/// Something that happened on a connection, kept until the frame delivers it.
struct Event {
    enum class Kind { Opened, Text, Closed, Failed };

    Kind What;
    std::string Text;
    /// The handshake's status (0 for none), or for Closed the close code.
    int Code = 0;
};

/// A connection, whatever it runs on. Its pending operations keep it alive.
class Connection {
public:
    virtual ~Connection() = default;

    virtual void Open() = 0;
    virtual void Send(std::string text) = 0;
    /// Aborts an opening.
    virtual void Close() = 0;
    virtual bool HasEnded() const = 0;
    /// Whether the peer is known to have answered everything so far. If not, sets about finding out.
    virtual bool CatchUp() = 0;

    std::deque<Event> events;
    // Something was sent or received, or is expected, that no later ping has covered yet.
    bool hadTraffic = false;
    // A wait ran out on this connection. Later waits skip it until it opens or a pong arrives.
    bool isOverdue = false;
};

std::string WithoutBrackets(const std::string& host)
{
    // "[::1]" becomes "::1", the form that address parsing, the resolver and certificates use.
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

std::string ToPem(X509* certificate)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
    if (!certificate || !PEM_write_bio_X509(text.get(), certificate))
        return {};
    // The memory belongs to the BIO, so the text is copied into the result before the BIO is
    // freed.
    char* data = nullptr;
    const long size = BIO_get_mem_data(text.get(), &data);
    return {data, static_cast<std::size_t>(size)};
}

// The ways in which a peer vanishes without a close frame. Once the socket has opened they count
// as an abnormal close, not as a failure.
bool IsHangUp(ErrorCode error)
{
    return error == asio::error::eof || error == asio::error::connection_reset || error == asio::error::broken_pipe ||
           error == asio::ssl::error::stream_truncated;
}

/// Where a connection goes, and how it opens.
struct Destination {
    Url Address;
    // Set for a mapped host, and then replaces the name look-up and the URL's port. TLS and the
    // upgrade request still use Address.
    std::optional<std::uint16_t> LoopbackPort;
    WebSocketOptions Options;
};

// Each step is started by the handler of the one before: look-up, connecting, TLS where needed and
// the upgrade. After that a read is kept pending next to writes, pings and the close. _phase only
// moves forward, and End is the one way into Ended.
template <class Stream>
class StreamConnection final : public Connection, public std::enable_shared_from_this<StreamConnection<Stream>> {
public:
    template <class... TlsContext>
    StreamConnection(Destination destination, asio::io_context& io, TlsContext&... tls)
        : _destination(std::move(destination)), _resolver(io), _connectTimer(io), _timer(io), _socket(io, tls...)
    {}

    void Open() override
    {
        // Both limits start here: _connectTimer covers the look-up and connecting, _timer
        // everything up to OnOpened. Close uses _timer again later.
        FailAfter(_connectTimer, _destination.Options.ConnectTimeout, "Connecting timed out.");
        FailAfter(_timer, _destination.Options.Timeout, "The opening request timed out.");

        const std::string host = WithoutBrackets(_destination.Address.Host);
        ErrorCode notAnAddress;
        const auto address = asio::ip::make_address(host, notAnAddress);
        if (_destination.LoopbackPort)
            Connect({{asio::ip::address_v4::loopback(), *_destination.LoopbackPort}});
        else if (!notAnAddress)
            Connect({{address, _destination.Address.Port}});
        else
            Resolve(host);
    }

    void Send(std::string text) override
    {
        // The Socket may still count as open because the end has not been delivered yet. The text
        // is dropped then.
        if (_phase != Phase::Open)
            return;
        hadTraffic = true;
        // Beast allows one write at a time. The text being written stays at the front, so only a
        // text that finds the queue empty starts a write, and OnWritten starts the others.
        _outgoing.push_back(std::move(text));
        if (_outgoing.size() == 1)
            WriteNext();
    }

    void Close() override
    {
        // Fail sets _phase to Ended, so the next check returns.
        if (_phase == Phase::Opening)
            Fail("The opening was aborted.");
        if (_phase != Phase::Open)
            return;
        _phase = Phase::Closing;
        FailAfter(_timer, CloseTimeout, "Closing timed out.");
        // With texts still queued, OnWritten sends the close frame after the last of them.
        if (_outgoing.empty())
            SendCloseFrame();
    }

    bool HasEnded() const override { return _phase == Phase::Ended; }

    // The first call after some traffic sends a ping and returns false. A later call returns true
    // once the pong is in and nothing new has come, as a peer answers the ping after what was sent
    // before it.
    bool CatchUp() override
    {
        // An opening or closing connection still has something to come, an ended one has not.
        if (_phase != Phase::Open)
            return HasEnded();
        // A ping that overtook queued texts would prove nothing about them, and Beast allows one
        // ping at a time.
        if (hadTraffic && _outgoing.empty() && !_isWritingPing && !_awaitsPong) {
            // Cleared before the pong is in, so that traffic on the way sets it again and leads to
            // another ping.
            hadTraffic = false;
            _isWritingPing = true;
            _awaitsPong = true;
            _socket.async_ping({}, Then(&StreamConnection::OnPingWritten));
        }
        // A pong may overtake the rest of a long text.
        return !hadTraffic && !_awaitsPong && _socket.is_message_done();
    }

private:
    enum class Phase { Opening, Open, Closing, Ended };

    static constexpr bool IsTls = std::is_same_v<Stream, TlsStream>;

    /// A completion handler that goes on with `step`, unless the operation failed or the connection has ended.
    auto Then(void (StreamConnection::*step)())
    {
        // The extra parameters take in whatever else an operation reports, such as a byte count.
        return [self = this->shared_from_this(), step](ErrorCode error, auto&&...) {
            if (error)
                self->OnError(error);
            else if (!self->HasEnded())
                (*self.*step)();
        };
    }

    void FailAfter(asio::steady_timer& timer, std::chrono::milliseconds limit, const char* description)
    {
        if (limit.count() <= 0)
            return;
        timer.expires_after(limit);
        // A timer that ran out just before it was cancelled still calls its handler without an
        // error, hence the look at _phase.
        timer.async_wait([self = this->shared_from_this(), description](ErrorCode cancelled) {
            if (!cancelled && self->_phase != Phase::Open)
                self->Fail(description);
        });
    }

    void Resolve(const std::string& host)
    {
        _resolver.async_resolve(host, std::to_string(_destination.Address.Port),
                                [self = this->shared_from_this()](ErrorCode error, Tcp::resolver::results_type found) {
                                    if (error)
                                        self->OnError(error);
                                    else if (!self->HasEnded())
                                        self->Connect({found.begin(), found.end()});
                                });
    }

    void Connect(std::vector<Tcp::endpoint> endpoints)
    {
        // Tries the addresses in turn, and reports an error only when none of them could be
        // reached.
        asio::async_connect(beast::get_lowest_layer(_socket), endpoints, Then(&StreamConnection::OnConnected));
    }

    void OnConnected()
    {
        _connectTimer.cancel();
        ErrorCode ignored;
        // Small texts and pings leave at once instead of being held back to be joined with later
        // ones. If this fails, the connection still works.
        beast::get_lowest_layer(_socket).set_option(Tcp::no_delay(true), ignored);
        if constexpr (IsTls)
            StartTls(_socket.next_layer());
        else
            RequestUpgrade();
    }

    void StartTls(TlsStream& stream)
    {
        const std::string host = WithoutBrackets(_destination.Address.Host);
        // Tells a server that has several names on one address which certificate to show.
        SSL_set_tlsext_host_name(stream.native_handle(), host.c_str());
        // With a custom verifier the handshake lets any certificate pass. PassesCustomVerifier
        // then decides before the upgrade request, with its headers, is sent.
        stream.set_verify_mode(_destination.Options.Verifier ? asio::ssl::verify_none : asio::ssl::verify_peer);
        // The certificate must name the URL's host, even when the connection goes to a loopback
        // port.
        stream.set_verify_callback(asio::ssl::host_name_verification(host));
        stream.async_handshake(TlsStream::client, Then(&StreamConnection::RequestUpgrade));
    }

    bool PassesCustomVerifier()
    {
        // Stays true without TLS or without a verifier, where there is nothing further to ask.
        bool accepted = true;
        if constexpr (IsTls) {
            if (const auto& verifier = _destination.Options.Verifier) {
                const std::string certificate = ToPem(SSL_get0_peer_certificate(_socket.next_layer().native_handle()));
                // From here on only the verifier's own yes accepts the certificate; if it does not
                // come to an answer, the certificate is rejected.
                accepted = false;
                RunGuarded([&] { accepted = verifier(_destination.Address.Host, certificate); });
            }
        }
        return accepted;
    }

    void RequestUpgrade()
    {
        if (!PassesCustomVerifier()) {
            Fail("The server's certificate was rejected.");
            return;
        }
        // Beast calls this while it builds the request. `set` replaces a field of the same name
        // instead of adding a second one.
        _socket.set_option(beast::websocket::stream_base::decorator([this](beast::websocket::request_type& request) {
            for (const auto& [name, value] : _destination.Options.Headers)
                request.set(name, value);
        }));
        _socket.async_handshake(_response, _destination.Address.Authority(), _destination.Address.Target,
                                Then(&StreamConnection::OnOpened));
    }

    void OnOpened()
    {
        _phase = Phase::Open;
        _timer.cancel();
        isOverdue = false;
        // Beast calls this from within a read, so pongs are noticed only while one is pending.
        // That is why Read follows at once and OnRead starts the next.
        _socket.control_callback([this](beast::websocket::frame_type type, beast::string_view) {
            if (type != beast::websocket::frame_type::pong)
                return;
            _awaitsPong = false;
            isOverdue = false;
        });
        events.push_back({Event::Kind::Opened, {}, HandshakeStatus()});
        Read();
    }

    void Read() { _socket.async_read(_buffer, Then(&StreamConnection::OnRead)); }

    void OnRead()
    {
        // More may be behind it, also behind a pong that is on its way.
        hadTraffic = true;
        // A binary message is dropped, and counts only as traffic.
        if (_socket.got_text())
            events.push_back({Event::Kind::Text, beast::buffers_to_string(_buffer.data())});
        // async_read appends to the buffer, so without this the next text would start with the
        // last one.
        _buffer.clear();
        Read();
    }

    void WriteNext() { _socket.async_write(asio::buffer(_outgoing.front()), Then(&StreamConnection::OnWritten)); }

    void OnWritten()
    {
        _outgoing.pop_front();
        if (!_outgoing.empty())
            WriteNext();
        else if (_phase == Phase::Closing)
            SendCloseFrame();
    }

    void OnPingWritten() { _isWritingPing = false; }

    void SendCloseFrame() { _socket.async_close(beast::websocket::normal, Then(&StreamConnection::OnClosed)); }

    // Reached through the close operation or through an error of the pending read, whichever is
    // first. End ignores the second.
    void OnClosed()
    {
        const int code = _socket.reason().code;
        End({Event::Kind::Closed, {}, code == beast::websocket::none ? CloseCode::NoStatus : code});
    }

    void OnError(ErrorCode error)
    {
        // An operation that was cut short by another, which reports the end.
        if (error == asio::error::operation_aborted && _phase != Phase::Opening)
            return;
        // Once the peer has given a close code, a later error is still an orderly close. A hang-up
        // is a close only after the opening; before it, the attempt has failed.
        if (error == beast::websocket::error::closed || _socket.reason())
            OnClosed();
        else if (_phase != Phase::Opening && IsHangUp(error))
            End({Event::Kind::Closed, {}, CloseCode::Abnormal});
        else
            Fail(error.message());
    }

    // When a server declines the upgrade with 403, the event carries that status along with the
    // description.
    void Fail(std::string description) { End({Event::Kind::Failed, std::move(description), HandshakeStatus()}); }

    void End(Event event)
    {
        // Only the first end counts, so a connection reports either Closed or Failed, and once.
        if (std::exchange(_phase, Phase::Ended) == Phase::Ended)
            return;
        events.push_back(std::move(event));
        // Cuts short whatever is pending. The handlers then run with an error, stop in OnError and
        // let go of the connection.
        _resolver.cancel();
        _connectTimer.cancel();
        _timer.cancel();
        ErrorCode ignored;
        beast::get_lowest_layer(_socket).close(ignored);
    }

    /// A response that never came has Beast's default status, but no headers.
    int HandshakeStatus() const
    {
        return _response.begin() == _response.end() ? 0 : static_cast<int>(_response.result_int());
    }

    Destination _destination;
    Tcp::resolver _resolver;
    asio::steady_timer _connectTimer;
    asio::steady_timer _timer;
    // The false leaves out support for compressed messages.
    beast::websocket::stream<Stream, false> _socket;
    beast::websocket::response_type _response;
    beast::flat_buffer _buffer;
    // A write refers to the front text without copying it. A deque leaves its elements in place
    // when others are added at the end.
    std::deque<std::string> _outgoing;
    Phase _phase = Phase::Opening;
    // Kept apart from _awaitsPong because the pong may be read before the ping's own handler has
    // run.
    bool _isWritingPing = false;
    bool _awaitsPong = false;
};

/// Stands in for a connection that could not even be tried.
class RefusedConnection final : public Connection {
public:
    // Queued from the start, so that the user hears of it from Poll like any other failure.
    explicit RefusedConnection(std::string reason) { events.push_back({Event::Kind::Failed, std::move(reason)}); }

    void Open() override {}
    void Send(std::string) override {}
    void Close() override {}
    bool HasEnded() const override { return true; }
    bool CatchUp() override { return true; }
};

} // namespace

/// The connections and what runs them.
struct WebSocketTransport::Driver {
    // The connection is owned until its end has been delivered, while the user is only watched, so
    // the driver keeps no dropped socket alive.
    struct Entry {
        std::shared_ptr<Connection> Link;
        std::weak_ptr<Socket> User;
    };

    explicit Driver(const ConnectionSettings& connectionSettings) : settings(connectionSettings) {}

    std::shared_ptr<Connection> MakeConnection(const std::string& address, WebSocketOptions options)
    {
        const auto url = Url::Parse(address);
        if (!url || url->IsHttp())
            return std::make_shared<RefusedConnection>("The address is not a ws or wss URL.");
        if (!AreHeadersWellFormed(options.Headers))
            return std::make_shared<RefusedConnection>("A request header holds a forbidden character.");

        Destination destination{*url, std::nullopt, std::move(options)};
        if (const auto mapped = settings.LoopbackPorts.find(url->Host); mapped != settings.LoopbackPorts.end())
            destination.LoopbackPort = mapped->second;
        if (url->IsSecure())
            return std::make_shared<StreamConnection<TlsStream>>(std::move(destination), io, Tls());
        return std::make_shared<StreamConnection<Tcp::socket>>(std::move(destination), io);
    }

    /// Reading the system's certificates is slow, so the context is kept. A stream holds on to its own.
    asio::ssl::context& Tls()
    {
        // Built anew only when the trusted certificates have changed since the last connection.
        if (tls && tlsTrusts == settings.TrustedCertificates)
            return *tls;
        tlsTrusts = settings.TrustedCertificates;
        tls.emplace(asio::ssl::context::tls_client);
        // Without certificates every handshake fails, and says so.
        ErrorCode ignored;
        if (tlsTrusts.empty())
            tls->set_default_verify_paths(ignored);
        else
            tls->add_certificate_authority(asio::buffer(tlsTrusts), ignored);
        return *tls;
    }

    bool CatchUp()
    {
        bool caughtUp = true;
        // No early return: every waited-for connection has to be asked, because asking is also
        // what sends its ping.
        for (const Entry& entry : entries) {
            if (!entry.User.expired() && !entry.Link->isOverdue && !entry.Link->CatchUp())
                caughtUp = false;
        }
        return caughtUp;
    }

    const ConnectionSettings& settings;
    std::optional<asio::ssl::context> tls;
    std::string tlsTrusts;
    // Declared before the entries, so it is destroyed after them, together with handlers that
    // still hold connections.
    asio::io_context io{1};
    // Without this the io_context would stop as soon as it ran out of work, and later runs would
    // return at once.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    std::vector<Entry> entries;
};

/// The user's end of a connection. Its state follows the events that have been delivered.
class WebSocketTransport::Socket final : public WebSocket, public std::enable_shared_from_this<Socket> {
public:
    Socket(std::weak_ptr<Driver> driver, std::string url) : _driver(std::move(driver)), _url(std::move(url)) {}
    // The connection outlives this call and finishes closing by itself. Its events find no user
    // any more.
    ~Socket() override { Close(); }

    void Open(WebSocketOptions options) override
    {
        const auto driver = _driver.lock();
        if (!driver || std::exchange(_wasOpened, true))
            throw InvalidOperationException("A websocket opens once, while the network runs.");
        const auto connection = driver->MakeConnection(_url, std::move(options));
        // The entry owns the connection, and _connection merely watches it, so the entry is made
        // first.
        driver->entries.push_back({connection, weak_from_this()});
        _connection = connection;
        connection->Open();
    }

    // Becomes true with the delivered Opened event, but false as soon as Close is called, ahead of
    // any event.
    bool IsOpen() const override { return _isOpen && !_isClosing && !_connection.expired(); }

    void Send(std::string text) override
    {
        if (!IsOpen())
            throw InvalidOperationException("The websocket is not open.");
        _connection.lock()->Send(std::move(text));
    }

    void Close() override
    {
        if (const auto connection = _connection.lock()) {
            _isClosing = true;
            connection->Close();
        }
    }

    std::optional<int> HandshakeStatus() const override { return _status ? std::optional(_status) : std::nullopt; }

    // The state changes before the signal goes out, so a listener that asks IsOpen or
    // HandshakeStatus gets the new answer.
    void Deliver(const Event& event)
    {
        switch (event.What) {
        case Event::Kind::Opened:
            _isOpen = true;
            _status = event.Code;
            Opened.Emit();
            break;
        case Event::Kind::Text: TextReceived.Emit(event.Text); break;
        case Event::Kind::Closed:
            // _status is left alone, because the code of this event is a close code.
            _isOpen = false;
            Closed.Emit(event.Code);
            break;
        case Event::Kind::Failed:
            _isOpen = false;
            _status = event.Code;
            Failed.Emit(event.Text);
            break;
        }
    }

private:
    std::weak_ptr<Driver> _driver;
    std::weak_ptr<Connection> _connection;
    std::string _url;
    int _status = 0;
    bool _wasOpened = false;
    bool _isOpen = false;
    bool _isClosing = false;
};

// Sockets hold the driver weakly. One that outlives the transport throws on Open instead of
// reaching for a driver that is gone.
WebSocketTransport::WebSocketTransport(const ConnectionSettings& settings) : _driver(std::make_shared<Driver>(settings))
{}

WebSocketTransport::~WebSocketTransport() = default;

std::shared_ptr<WebSocket> WebSocketTransport::Create(std::string url)
{
    return std::make_shared<Socket>(_driver, std::move(url));
}

void WebSocketTransport::Poll()
{
    if (_driver->entries.empty())
        return;
    // Runs the handlers that are ready, without waiting for more.
    RunGuarded([&] { _driver->io.poll(); });

    // A copy, because a listener may open another socket.
    for (const Driver::Entry& entry : std::vector(_driver->entries)) {
        // The queue is emptied first and the user looked up for each event. A listener may
        // therefore drop its own socket: the lock keeps it alive through this event, and the later
        // ones are discarded.
        for (const Event& event : std::exchange(entry.Link->events, {})) {
            if (const auto user = entry.User.lock())
                RunGuarded([&] { user->Deliver(event); });
        }
    }
    // An ended connection stays while it has events, such as the failure that a listener's Close
    // has just queued on a socket that was opening.
    std::erase_if(_driver->entries,
                  [](const Driver::Entry& entry) { return entry.Link->HasEnded() && entry.Link->events.empty(); });
}

void WebSocketTransport::ExpectTraffic()
{
    // Makes the next CatchUp send a ping on open connections, even on those where nothing has
    // passed.
    for (const Driver::Entry& entry : _driver->entries)
        entry.Link->hadTraffic = true;
}

bool WebSocketTransport::WaitUntilCaughtUp(std::chrono::steady_clock::time_point deadline)
{
    while (!_driver->CatchUp()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // Each connection is asked once more, so that only the late ones are passed over from
            // now on.
            for (const Driver::Entry& entry : _driver->entries)
                entry.Link->isOverdue = !entry.Link->CatchUp();
            return false;
        }
        // Runs at most one handler, then CatchUp is asked again. Texts that arrive meanwhile stay
        // queued for Poll.
        RunGuarded([&] { _driver->io.run_one_until(deadline); });
    }
    return true;
}

} // namespace Engine
