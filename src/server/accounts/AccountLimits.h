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
    /// Logins of any kind from one client, or by password from one install that has logged in to the name before.
    RateLimit LoginsPerClient{.Burst = 60, .Every = std::chrono::milliseconds(500)};
    /// Password checks of names that exist, from installs that the name does not know. Nothing else costs a hash.
    RateLimit LoginsInAll{.Burst = 120, .Every = std::chrono::milliseconds(250)};
    /// New passwords, each of which is a hash: a player chooses one now and then.
    RateLimit PasswordChangesPerAccount{.Burst = 5, .Every = std::chrono::seconds(10)};
    RateLimit PasswordChangesInAll{.Burst = 20, .Every = std::chrono::seconds(1)};
    /// Password hashes waiting for a worker thread, beyond which calls that need one are refused at once.
    int WaitingHashes = 32;
    /// Further waiting hashes that only the logins of an install that the name knows may take.
    int KnownInstallHashes = 8;
    /// Wrong passwords of one name in a row that cost nothing; each one after them closes the name for twice as long
    /// as the one before, from FirstBackOff up to LongestBackOff. A good password ends the run. An install that has
    /// logged in to the name before keeps a run of its own, which nobody else's wrong passwords lengthen.
    int FreeFailures = 5;
    std::chrono::seconds FirstBackOff{1};
    std::chrono::seconds LongestBackOff{300};
    /// How many made-up names a guest's name is drawn from.
    std::uint32_t GuestNames = 1'000'000;
};

} // namespace Zavrinto::Server
