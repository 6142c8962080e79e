#pragma once

#include "engine/time/DateTime.h"
#include "server/accounts/AccountLimits.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Zavrinto::Server {

struct SampleGame;

/// How a LocalServer runs. The two functions are called on the server's thread.
struct LocalServerOptions {
    /// Made when missing. The server keeps its files, all named "server.*", directly in it.
    std::filesystem::path DataFolder;
    /// 0 takes any free port.
    std::uint16_t Port = 0;
    /// Accepts cheats.
    bool Dev = false;
    std::function<Engine::DateTime()> Clock = &Engine::DateTime::SystemUtcNow;
    AccountLimits Accounts;
    /// Hears of the server's own failures, not of refused requests. Without it they go to standard error.
    std::function<void(const std::string& message)> OnError;
};

/// The account, game and socket servers, on 127.0.0.1 and on a thread of their own. It needs no engine Runtime.
/// It listens from construction to destruction, and answers only requests addressed to 127.0.0.1, localhost or Host.
class LocalServer {
public:
    /// The host of the client's default master URL. Map it to Port() with Engine::Network::MapHostToLoopback.
    static constexpr char Host[] = "brimvale.localhost";
    /// Where kestro-server listens unless told otherwise, and so where the developers' server list finds "Local".
    static constexpr std::uint16_t DefaultPort = 8080;

    /// Throws std::runtime_error, with a message for the player, when the folder is in use, its database is damaged,
    /// the port is taken or the game's data is unusable.
    LocalServer(LocalServerOptions options, const SampleGame& game);
    ~LocalServer();

    std::uint16_t Port() const;
    /// Such as "http://127.0.0.1:8080".
    std::string Url() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Zavrinto::Server
