#include "server/net/Listener.h"

#include "server/net/Connections.h"
#include "server/net/HttpConnection.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <fmt/format.h>
#include <thread>

namespace Zavrinto::Server {

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::chrono::milliseconds AcceptRetryPause{100};
/// Newcomers beyond the connections that the listener keeps wait in the system's queue, which holds this many.
constexpr int ListenBacklog = 4096;
/// For password hashes, which take tens of milliseconds and 19 MiB each.
constexpr std::size_t WorkerThreads = 2;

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
