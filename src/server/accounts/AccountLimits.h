#pragma once

#include <chrono>
#include <cstdint>

namespace Zavrinto::Server {

/// How many of something may start: a bucket of `Burst`, refilled by one every `Every`.
struct RateLimit {
    int Burst = 0;
    std::chrono::milliseconds Every{0};
};

/// How fast passwords may be tried, chosen and accounts made, far beyond what players do, counted on the server's own
/// clock. A client is an address: on loopback that is mostly 127.0.0.1, so there the limit in all is what holds.
struct AccountLimits {
    RateLimit RegistrationsPerClient{.Burst = 30, .Every = std::chrono::seconds(2)};
    RateLimit RegistrationsInAll{.Burst = 60, .Every = std::chrono::seconds(1)};
    RateLimit LoginsPerClient{.Burst = 60, .Every = std::chrono::milliseconds(500)};
    RateLimit LoginsInAll{.Burst = 120, .Every = std::chrono::milliseconds(250)};
    /// New passwords, each of which is a hash: a player chooses one now and then.
    RateLimit PasswordChangesPerAccount{.Burst = 5, .Every = std::chrono::seconds(10)};
    RateLimit PasswordChangesInAll{.Burst = 20, .Every = std::chrono::seconds(1)};
    /// Password hashes waiting for a worker thread, beyond which calls that need one are refused at once.
    int WaitingHashes = 32;
    /// Wrong passwords of one name in a row that cost nothing; each one after them closes the name for twice as long
    /// as the one before, from FirstBackOff up to LongestBackOff. A good password ends the run.
    int FreeFailures = 5;
    std::chrono::seconds FirstBackOff{1};
    std::chrono::seconds LongestBackOff{300};
    /// How many made-up names a guest's name is drawn from.
    std::uint32_t GuestNames = 1'000'000;
};

} // namespace Zavrinto::Server
