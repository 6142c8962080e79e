/*
 * Runs one websocket as a chain of asynchronous steps. After the handshake, Continue picks the
 * next step, a write, a close or a read, and the handler of a finished write or read leads back to
 * it. Send queues text and Close sets a flag before they call Continue too. The flags record what
 * is under way, so that no two writes or two reads overlap, and a failed one ends in Drop.
 */
#include "server/net/SocketConnection.h"

#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace Zavrinto::Server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using ErrorCode = boost::system::error_code;

/// How long a websocket that the server closes waits for the client's goodbye before it lets go of the descriptor.
constexpr std::chrono::seconds SocketCloseTimeout{1};
constexpr std::size_t MaxUnsentMessages = 1000;

} // namespace

SocketConnection::SocketConnection(asio::ip::tcp::socket socket, std::chrono::milliseconds pulse)
    : _stream(std::move(socket)), _pulse(_stream.get_executor()), _pulseEvery(pulse)
{}

void SocketConnection::Accept(const beast::http::request<beast::http::string_body>& request, IService& service)
{
    auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::server);
    // The request is in hand already, so the handshake is the answer, and closing waits no longer either.
    timeouts.handshake_timeout = SocketCloseTimeout;
    _stream.set_option(timeouts);
    _stream.read_message_max(Listener::MaxSocketMessageBytes);
    _stream.async_accept(request, [self = shared_from_this(), &service](ErrorCode error) {
        if (error)
            return;
        // OpenSocket may close the peer before it returns; Continue then starts nothing new, and
        // the first beat stops before it reaches the session.
        self->_session = service.OpenSocket(*self);
        self->Continue();
        self->Beat();
    });
}

void SocketConnection::Send(std::string text)
{
    if (_closeWanted)
        return;
    // Checked before the new text is counted, so the queue may pass the byte limit by one message.
    if (_unsent.size() >= MaxUnsentMessages || _unsentBytes > Listener::MaxUnsentSocketBytes)
        return Drop();
    _unsentBytes += text.size();
    _unsent.push_back(std::move(text));
    Continue();
}

void SocketConnection::Close()
{
    _closeWanted = true;
    Continue();
}

void SocketConnection::CloseAtOnce()
{
    // Set first, since Close may act at once through Continue and would otherwise begin the
    // closing handshake.
    _noGoodbye = true;
    Close();
}

bool SocketConnection::HasUnheard() const
{
    ErrorCode ignored;
    return _received.size() > 0 || (!_ended && _stream.next_layer().available(ignored) > 0);
}

void SocketConnection::Continue()
{
    // What the session sends during OnText is only queued; Deliver calls Continue once OnText has
    // returned.
    if (_writing || _delivering || _ended)
        return;
    if (!_unsent.empty())
        return Write();
    if (_closeWanted && _noGoodbye) {
        ErrorCode ignored;
        _stream.next_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        return Drop();
    }
    if (_closeWanted) {
        // Set before the close begins, so that no later call starts a write or read behind it.
        _ended = true;
        return _stream.async_close(websocket::close_code::normal, [self = shared_from_this()](ErrorCode) {});
    }
    if (!_reading)
        Read();
}

void SocketConnection::Beat()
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

void SocketConnection::Read()
{
    _reading = true;
    _stream.async_read(_received, [self = shared_from_this()](ErrorCode error, std::size_t) {
        self->_reading = false;
        if (error)
            return self->Drop();
        self->Deliver();
    });
}

void SocketConnection::Deliver()
{
    const std::string text = beast::buffers_to_string(_received.data());
    // Cleared before OnText, so that HasUnheard does not count the message being heard; the
    // session gets the copy.
    _received.clear();
    _delivering = true;
    if (!_closeWanted)
        _session->OnText(text);
    _delivering = false;
    Continue();
}

void SocketConnection::Write()
{
    _writing = true;
    // The buffer only points at the text, which therefore stays in the queue until it is written;
    // push_back on a deque does not move it.
    _stream.async_write(asio::buffer(_unsent.front()), [self = shared_from_this()](ErrorCode error, std::size_t) {
        self->_writing = false;
        if (error)
            return self->Drop();
        self->_unsentBytes -= self->_unsent.front().size();
        self->_unsent.pop_front();
        self->Continue();
    });
}

void SocketConnection::Drop()
{
    // Operations still pending then fail and may come here again, which changes nothing more.
    _closeWanted = true;
    _ended = true;
    ErrorCode ignored;
    _stream.next_layer().close(ignored);
}

} // namespace Zavrinto::Server
