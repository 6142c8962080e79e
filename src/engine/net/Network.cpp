/*
 * Puts the HTTP and websocket transports behind one object and drives both from the runtime's
 * Messages phase. Both read the same _settings, so a new host mapping or certificate list counts
 * for what is started afterwards. In lockstep mode Poll first lets Settle block until traffic has
 * calmed down or the limit has passed, and then delivers what arrived.
 */
#include "engine/net/Network.h"

#include "engine/core/Strings.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/Url.h"
#include "engine/net/WebSocketTransport.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace Engine {

// The transports keep references to _settings, which is declared before them and so outlives them.
Network::Network()
    : _http(std::make_unique<HttpTransport>(_settings)), _sockets(std::make_unique<WebSocketTransport>(_settings))
{
    Runtime::Current().On(FramePhase::Messages).Add(this, &Network::Poll);
}

Network::~Network() = default;

Network& Network::Instance()
{
    return Global<Network>();
}

std::shared_ptr<HttpTransfer> Network::Send(HttpRequest request)
{
    return _http->Send(std::move(request));
}

std::shared_ptr<WebSocket> Network::CreateWebSocket(std::string url)
{
    return _sockets->Create(std::move(url));
}

void Network::MapHostToLoopback(std::string_view host, std::uint16_t port)
{
    // Url::Parse lowers the host too, so an exact look-up is enough.
    _settings.LoopbackPorts[Strings::ToLower(host)] = port;
}

std::string Network::AddressOutside(const std::string& url) const
{
    const auto parsed = Url::Parse(url);
    if (!parsed)
        return url;
    const auto mapped = _settings.LoopbackPorts.find(parsed->Host);
    if (mapped == _settings.LoopbackPorts.end())
        return url;
    return fmt::format("{}://127.0.0.1:{}{}", parsed->Scheme, mapped->second, parsed->Target);
}

void Network::TrustOnly(std::string certificates)
{
    _settings.TrustedCertificates = std::move(certificates);
}

bool Network::WaitUntilIdle(std::chrono::milliseconds limit)
{
    return Settle(limit, true);
}

bool Network::Settle(std::chrono::milliseconds limit, bool probeQuietSockets)
{
    // A request can make the server push something, so the sockets come second, and are probed even if quiet. Both
    // share the one deadline, as the caller may be on its way to the background.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Asked before the wait, which may mark requests as overdue so that they no longer count.
    const bool hadRequests = _http->HasRequests();
    const bool answered = _http->WaitUntilAnswered(deadline);
    if (probeQuietSockets || hadRequests)
        _sockets->ExpectTraffic();
    const bool caughtUp = _sockets->WaitUntilCaughtUp(deadline);
    // Both waits have run even if the first timed out, so late sockets are marked as overdue too.
    return answered && caughtUp;
}

void Network::Poll()
{
    if (_lockstepLimit.count() > 0)
        Settle(_lockstepLimit, false);
    _http->Poll();
    _sockets->Poll();
}

} // namespace Engine
