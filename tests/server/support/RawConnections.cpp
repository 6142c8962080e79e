/*
 * Implements blocking test clients over asynchronous Asio and Beast reads. A connection owns its
 * io_context, which runs only inside the call that waits, so no thread works in the background.
 * Reads of HTTP answers and websocket messages go through Await, which limits the wait, while
 * ClosesWithin runs its own loop of reads against a deadline. AnswerBegins and Stalls look at the
 * socket without taking bytes from it, so a later Receive still finds them. AwaitTaken needs no
 * connection at all: it polls the system's socket table.
 */
#include "tests/server/support/RawConnections.h"

#include <algorithm>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cctype>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <poll.h>
#include <sstream>
#include <thread>

namespace Testing {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::chrono::seconds Patience{30};

// The receive buffer has to be set before connecting, because TCP settles the scale of its window
// during the handshake. Zero leaves the system's own size.
tcp::socket Connect(asio::io_context& context, std::uint16_t port, int receiveBuffer = 0)
{
    tcp::socket socket(context);
    socket.open(tcp::v4());
    if (receiveBuffer > 0)
        socket.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
    socket.connect({asio::ip::address_v4::loopback(), port});
    // Small writes go out at once instead of waiting for earlier ones to be acknowledged.
    socket.set_option(tcp::no_delay(true));
    return socket;
}

/// Runs the read that `start` begins on the socket, to its end. When the server keeps silent, cancels it and lets it
/// end before throwing, so that nothing is left to run later on what the caller lets go of.
ErrorCode Await(asio::io_context& context, tcp::socket& socket, auto start)
{
    // The optional tells a read that has not ended (empty) from one that ended well (an ErrorCode
    // that holds no error). A failed read is returned rather than thrown, so that each caller
    // decides what it means.
    const auto outcome = std::make_shared<std::optional<ErrorCode>>();
    start([outcome](ErrorCode error, std::size_t) { *outcome = error; });
    // A context that ran out of work stays stopped, and a second read on the same connection would
    // never run without this restart.
    context.restart();
    // Returns as soon as the read ends, since no other work is left; Patience is only the upper
    // limit.
    context.run_for(Patience);
    if (!*outcome) {
        ErrorCode ignored;
        socket.cancel(ignored);
        context.restart();
        context.run();
        throw std::runtime_error("The server does not answer.");
    }
    return **outcome;
}

} // namespace

RawAnswer SendHttp(std::uint16_t port, const std::string& method, const std::string& target, const std::string& body,
                   const RawHeaders& headers)
{
    // Content-Length is written even for an empty body, as 0, and the body "{}" gives 2. No other
    // header is added, so a caller who needs Host must pass it.
    std::string head = fmt::format("{} {} HTTP/1.1\r\nContent-Length: {}\r\n", method, target, body.size());
    for (const auto& [name, value] : headers)
        head += fmt::format("{}: {}\r\n", name, value);
    return SendBytes(port, head + "\r\n" + body);
}

namespace {

// The buffer belongs to the caller because a read can take in bytes past the end of this answer.
// RawConnection keeps them for its next Receive; SendBytes drops them with its connection.
RawAnswer ReadAnswer(asio::io_context& context, tcp::socket& socket, beast::flat_buffer& buffer)
{
    beast::http::response<beast::http::string_body> answer;
    if (const ErrorCode error =
            Await(context, socket, [&](auto done) { beast::http::async_read(socket, buffer, answer, done); }))
        throw boost::system::system_error(error);
    RawHeaders headers;
    for (const auto& field : answer) {
        std::string name = field.name_string();
        // The letter is taken as unsigned char because tolower is undefined for negative values.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // When a header comes more than once, the last value stays.
        headers[name] = field.value();
    }
    return {static_cast<int>(answer.result_int()), answer.body(), std::move(headers)};
}

} // namespace

RawAnswer SendBytes(std::uint16_t port, const std::string& bytes)
{
    asio::io_context context;
    tcp::socket socket = Connect(context, port);
    asio::write(socket, asio::buffer(bytes));
    beast::flat_buffer buffer;
    return ReadAnswer(context, socket, buffer);
}

namespace {

/// How many connections the system holds for the listener on the port of 127.0.0.1, which it has yet to take; nothing
/// when nobody listens there. A listening socket's receive queue in the system's table of sockets is that number.
std::optional<unsigned long> Untaken(std::uint16_t port)
{
    std::ifstream table("/proc/net/tcp");
    // The table writes the address as a little-endian hexadecimal number and the port in
    // hexadecimal: port 8080 gives "0100007F:1F90". A listener on all addresses has another entry
    // and is not found.
    const std::string local = fmt::format("0100007F:{:04X}", port);
    std::string line;
    // The first line holds the column titles.
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, address, remote, state, queues;
        fields >> slot >> address >> remote >> state >> queues;
        // Connections already taken share the listener's local address and port, so the state is
        // what tells them apart.
        constexpr char Listening[] = "0A";
        // The column reads sent:received in hexadecimal, so "00000000:00000002" gives 2.
        if (address == local && state == Listening)
            return std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16);
    }
    return std::nullopt;
}

} // namespace

