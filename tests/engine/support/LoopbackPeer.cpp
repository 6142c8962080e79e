/*
 * Runs a small HTTP and websocket server on one background thread and answers from scripts that
 * the test sets. Each accepted connection becomes a Session, which reads one request and then
 * either writes one answer and hangs up or becomes a websocket. Two kinds of state are shared:
 * Script is guarded by a mutex because test and peer thread both use it, while Connections belongs
 * to the peer thread, so commands from the test are posted to the io_context. The acceptor must be
 * waiting before the thread starts, and the thread must be joined before the server is destroyed.
 */
#include "tests/engine/support/LoopbackPeer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<Tcp::socket>;
using ErrorCode = boost::system::error_code;

// Port 0 lets the system choose a free port; the real number is read back from the bound socket.
const Tcp::endpoint AnyLoopbackPort(asio::ip::address_v4::loopback(), 0);

/// Gives `context` a new key with a self-signed certificate, and returns the certificate as PEM text.
std::string UseSelfSignedCertificate(asio::ssl::context& context)
{
    constexpr long OneDay = 24 * 60 * 60;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a day ago until a day ahead, so small clock differences do not matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -OneDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), OneDay);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, because the signature covers the name, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    SSL_CTX_use_certificate(context.native_handle(), certificate.get());
    SSL_CTX_use_PrivateKey(context.native_handle(), key.get());

    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(text.get(), certificate.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(text.get(), &data);
    // The BIO owns the bytes behind data, so they are copied into the string before it is freed.
    return {data, static_cast<std::size_t>(size)};
}

// Content-Length gives the full size even when the body is cut. A body of 10 bytes is announced as
// 10, but 5 are sent before the connection ends, so the client can tell that the rest is lacking.
std::string WireText(const PeerAnswer& answer)
{
    std::string text = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n", answer.status,
                                   answer.body.size());
    for (const auto& [name, value] : answer.headers)
        text += fmt::format("{}: {}\r\n", name, value);
    const bool cut = answer.fault == PeerFault::CutMidAnswer;
    return text + "\r\n" + answer.body.substr(0, cut ? answer.body.size() / 2 : answer.body.size());
}

/// What the peer's commands need of an open websocket, whatever it runs on.
class OpenSocket {
public:
    virtual ~OpenSocket() = default;
    virtual void Send(std::string data, bool isText) = 0;
    virtual void Close(int code) = 0;
    virtual void Cut() = 0;
    /// At once, or as soon as the upgrade has been written.
    virtual void Run(const std::function<void(OpenSocket&)>& command) = 0;
};

/// The scripts and the records, shared between the test and the peer's thread.
struct Script {
    // Recursive, because scripts run with the lock held and may call Route, Requests and the like
    // on the same thread.
    mutable std::recursive_mutex mutex;
    std::map<std::string, LoopbackPeer::RequestScript> routes;
    std::map<std::string, std::deque<PeerAnswer>> singleAnswers;
    LoopbackPeer::RequestScript otherRoutes;
    LoopbackPeer::TextScript onText;
    std::optional<PeerAnswer> socketRefusal;
    std::vector<PeerRequest> requests;
    std::vector<PeerRequest> socketOpenings;
    std::vector<std::string> texts;
    // Atomic, because the peer thread changes it without the mutex while the test reads it.
    std::atomic<int> openSocketCount = 0;

    // Records the request, then looks for an answer in this order: a single answer for the path,
    // the path's route, the script for other routes, and at last 404.
    PeerAnswer AnswerRequest(const PeerRequest& request)
    {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        // Without a query, find gives npos and substr keeps the whole target; "/a?b=1" becomes
        // "/a".
        const std::string path = request.target.substr(0, request.target.find('?'));
        if (auto& waiting = singleAnswers[path]; !waiting.empty()) {
            PeerAnswer answer = std::move(waiting.front());
            waiting.pop_front();
            return answer;
        }
        // A copy, because a script may replace itself.
        const auto script = routes.contains(path) ? routes[path] : otherRoutes;
        return script ? script(request) : PeerAnswer{.status = 404};
    }

    std::optional<PeerAnswer> RefuseOpening(const PeerRequest& request)
    {
        const std::scoped_lock lock(mutex);
        socketOpenings.push_back(request);
        return socketRefusal;
    }

