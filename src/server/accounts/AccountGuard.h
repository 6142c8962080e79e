#pragma once

#include "engine/time/DateTime.h"
#include "server/RateBucket.h"
#include "server/accounts/AccountLimits.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace Zavrinto::Server {

/// Keeps registrations, logins, new passwords and password hashes within the server's AccountLimits, on a clock that
/// never goes back (a driven one in tests). It lives on the server's thread. Each Admit… counts what it lets through,
/// and answers with a text for the client when it refuses.
class AccountGuard {
public:
    using Clock = std::function<Engine::DateTime()>;
    using Verdict = std::optional<std::string>;

    AccountGuard(AccountLimits limits, Clock clock);

    Verdict AdmitRegistration(const std::string& client);
    Verdict AdmitLogin(const std::string& client);
    Verdict AdmitPasswordChange(int accountId);

    /// One admitted check of a name's password, held by whatever answers it, on the server's thread. The first
    /// verdict counts; let go of without one (no worker could take it, or its answer was dropped), it counts for
    /// nothing, and the name is free for another check at once. The guard outlives it.
    class PasswordCheck {
    public:
        PasswordCheck(AccountGuard& guard, std::string name) : _guard(guard), _name(std::move(name)) {}
        ~PasswordCheck();
        PasswordCheck(const PasswordCheck&) = delete;
        PasswordCheck& operator=(const PasswordCheck&) = delete;

        /// Found wrong against the stored hash.
        void Wrong();
        void Good();

    private:
        AccountGuard& _guard;
        const std::string _name;
        bool _settled = false;
    };

    /// A check of the password of `name`, which need not exist, or the text that refuses it. Only a password found
    /// wrong against the stored hash counts toward closing the name; past the free failures, one check of the name
    /// runs at a time.
    std::variant<std::shared_ptr<PasswordCheck>, std::string> AdmitPasswordTry(std::string_view name);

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
    void NoteWrongPassword(std::string_view name);
    void NoteGoodPassword(std::string_view name);
    void NoteUncheckedPassword(std::string_view name);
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
