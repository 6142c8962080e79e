/*
 * Relays loopback connections and spoils some of them on purpose. Relay accepts clients on one
 * thread and gives each a Line, which connects to the target and then runs two loops, Forward()
 * for requests and GiveBack() for answers. Both loops run on that same thread, so a Line needs no
 * lock. The fault rate, the counts and the random engine are shared with the test's thread under a
 * mutex, and CutAll() posts its work to the relay's thread. A Line lives for as long as one of its
 * pending handlers holds it.
 */
#include "tests/play/support/FaultyProxy.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace Testing {
namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr char ServiceUnavailable[] =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr char BadGateway[] = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

/// One client's connection, and the one to the server that it leads to. Each piece of a request that arrives draws a
/// fault, which may end the connection at once or when the answer comes.
class Line : public std::enable_shared_from_this<Line> {
public:
    using Draw = std::function<std::pair<LineFault, std::chrono::milliseconds>()>;

    // The server socket and the timer use the client's executor, which keeps all handlers of a
    // line on the relay's thread.
    Line(Tcp::socket client, Draw draw)
        : _client(std::move(client)),
          _server(_client.get_executor()),
          _timer(_client.get_executor()),
          _draw(std::move(draw))
    {}

    void Open(std::uint16_t target)
    {
        // Reading starts once the server is connected, and what the client sends earlier waits in
        // its socket. If the server refuses, the client sees a reset.
        _server.async_connect({asio::ip::address_v4::loopback(), target}, [self = shared_from_this()](ErrorCode error) {
            if (error)
                return self->Cut();
            self->Forward();
            self->GiveBack();
        });
    }

    /// Closes both ends with a reset.
    void Cut()
    {
        ErrorCode ignored;
        // Lingering with a timeout of zero makes the close of this socket send a reset in place of
        // an orderly end.
        _client.set_option(asio::socket_base::linger(true, 0), ignored);
        Close();
    }

private:
    using Buffer = std::array<char, 16 * 1024>;

    /// From the client to the server.
    void Forward()
    {
        // The next read begins after the write has finished, so the buffer is never overwritten
        // while in use. Faults are drawn per read: a request of 20 KiB needs at least two reads
        // and so draws at least twice.
        _client.async_read_some(
            asio::buffer(_upstream), [self = shared_from_this()](ErrorCode error, std::size_t size) {
                if (error)
                    return self->Close();
                const auto [fault, delay] = self->_draw();
                switch (fault) {
                case LineFault::Reset: return self->Cut();
                case LineFault::ErrorBefore: return self->Answer(ServiceUnavailable);
                case LineFault::DropAnswer:
                // The request still goes through. The fault is kept for GiveBack(), and a later
                // piece that draws None or Delay does not clear it.
                case LineFault::ErrorAfter: self->_answerFault = fault; break;
                case LineFault::None:
                case LineFault::Delay: break;
                }
                // Pieces without a delay take the same path with a wait of zero. Close() cancels
                // the timer, and a cancelled wait ends without writing.
                self->_timer.expires_after(fault == LineFault::Delay ? delay : std::chrono::milliseconds(0));
                self->_timer.async_wait([self, size](ErrorCode waited) {
                    if (waited)
                        return self->Close();
                    asio::async_write(self->_server, asio::buffer(self->_upstream.data(), size),
                                      [self](ErrorCode written, std::size_t) {
                                          if (written)
                                              return self->Close();
                                          self->Forward();
                                      });
                });
            });
    }

    /// From the server to the client.
    void GiveBack()
    {
        // This read is already pending when the first request is passed on. The stored fault is
        // looked at when bytes arrive, which proves that the server has answered.
        _server.async_read_some(asio::buffer(_downstream),
                                [self = shared_from_this()](ErrorCode error, std::size_t size) {
                                    if (error)
                                        return self->Close();
                                    if (self->_answerFault == LineFault::DropAnswer)
                                        return self->Cut();
                                    if (self->_answerFault == LineFault::ErrorAfter)
                                        return self->Answer(BadGateway);
                                    asio::async_write(self->_client, asio::buffer(self->_downstream.data(), size),
                                                      [self](ErrorCode written, std::size_t) {
                                                          if (written)
                                                              return self->Close();
                                                          self->GiveBack();
                                                      });
                                });
    }

