#pragma once

#include "server/RateBucket.h"
#include "server/accounts/AccountLimits.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zavrinto::Server {

/// Keeps registrations, logins and password hashes within the server's AccountLimits. It lives on the server's thread.
/// Each Admit… counts what it lets through, and answers with a text for the client when it refuses.
class AccountGuard {
public:
    using Clock = std::chrono::steady_clock;
    using Verdict = std::optional<std::string>;

    explicit AccountGuard(AccountLimits limits) : _limits(limits) {}

    Verdict AdmitRegistration(const std::string& client);
    Verdict AdmitLogin(const std::string& client);
    /// A try of the password of `name`, which need not exist. It counts as failed until NoteGoodPassword.
    Verdict AdmitPasswordTry(std::string_view name);
    void NoteGoodPassword(std::string_view name);

    /// A hash may go to a worker while fewer than WaitingHashes wait; each that goes is ended by EndHash.
    Verdict StartHash();
    void EndHash() { --_hashesWaiting; }

private:
    using Bucket = RateBucket<Clock::time_point>;
    struct Tries {
        int Count = 0;
        Clock::time_point Last;
        Clock::time_point ClosedUntil;
    };

    static bool Take(Bucket& bucket, const RateLimit& limit, Clock::time_point now);
    static bool Take(std::unordered_map<std::string, Bucket>& buckets, const std::string& client,
                     const RateLimit& limit, Clock::time_point now);
    void ForgetOldTries(Clock::time_point now);

    const AccountLimits _limits;
    Bucket _registrations{_limits.RegistrationsInAll.Burst, {}};
    Bucket _logins{_limits.LoginsInAll.Burst, {}};
    std::unordered_map<std::string, Bucket> _registrationsByClient;
    std::unordered_map<std::string, Bucket> _loginsByClient;
    std::unordered_map<std::string, Tries> _triesByName;
    int _hashesWaiting = 0;
};

} // namespace Zavrinto::Server