// Looks at the queue before the deadline, so even a patience of zero gets one look.
bool AwaitTaken(std::uint16_t port, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        const auto untaken = Untaken(port);
        if (!untaken)
            throw std::runtime_error(fmt::format("Nobody listens on port {}.", port));
        if (*untaken == 0)
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Context comes first because Socket is built on it and must be destroyed before it.
struct RawConnection::Connection {
    Connection(std::uint16_t port, int receiveBuffer) : Socket(Connect(Context, port, receiveBuffer)) {}

    asio::io_context Context;
    tcp::socket Socket;
    beast::flat_buffer Received;
};

RawConnection::RawConnection(std::uint16_t port, int receiveBuffer)
    : _connection(std::make_unique<Connection>(port, receiveBuffer))
{}

// Defined here, where Connection is complete, as the unique_ptr needs to delete it.
RawConnection::~RawConnection() = default;

// A failed write is not reported here; the Receive or ClosesWithin that follows shows the closed
// connection.
void RawConnection::Send(const std::string& bytes)
{
    ErrorCode ignored;
    asio::write(_connection->Socket, asio::buffer(bytes), ignored);
}

RawAnswer RawConnection::Receive()
{
    return ReadAnswer(_connection->Context, _connection->Socket, _connection->Received);
}

bool RawConnection::ClosesWithin(std::chrono::milliseconds patience)
{
    Connection& connection = *_connection;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The pending read writes into this array and calls back into these locals, so the function
    // must not return before the last read has ended.
    std::array<char, 4096> dropped{};
    bool closed = false;
    // Only while this holds does a read that ends start the next one, so that the deadline holds however much is
    // still coming.
    bool looking = true;
    // A std::function, so that the handler can start the next read by name.
    const std::function<void()> readOn = [&] {
        connection.Socket.async_read_some(asio::buffer(dropped), [&](ErrorCode error, std::size_t) {
            // This is the cancel below, not the server closing. Any other error, such as an end of
            // stream or a reset, counts as closed.
            if (error == asio::error::operation_aborted)
                return;
            if (error)
                closed = true;
            else if (looking && std::chrono::steady_clock::now() < deadline)
                readOn();
        });
    };
    readOn();
    connection.Context.restart();
    // Returns early once the connection has closed, as no further read is then started.
    connection.Context.run_until(deadline);
    looking = false;
    // The read under way, if any, ends now: cancelled, or with what had come by then. An end that had come counts.
    ErrorCode ignored;
    connection.Socket.cancel(ignored);
    connection.Context.restart();
    connection.Context.run();
    return closed;
}

// poll also reports a hang-up or an error as ready, which is why a close counts. It sees only the
// socket, not bytes that an earlier Receive left in Received.
bool RawConnection::AnswerBegins(std::chrono::milliseconds patience)
{
    const int descriptor = _connection->Socket.native_handle();
    pollfd wanted{.fd = descriptor, .events = POLLIN, .revents = 0};
    return ::poll(&wanted, 1, static_cast<int>(patience.count())) > 0;
}

// Watches the number of unread bytes in the system's buffer, and restarts the count of `still`
// whenever it changes. With `still` at 200 ms and the last growth seen at 50 ms, it returns true
// at about 250 ms. The wait for the first byte is spent from the same `patience`.
bool RawConnection::Stalls(std::chrono::milliseconds still, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    if (!AnswerBegins(patience))
        return false;
    ErrorCode ignored;
    std::size_t held = _connection->Socket.available(ignored);
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::size_t now = _connection->Socket.available(ignored);
        if (now != held) {
            held = now;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since >= still) {
            return true;
        }
    }
    return false;
}

// Context again precedes what is built on it. The websocket handshake runs in the constructor, so
// an object that exists is already open; a refused handshake throws.
struct RawSocket::Connection {
    Connection(std::uint16_t port, int receiveBuffer) : Stream(Connect(Context, port, receiveBuffer))
    {
        Stream.handshake("127.0.0.1", "/socket");
    }

    asio::io_context Context;
    // The false turns message compression off, so a long text also takes its full size on the
    // wire.
    beast::websocket::stream<tcp::socket, false> Stream;
    beast::flat_buffer Received;
};

RawSocket::RawSocket(std::uint16_t port, int receiveBuffer)
    : _connection(std::make_unique<Connection>(port, receiveBuffer))
{}

RawSocket::~RawSocket() = default;

void RawSocket::Send(const std::string& text)
{
    // A server that closes while a long text is still going out cuts the write short; Receive then tells.
    ErrorCode ignored;
    _connection->Stream.write(asio::buffer(text), ignored);
}

std::optional<std::string> RawSocket::Receive()
{
    Connection& connection = *_connection;
    // async_read appends to the buffer, so the previous message has to go first.
    connection.Received.clear();
    // Await cancels on the TCP socket beneath the stream. An ended read of any kind gives nothing,
    // while silence throws.
    if (Await(connection.Context, connection.Stream.next_layer(),
              [&](auto done) { connection.Stream.async_read(connection.Received, done); }))
        return std::nullopt;
    return beast::buffers_to_string(connection.Received.data());
}

} // namespace Testing
