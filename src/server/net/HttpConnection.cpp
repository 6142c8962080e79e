/*
 * Carries a connection through its cycle: read a header, read a body if there is one, get a reply
 * from the service, write it, then wait for the next request or drain and close. Each step starts
 * one asynchronous operation whose handler holds a shared pointer, so a connection that starts
 * nothing more is destroyed and leaves the list. Enter, Claim and the release methods keep the
 * totals in Connections true, which its limits rely on. A handler must check IsOpen before going
 * on, because another connection's request may have ended this one meanwhile.
 */
#include "server/net/HttpConnection.h"

#include "server/net/SocketConnection.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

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
// For the whole answer: it is set once in Write, and the single pieces do not renew it.
constexpr std::chrono::seconds WriteTimeout{30};
constexpr std::chrono::seconds LingerTimeout{2};
constexpr std::uint32_t MaxHeaderBytes = 32 * 1024;
constexpr std::size_t DrainChunkBytes = std::size_t{64} * 1024;
/// What an idle connection holds for the start of its next request; the header read takes more as it goes.
constexpr std::size_t FirstReadBytes = 1024;

constexpr char ForeignCaller[] = "The server answers only the game and the browser of this machine.";

// A header that is absent reads as an empty string, so LoopbackNames also decides about requests
// without a Host or an Origin.
bool IsFromThisMachine(const RawRequest& request, const LoopbackNames& names)
{
    return names.AcceptsHost(request[http::field::host]) && names.AcceptsOrigin(request[http::field::origin]);
}

// The target is cut at the first question mark: "/a?b=1" gives the path "/a", and a target without
// one is kept whole. The request comes by value so that its body can be moved out instead of
// copied.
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

} // namespace

// The place starts at the list's end, which means not open; only Enter puts the connection in the
// list. Start is separate because shared_from_this works only once a shared pointer owns the
// object.
HttpConnection::HttpConnection(tcp::socket socket, Surroundings& around)
    : _stream(std::move(socket)), _around(around), _open(around.Open), _place(_open._open.end())
{
    ErrorCode unknown;
    // The overload with an error code keeps a client that has already gone from making the
    // constructor throw.
    _peer = _stream.socket().remote_endpoint(unknown).address().to_string();
}

void HttpConnection::Start()
{
    Enter(Activity::Header);
    ReadHeader();
}

void HttpConnection::End()
{
    // Leaving comes first, so that handlers woken by the close find the connection no longer open
    // and do nothing.
    Leave();
    _stream.close();
}

void HttpConnection::Enter(Activity activity)
{
    // This would also put an ended connection back in the list, so callers must make sure that it
    // is still open.
    if (!IsOpen())
        _place = _open._open.insert(_open._open.end(), this);
    _activity = activity;
    _since = _moved = SteadyClock::now();
}

// May be called repeatedly, as the destructor calls it too: after the first time the place is the
// list's end. It does not close the socket; End does, or the destruction of the stream.
void HttpConnection::Leave() noexcept
{
    if (!IsOpen())
        return;
    ReleaseBody();
    // Must come before the owner's entry may be erased, since it looks that entry up.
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

void HttpConnection::ReleaseAnswer() noexcept
{
    // The owner's share goes first, because the exchange below sets the count to zero.
    if (_owner)
        _open._owners.find(*_owner)->second.UnreadBytes -= _unreadBytes;
    _open._unreadBytes -= std::exchange(_unreadBytes, 0);
}

// The previous answer must have been released, since the byte count is replaced, not added to.
// When the owner changes, say from an address to an account, the connection moves from one holding
// to the other, and a holding without connections is erased.
void HttpConnection::Claim(Owner owner, std::size_t unreadBytes)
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
    _open._unreadBytes += unreadBytes;
}

void HttpConnection::AwaitNextRequest()
{
    _received.shrink_to_fit();
    // The last read may already have brought the start of the next request; waiting for more bytes
    // could then wait for ever on a client that has sent everything.
    if (_received.size() > 0) {
        Enter(Activity::Header);
        return ReadHeader();
    }
    Enter(Activity::Idle);
    _stream.expires_after(IdleTimeout);
    _stream.async_read_some(_received.prepare(FirstReadBytes),
                            [self = shared_from_this()](ErrorCode error, std::size_t bytes) {
                                // Nothing new is started here, so the last reference goes and the
                                // destructor takes the connection out of the list.
                                if (error || !self->IsOpen())
                                    return;
                                self->_received.commit(bytes);
                                self->Enter(Activity::Header);
                                self->ReadHeader();
                            });
}

void HttpConnection::ReadHeader()
{
    // Reset so that a header that cannot be read is not answered in the version of the request
    // before.
    _version = DefaultVersion;
    // A parser serves one message only, so each request gets a new one.
    _parser.emplace();
    _parser->header_limit(MaxHeaderBytes);
    _parser->body_limit(Listener::MaxBodyBytes);
    _stream.expires_after(_open.Limits.HeaderTime);
    http::async_read_header(_stream, _received, *_parser,
                            [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnHeader(error); });
}

