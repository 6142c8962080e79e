#pragma once

#include "engine/time/DateTime.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Zavrinto::Server {

struct SampleGame;

/// How many of something may start: a bucket of `Burst`, refilled by one every `Every`.
struct RateLimit {
    int Burst = 0;
    std::chrono::milliseconds Every{0};
};

/// How fast passwords may be tried and accounts made, far beyond what players do. A client is an address: on loopback
/// that is mostly 127.0.0.1, so there the limit in all is what holds.
struct AccountLimits {
    RateLimit RegistrationsPerClient{.Burst = 30, .Every = std::chrono::seconds(2)};
    RateLimit RegistrationsInAll{.Burst = 60, .Every = std::chrono::seconds(1)};
    RateLimit LoginsPerClient{.Burst = 60, .Every = std::chrono::milliseconds(500)};
    RateLimit LoginsInAll{.Burst = 120, .Every = std::chrono::milliseconds(250)};
    /// Password hashes waiting for a worker thread, beyond which calls that need one are refused at once.
    int WaitingHashes = 32;
    /// Failed password logins of one name in a row that cost nothing; each one after them closes the name for twice
    /// as long as the one before, from FirstBackOff up to LongestBackOff. A good password ends the run.
    int FreeFailures = 5;
    std::chrono::seconds FirstBackOff{1};
    std::chrono::seconds LongestBackOff{300};
};

/// How a LocalServer runs. The two functions are called on the server's thread.
struct LocalServerOptions {
    /// Made when missing. The server keeps its files, all named "server.*", directly in it.
    std::filesystem::path DataFolder;
    /// 0 takes any free port.
    std::uint16_t Port = 0;
    /// Accepts cheats.
    bool Dev = false;
    std::function<Engine::DateTime()> Clock = &Engine::DateTime::SystemUtcNow;
    AccountLimits Limits;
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
