#pragma once

#include "engine/time/DateTime.h"
#include "server/RateBucket.h"
#include "server/accounts/AccountLimits.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zavrinto::Server {

/// Keeps registrations, logins, new passwords and password hashes within the server's AccountLimits, on the server's
/// own clock (a driven one in tests). It lives on the server's thread. Each Admit… counts what it lets through, and
/// answers with a text for the client when it refuses.
class AccountGuard {
public:
    using Clock = std::function<Engine::DateTime()>;
    using Verdict = std::optional<std::string>;

    AccountGuard(AccountLimits limits, Clock clock);

    Verdict AdmitRegistration(const std::string& client);
    Verdict AdmitLogin(const std::string& client);
    Verdict AdmitPasswordChange(int accountId);

    /// A check of the password of `name`, which need not exist. Each one admitted ends in exactly one of the three
    /// Note… calls. Only a password found wrong against the stored hash counts toward closing the name; past the free
    /// failures, one check of the name runs at a time.
    Verdict AdmitPasswordTry(std::string_view name);
    void NoteWrongPassword(std::string_view name);
    void NoteGoodPassword(std::string_view name);
    /// The check never came to an end, as when no worker could take it: it counts for nothing.
    void NoteUncheckedPassword(std::string_view name);

    /// A hash may go to a worker while fewer than WaitingHashes wait; each that goes is ended by EndHash.
    Verdict StartHash();
    void EndHash() { --_hashesWaiting; }

private:
    using Bucket = RateBucket<Engine::DateTime>;
    struct Tries {
        int Failures = 0;
        int Checking = 0;
        Engine::DateTime Last;
        Engine::DateTime ClosedUntil;
    };

    static bool Take(Bucket& bucket, const RateLimit& limit, Engine::DateTime now);
    template <class Key>
    static bool Take(std::unordered_map<Key, Bucket>& buckets, const Key& key, const RateLimit& limit,
                     Engine::DateTime now);
    Tries* Find(std::string_view name);
    void ForgetOldTries(Engine::DateTime now);

    const AccountLimits _limits;
    const Clock _clock;
    Bucket _registrations;
    Bucket _logins;
    Bucket _passwordChanges;
    std::unordered_map<std::string, Bucket> _registrationsByClient;
    std::unordered_map<std::string, Bucket> _loginsByClient;
    std::unordered_map<int, Bucket> _passwordChangesByAccount;
    std::unordered_map<std::string, Tries> _triesByName;
    int _hashesWaiting = 0;
};

} // namespace Zavrinto::Server