    std::vector<std::string> AnswerText(const std::string& text)
    {
        const std::scoped_lock lock(mutex);
        texts.push_back(text);
        // Copied for the same reason as in AnswerRequest: the script may call OnText and replace
        // the function that is running.
        const auto script = onText;
        return script ? script(text) : std::vector<std::string>();
    }
};

/// The live connections. Only the peer's thread touches them.
struct Connections {
    // Weak, so the list does not keep ended sessions alive. Entries of ended sessions stay and are
    // skipped when they fail to lock.
    std::vector<std::weak_ptr<OpenSocket>> sockets;
    // Each entry holds a strong pointer to its session, which has no operation pending while its
    // answer is kept back.
    std::vector<std::function<void()>> heldAnswers;
};

/// One accepted connection: an HTTP exchange, or a websocket. Its pending operations keep it alive.
template <class Stream>
class Session final : public OpenSocket, public std::enable_shared_from_this<Session<Stream>> {
public:
    template <class... StreamArguments>
    Session(Script& script, Connections& connections, StreamArguments&&... arguments)
        : _script(script), _connections(connections), _socket(std::forward<StreamArguments>(arguments)...)
    {
        // Beast limits the size of a request body by default; a test may send more than that.
        _parser.body_limit(std::numeric_limits<std::uint64_t>::max());
    }

    // Not part of the constructor, because Then calls shared_from_this, which needs a shared_ptr
    // that already owns the session.
    void Start()
    {
        if constexpr (std::is_same_v<Stream, TlsStream>)
            _socket.next_layer().async_handshake(TlsStream::server, Then(&Session::ReadRequest));
        else
            ReadRequest();
    }

    void Send(std::string data, bool isText) override
    {
        // A websocket stream allows one write at a time. A queue size of 1 after the push means
        // that nothing is being written; otherwise OnWritten gets to this message later.
        _outgoing.emplace_back(std::move(data), isText);
        if (_outgoing.size() == 1)
            WriteNext();
    }

    void Close(int code) override
    {
        // Cut follows whether the close handshake succeeds or fails, since Then also hangs up
        // after an error.
        _socket.async_close(beast::websocket::close_reason(static_cast<std::uint16_t>(code)), Then(&Session::Cut));
    }

    void Run(const std::function<void(OpenSocket&)>& command) override
    {
        // Until the upgrade answer is out the stream cannot carry messages, so commands wait in
        // the order they came and OnSocketOpened runs them.
        if (_isAccepting)
            _earlyCommands.push_back(command);
        else
            command(*this);
    }

    void Cut() override
    {
        // Cut can be reached several times, for example from a command and then from the read that
        // it aborts. The exchange makes the count go down once, and not at all for plain HTTP
        // sessions.
        if (std::exchange(_isOpenSocket, false))
            --_script.openSocketCount;
        ErrorCode ignored;
        beast::get_lowest_layer(_socket).close(ignored);
    }

private:
    /// A completion handler that goes on with `step`, or hangs up after an error.
    auto Then(void (Session::*step)())
    {
        // The captured pointer keeps the session alive until the operation completes. The
        // defaulted second parameter lets one handler serve both operations that report a byte
        // count and those that report just an error.
        return [self = this->shared_from_this(), step](ErrorCode error, std::size_t = 0) {
            error ? self->Cut() : (*self.*step)();
        };
    }

    // The request is read from the layer below the websocket, because the connection is not yet a
    // websocket and may never become one.
    void ReadRequest() { beast::http::async_read(_socket.next_layer(), _buffer, _parser, Then(&Session::OnRequest)); }

    void OnRequest()
    {
        const auto& message = _parser.get();
        PeerRequest request{std::string(message.method_string()), std::string(message.target()), {}, message.body()};
        for (const auto& field : message)
            request.headers.emplace_back(field.name_string(), field.value());

        if (!beast::websocket::is_upgrade(message))
            Answer(_script.AnswerRequest(request));
        else if (const auto refusal = _script.RefuseOpening(request))
            Answer(*refusal);
        else
            AcceptSocket();
    }

    void Answer(const PeerAnswer& answer)
    {
        // Kept in a member because the write buffer does not own its bytes, and a held answer is
        // written long after this call returns.
        _answer = WireText(answer);
        if (answer.fault == PeerFault::Drop)
            Cut();
        else if (answer.fault == PeerFault::Hold)
            _connections.heldAnswers.push_back([self = this->shared_from_this()] { self->WriteAnswer(); });
        else
            WriteAnswer();
    }

