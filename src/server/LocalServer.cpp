/*
 * Ties the Backend to the Listener that feeds it, and hides both from users of the header behind
 * Parts.
 */
#include "server/LocalServer.h"

#include "server/Backend.h"

namespace Zavrinto::Server {

struct LocalServer::Parts {
    Parts(LocalServerOptions options, const SampleGame& game)
        : Service(std::move(options), game),
          Front(Service.Options.Port, Service, {"127.0.0.1", "localhost", Host}, Service.Options.SocketPulse)
    {}

    Backend Service;
    /// Last, so that its thread has ended before anything else goes.
    Listener Front;
};

LocalServer::LocalServer(LocalServerOptions options, const SampleGame& game)
    : _parts(std::make_unique<Parts>(std::move(options), game))
{}

// Defined here because unique_ptr needs the complete Parts to delete it.
LocalServer::~LocalServer() = default;

void LocalServer::Kill()
{
    // Must come before the reset, whose teardown would otherwise let the sockets say farewell.
    _parts->Service.Sockets.ForgoFarewells();
    _parts.reset();
}

std::uint16_t LocalServer::Port() const
{
    return _parts->Front.Port();
}

std::string LocalServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(Port());
}

} // namespace Zavrinto::Server
