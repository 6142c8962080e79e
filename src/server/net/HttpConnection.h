#pragma once

#include "server/net/Connections.h"
#include "server/net/LoopbackNames.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>

namespace Zavrinto::Server {

/// The context that every connection shares.
struct Surroundings {
    Connections& Open;
    IService& Service;
    const LoopbackNames Names;
    std::uint16_t Port;
    boost::asio::thread_pool& Workers;
    std::chrono::milliseconds Pulse;
};

/// One HTTP connection, answering request after request. Its pending operations keep it alive. Each activity has a
/// deadline, and Connections may end it when it is least needed. Only the listener's own files include this.
class HttpConnection final : public std::enable_shared_from_this<HttpConnection> {
public:
    using Activity = Connections::Activity;
    using TimePoint = std::chrono::steady_clock::time_point;

    HttpConnection(boost::asio::ip::tcp::socket socket, Surroundings& around);
    ~HttpConnection() { Leave(); }

    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    void Start();
    /// Closes the socket at once, which frees its descriptor; what is pending ends without effect.
    void End();

    const std::optional<Owner>& OwnedBy() const { return _owner; }
    std::size_t UnreadBytes() const { return _unreadBytes; }
    Activity CurrentActivity() const { return _activity; }
    /// When the activity began, and when it last moved a byte.
    TimePoint Since() const { return _since; }
    TimePoint Moved() const { return _moved; }
    std::size_t BodyBytes() const { return _bodyBytes; }

private:
    /// Until the header of a request says otherwise.
    static constexpr unsigned DefaultVersion = 11;

    bool IsOpen() const { return _place != _open._open.end(); }
    void Enter(Activity activity);
    void Leave() noexcept;
    void ReleaseBody() noexcept { _open._bodyBytes -= std::exchange(_bodyBytes, 0); }
    void ReleaseAnswer() noexcept;
    /// The connection belongs to whoever its latest answer is for.
    void Claim(Owner owner, std::size_t unreadBytes);

    /// Waits as long as a client may keep a connection idle, and gives the header its deadline from its first byte.
    void AwaitNextRequest();
    void ReadHeader();
    void OnHeader(boost::system::error_code error);
    /// Piece by piece, so that an upload that moves can be told from one that has stalled.
    void ReadBody();
    void OnRead(boost::system::error_code error);
    /// The connection reads nothing more until the answer is written, so each client waits for one at a time. Only
    /// the work goes to the worker; the answer is finished, and let go of, on the listener's thread.
    void Defer(SlowAnswer slow, bool keepAlive);
    void Write(HttpAnswer answer, bool keepAlive);
    /// Piece by piece, so that an answer that is read can be told from one that is not.
    void WriteSome(bool keepAlive);
    void Written(bool keepAlive);
    /// Closing with unread input would reset the connection before the client has read the answer.
    void Drain();

    boost::beast::tcp_stream _stream;
    /// Only while the listener runs; the connections outlive it at the end.
    Surroundings& _around;
    Connections& _open;
    std::string _peer;
    boost::beast::flat_buffer _received;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
    boost::beast::http::response<boost::beast::http::string_body> _response;
    std::optional<boost::beast::http::response_serializer<boost::beast::http::string_body>> _serializer;
    std::function<Reply()> _finish;
    std::list<HttpConnection*>::iterator _place;
    Activity _activity = Activity::Header;
    TimePoint _since;
    TimePoint _moved;
    /// The request's HTTP version, once its header is in.
    unsigned _version = DefaultVersion;
    std::optional<Owner> _owner;
    std::size_t _unreadBytes = 0;
    std::size_t _bodyBytes = 0;
};

} // namespace Zavrinto::Server