void HttpConnection::OnHeader(ErrorCode error)
{
    if (!IsOpen())
        return;
    if (!error)
        _version = _parser->get().version();
    if (error || _parser->is_done())
        return OnRead(error);
    // A body of unknown length may take as much as any.
    const auto announced = _parser->content_length();
    const std::size_t bytes = std::min<std::size_t>(announced.value_or(Listener::MaxBodyBytes), Listener::MaxBodyBytes);
    // Room is made before this body is counted. The full announced size is then booked at once,
    // not as it arrives, so bodies that have only begun cannot outgrow the limit together.
    _open.MakeRoomForBody(bytes, *this);
    _bodyBytes = bytes;
    _open._bodyBytes += bytes;
    Enter(Activity::Body);
    // One deadline for the whole body; ReadBody does not renew it, so a trickle of bytes cannot
    // stretch it.
    _stream.expires_after(_open.Limits.BodyTime);
    ReadBody();
}

void HttpConnection::ReadBody()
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

void HttpConnection::OnRead(ErrorCode error)
{
    if (!IsOpen())
        return;
    ReleaseBody();
    // While it works, Expendability gives it no standing, so only the stricter bounds on bodies
    // and accounts can rank it.
    Enter(Activity::Working);
    if (error == http::error::body_limit || error == http::error::header_limit)
        return Write({HttpStatus::TooLarge, "The request is too large."}, false);
    // A client that closes without sending anything, or runs out of time, gets no answer. After a
    // failed read the connection is not kept, as the start of a next request can no longer be
    // found.
    if (error && error != beast::error::timeout && _parser->got_some())
        return Write({HttpStatus::Unprocessable, "The request is not valid HTTP."}, false);
    if (error)
        return Leave();

    RawRequest request = _parser->release();
    if (!IsFromThisMachine(request, _around.Names))
        return Write({HttpStatus::Forbidden, ForeignCaller}, false);
    if (websocket::is_upgrade(request)) {
        // From here the socket belongs to the SocketConnection, so it must stop counting against
        // the HTTP limits.
        Leave();
        _stream.expires_never();
        return std::make_shared<SocketConnection>(_stream.release_socket(), _around.Pulse)
            ->Accept(request, _around.Service);
    }
    // Read before the request is moved away in the next statement.
    const bool keepAlive = request.keep_alive();
    Reply reply = _around.Service.Answer(ToRequest(std::move(request), _around.Port, _peer));
    if (auto* answer = std::get_if<HttpAnswer>(&reply))
        return Write(std::move(*answer), keepAlive);
    Defer(std::get<SlowAnswer>(std::move(reply)), keepAlive);
}

void HttpConnection::Defer(SlowAnswer slow, bool keepAlive)
{
    // Kept in the connection and not in the worker's task, so that it is both run and destroyed on
    // the listener's thread.
    _finish = std::move(slow.Finish);
    _stream.expires_never();
    asio::post(_around.Workers, [self = shared_from_this(), home = _stream.get_executor(), work = std::move(slow.Work),
                                 keepAlive]() mutable {
        work();
        // Moving the reference along keeps the worker from holding the last one, which would run
        // the destructor, and so change the shared lists, on the wrong thread.
        asio::post(home, [self = std::move(self), keepAlive] {
            // Nobody is left to hear the answer, so it is not made: what it holds is let go of here.
            if (!self->IsOpen()) {
                self->_finish = {};
                return;
            }
            // Emptied before the call's result is used, because a reply that is slow again stores
            // its own finish through Defer.
            Reply next = std::exchange(self->_finish, {})();
            if (!self->IsOpen())
                return;
            if (auto* answer = std::get_if<HttpAnswer>(&next))
                return self->Write(std::move(*answer), keepAlive);
            self->Defer(std::get<SlowAnswer>(std::move(next)), keepAlive);
        });
    });
}

void HttpConnection::Write(HttpAnswer answer, bool keepAlive)
{
    // The serializer refers to the response, so it has to go before the response is replaced.
    _serializer.reset();
    _response = {};
    // An HTTP/1.0 client keeps the connection only when the answer says so in its own version.
    _response.version(_version);
    _response.result(static_cast<unsigned>(answer.Status));
    _response.set(http::field::content_type, answer.ContentType);
    _response.keep_alive(keepAlive);
    _response.body() = std::move(answer.Body);
    // Sets the length header from the body, so the body must be in place by now.
    _response.prepare_payload();
    _serializer.emplace(_response);

    Enter(Activity::Writing);
    const std::string& account = answer.Owner;
    // An account's connections share one holding whatever their address, because the peer is left
    // empty for them. The size is taken from the response, as the answer's body has been moved
    // out.
    Claim({.Account = account, .Peer = account.empty() ? _peer : std::string()}, _response.body().size());
    // Must follow Claim, so that this answer is part of the totals being checked.
    _open.MakeRoomForAnswer(*this);
    _stream.expires_after(WriteTimeout);
    WriteSome(keepAlive);
}

void HttpConnection::WriteSome(bool keepAlive)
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

void HttpConnection::Written(bool keepAlive)
{
    // The bytes stop counting and the body is freed before the connection goes idle, so a waiting
    // client holds no old answer.
    ReleaseAnswer();
    _serializer.reset();
    _response = {};
    if (keepAlive)
        return AwaitNextRequest();
    Enter(Activity::Closing);
    ErrorCode ignored;
    // Tells the client that the answer is complete while its remaining input can still be read.
    _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    _stream.expires_after(LingerTimeout);
    Drain();
}

void HttpConnection::Drain()
{
    // What arrives is thrown away, so the buffer does not grow. The rounds end when the client
    // closes, the linger time runs out or the connection is ended.
    _received.clear();
    _stream.async_read_some(_received.prepare(DrainChunkBytes),
                            [self = shared_from_this()](ErrorCode error, std::size_t) {
                                if (!error && self->IsOpen())
                                    self->Drain();
                            });
}

} // namespace Zavrinto::Server