    void WriteAnswer() { asio::async_write(_socket.next_layer(), asio::buffer(_answer), Then(&Session::Cut)); }

    /// The socket counts as open from here on, because the client may learn of it before this thread does.
    void AcceptSocket()
    {
        _isAccepting = true;
        _isOpenSocket = true;
        ++_script.openSocketCount;
        _connections.sockets.push_back(this->shared_from_this());
        _socket.async_accept(_parser.get(), Then(&Session::OnSocketOpened));
    }

    void OnSocketOpened()
    {
        _isAccepting = false;
        // The list is emptied before the commands run, so each runs once.
        for (const auto& command : std::exchange(_earlyCommands, {}))
            command(*this);
        ReadText();
    }

    void ReadText()
    {
        // Reading appends to the buffer, so without this the next message would begin with the
        // text of the one before.
        _buffer.clear();
        _socket.async_read(_buffer, Then(&Session::OnText));
    }

    void OnText()
    {
        for (std::string& reply : _script.AnswerText(beast::buffers_to_string(_buffer.data())))
            Send(std::move(reply), true);
        // The next read starts after the replies are queued, so texts are answered in the order
        // they arrive.
        ReadText();
    }

    void WriteNext()
    {
        // The text or binary mode belongs to the stream, so it is set again for each message. The
        // front entry stays in the queue during the write because the buffer points into it.
        _socket.text(_outgoing.front().second);
        _socket.async_write(asio::buffer(_outgoing.front().first), Then(&Session::OnWritten));
    }

    void OnWritten()
    {
        _outgoing.pop_front();
        if (!_outgoing.empty())
            WriteNext();
    }

    Script& _script;
    Connections& _connections;
    // The false leaves out support for compressed messages.
    beast::websocket::stream<Stream, false> _socket;
    beast::flat_buffer _buffer;
    beast::http::request_parser<beast::http::string_body> _parser;
    std::string _answer;
    std::deque<std::pair<std::string, bool>> _outgoing;
    std::vector<std::function<void(OpenSocket&)>> _earlyCommands;
    bool _isAccepting = false;
    bool _isOpenSocket = false;
};

} // namespace

// Member order matters. The acceptor needs io, and port reads the bound acceptor. Destruction runs
// the other way, so script and tls outlive io, whose leftover handlers may own the last sessions.
struct LoopbackPeer::Server {
    Script script;
    std::optional<asio::ssl::context> tls;
    std::string certificatePem;
    asio::io_context io;
    Connections connections;
    Tcp::acceptor acceptor{io, AnyLoopbackPort};
    const std::uint16_t port = acceptor.local_endpoint().port();
    std::thread thread;

    // Each accepted connection asks for the next one, so a wait is always pending and io.run does
    // not run out of work. An accept error ends the chain.
    void Accept()
    {
        acceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
            if (error)
                return;
            // Small writes go out at once instead of being gathered. The error argument keeps a
            // failure from throwing; its value is not looked at.
            socket.set_option(Tcp::no_delay(true), error);
            if (tls)
                std::make_shared<Session<TlsStream>>(script, connections, std::move(socket), *tls)->Start();
            else
                std::make_shared<Session<Tcp::socket>>(script, connections, std::move(socket))->Start();
            Accept();
        });
    }

    void ForEachSocket(std::function<void(OpenSocket&)> action)
    {
        // Moves the work to the peer thread, the one that may touch connections. The caller
        // returns at once, so a test has to wait for the effect; commands still run in the order
        // they were posted.
        asio::post(io, [this, action = std::move(action)] {
            for (const auto& entry : connections.sockets) {
                if (const auto socket = entry.lock())
                    socket->Run(action);
            }
        });
    }
};

// The first header with a matching name wins if it occurs more than once.
std::optional<std::string> PeerRequest::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (beast::iequals(key, name))
            return value;
    }
    return std::nullopt;
}

LoopbackPeer::LoopbackPeer(Security security) : _server(std::make_unique<Server>())
{
    // The context must exist before the first Accept, because tls decides which kind of session a
    // connection gets.
    if (security == Security::SelfSigned)
        _server->certificatePem = UseSelfSignedCertificate(_server->tls.emplace(asio::ssl::context::tls_server));
    _server->Accept();
    _server->thread = std::thread([this] { _server->io.run(); });
}