    /// In place of the server, and the last word on this connection.
    void Answer(const char* text)
    {
        ErrorCode ignored;
        _server.close(ignored);
        // The text is not copied, so it must outlive the write. Both callers pass constants of
        // static duration, and the view leaves out the terminating zero.
        asio::async_write(_client, asio::buffer(std::string_view(text)),
                          [self = shared_from_this()](ErrorCode, std::size_t) { self->Close(); });
    }

    void Close()
    {
        // May run more than once, as both loops end here, so errors from sockets already closed
        // are ignored. Closing also ends pending operations, whose handlers then let go of the
        // line.
        ErrorCode ignored;
        _timer.cancel();
        _client.close(ignored);
        _server.close(ignored);
    }

    Tcp::socket _client;
    Tcp::socket _server;
    asio::steady_timer _timer;
    const Draw _draw;
    LineFault _answerFault = LineFault::None;
    Buffer _upstream{};
    Buffer _downstream{};
};

} // namespace

struct FaultyProxy::Relay {
    explicit Relay(unsigned seed) : Random(seed) {}

    std::pair<LineFault, std::chrono::milliseconds> Draw()
    {
        const std::scoped_lock lock(Mutex);
        LineFault fault = LineFault::None;
        // With Percent at 10, the draws 0 to 9 out of 0 to 99 bring a fault; at 0 none does. The
        // second draw is cast to the enum, so None must stay 0 and the five faults 1 to 5.
        if (std::uniform_int_distribution(0, 99)(Random) < Percent)
            fault = static_cast<LineFault>(std::uniform_int_distribution(1, 5)(Random));
        ++Counts[fault];
        // A time is drawn on each call, though just Delay uses it.
        return {fault, std::chrono::milliseconds(std::uniform_int_distribution(50, 1500)(Random))};
    }

    void Accept()
    {
        Acceptor.async_accept([this](ErrorCode error, Tcp::socket client) {
            if (error)
                return;
            auto line = std::make_shared<Line>(std::move(client), [this] { return Draw(); });
            // The list holds weak pointers and keeps no connection alive. Those that have ended
            // are swept out whenever a new one comes in.
            std::erase_if(Lines, [](const std::weak_ptr<Line>& open) { return open.expired(); });
            Lines.push_back(line);
            line->Open(Target);
            Accept();
        });
    }

    // Declared before the acceptor, which is constructed from it.
    asio::io_context Io;
    // Port 0 lets the system pick a free port, which Port() reads back.
    Tcp::acceptor Acceptor{Io, Tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
    // Written by the test's thread and read by the relay's for each new connection; open ones keep
    // their server.
    std::atomic<std::uint16_t> Target = 0;
    /// Only touched on the relay's thread.
    std::vector<std::weak_ptr<Line>> Lines;

    mutable std::mutex Mutex;
    std::mt19937 Random;
    int Percent = 0;
    std::map<LineFault, int> Counts;

    std::thread Thread;
};

FaultyProxy::FaultyProxy(unsigned seed) : _relay(std::make_unique<Relay>(seed))
{
    // The accept must be pending before the thread starts, since run() returns at once when there
    // is no work.
    _relay->Accept();
    _relay->Thread = std::thread([relay = _relay.get()] { relay->Io.run(); });
}

FaultyProxy::~FaultyProxy()
{
    // The pending accept would keep run() going for ever, so it is stopped before the join.
    _relay->Io.stop();
    _relay->Thread.join();
}

std::uint16_t FaultyProxy::Port() const
{
    return _relay->Acceptor.local_endpoint().port();
}

void FaultyProxy::SetTarget(std::uint16_t port)
{
    _relay->Target = port;
}

void FaultyProxy::SetFaultRate(int percent)
{
    const std::scoped_lock lock(_relay->Mutex);
    _relay->Percent = percent;
}

void FaultyProxy::CutAll()
{
    asio::post(_relay->Io, [relay = _relay.get()] {
        for (const auto& open : relay->Lines) {
            if (const auto line = open.lock())
                line->Cut();
        }
    });
}

std::map<LineFault, int> FaultyProxy::Counts() const
{
    const std::scoped_lock lock(_relay->Mutex);
    return _relay->Counts;
}

} // namespace Testing
