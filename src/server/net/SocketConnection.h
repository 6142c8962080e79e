#pragma once

#include "server/net/Listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

namespace Zavrinto::Server {

/// One websocket, taken over from the HTTP connection whose request asked for it. Its pending operations keep it alive.
/// Only the listener's own files include this.
class SocketConnection final : public ISocketPeer, public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(boost::asio::ip::tcp::socket socket, std::chrono::milliseconds pulse);

    /// Answers the upgrade `request`, and opens the session once the client has it.
    void Accept(const boost::beast::http::request<boost::beast::http::string_body>& request, IService& service);

    void Send(std::string text) override;
    void Close() override;
    void CloseAtOnce() override;
    bool HasUnheard() const override;

private:
    /// Reads only with nothing left to send, so that a client cannot pile up answers, nor a pong overtake them.
    void Continue();
    /// The pulse does not keep the connection alive.
    void Beat();
    void Read();
    void Deliver();
    void Write();
    void Drop();

    boost::beast::websocket::stream<boost::asio::ip::tcp::socket, false> _stream;
    boost::asio::steady_timer _pulse;
    std::chrono::milliseconds _pulseEvery;
    boost::beast::flat_buffer _received;
    std::deque<std::string> _unsent;
    std::size_t _unsentBytes = 0;
    bool _reading = false;
    bool _writing = false;
    bool _delivering = false;
    bool _closeWanted = false;
    /// Once what was sent has gone out, the connection goes without a close handshake.
    bool _noGoodbye = false;
    bool _ended = false;
    std::unique_ptr<ISocketSession> _session;
};

} // namespace Zavrinto::Server