LoopbackPeer::~LoopbackPeer()
{
    // Stops the loop without waiting for open connections; pending handlers are dropped later with
    // io. The join makes sure that nobody uses the server when the unique_ptr frees it.
    _server->io.stop();
    _server->thread.join();
}

std::uint16_t LoopbackPeer::RefusingPort()
{
    // Bound, so that nobody else gets the port, but never listening.
    static asio::io_context io;
    static const Tcp::socket socket(io, AnyLoopbackPort);
    return socket.local_endpoint().port();
}

std::uint16_t LoopbackPeer::Port() const
{
    return _server->port;
}

std::string LoopbackPeer::Url(std::string_view path) const
{
    return fmt::format("{}://127.0.0.1:{}{}", _server->tls ? "https" : "http", Port(), path);
}

std::string LoopbackPeer::SocketUrl(std::string_view path) const
{
    return fmt::format("{}://127.0.0.1:{}{}", _server->tls ? "wss" : "ws", Port(), path);
}

const std::string& LoopbackPeer::CertificatePem() const
{
    // Returned by reference without a lock, since it is set before the thread starts and not
    // changed afterwards. It is empty for a plain peer.
    return _server->certificatePem;
}

void LoopbackPeer::Route(std::string path, RequestScript script)
{
    const std::scoped_lock lock(_server->script.mutex);
    _server->script.routes[std::move(path)] = std::move(script);
}

void LoopbackPeer::Route(std::string path, PeerAnswer answer)
{
    // The lambda keeps the answer and returns a copy, so the route can serve any number of
    // requests.
    Route(std::move(path), [answer = std::move(answer)](const PeerRequest&) { return answer; });
}

void LoopbackPeer::RouteOthers(RequestScript script)
{
    const std::scoped_lock lock(_server->script.mutex);
    _server->script.otherRoutes = std::move(script);
}

void LoopbackPeer::AnswerOnce(std::string path, PeerAnswer answer)
{
    const std::scoped_lock lock(_server->script.mutex);
    _server->script.singleAnswers[std::move(path)].push_back(std::move(answer));
}

void LoopbackPeer::ReleaseHeldAnswers()
{
    asio::post(_server->io, [this] {
        // Takes the whole list first, so each held answer is written once and answers held later
        // wait for the next call.
        for (const auto& write : std::exchange(_server->connections.heldAnswers, {}))
            write();
    });
}

std::vector<PeerRequest> LoopbackPeer::Requests() const
{
    // Returns a copy made under the lock, because the peer thread may add to the list right after.
    const std::scoped_lock lock(_server->script.mutex);
    return _server->script.requests;
}

void LoopbackPeer::OnText(TextScript script)
{
    const std::scoped_lock lock(_server->script.mutex);
    _server->script.onText = std::move(script);
}

void LoopbackPeer::RefuseSockets(std::optional<PeerAnswer> answer)
{
    const std::scoped_lock lock(_server->script.mutex);
    // Affects openings that come later; sockets already open stay as they are.
    _server->script.socketRefusal = std::move(answer);
}

void LoopbackPeer::SendText(std::string text)
{
    // Each socket gets its own copy of the text, because Send takes it over into that socket's
    // queue.
    _server->ForEachSocket([text = std::move(text)](OpenSocket& socket) { socket.Send(text, true); });
}

void LoopbackPeer::SendBinary(std::string bytes)
{
    _server->ForEachSocket([bytes = std::move(bytes)](OpenSocket& socket) { socket.Send(bytes, false); });
}

void LoopbackPeer::CloseSockets(int code)
{
    _server->ForEachSocket([code](OpenSocket& socket) { socket.Close(code); });
}

void LoopbackPeer::CutSockets()
{
    _server->ForEachSocket([](OpenSocket& socket) { socket.Cut(); });
}

int LoopbackPeer::OpenSocketCount() const
{
    return _server->script.openSocketCount;
}

std::vector<PeerRequest> LoopbackPeer::SocketOpenings() const
{
    const std::scoped_lock lock(_server->script.mutex);
    return _server->script.socketOpenings;
}

std::vector<std::string> LoopbackPeer::Texts() const
{
    const std::scoped_lock lock(_server->script.mutex);
    return _server->script.texts;
}

} // namespace Testing
