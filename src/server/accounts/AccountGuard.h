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
    /// Any login from `client` but a password login by an install that the name knows.
    Verdict AdmitLogin(const std::string& client);
    /// A password login by an install that the name knows (`install` being the digest of its key), which is counted
    /// for that install alone, so that nobody else's logins use up what it may make.
    Verdict AdmitInstallLogin(const std::string& install);
    /// A check of a password against the hash of a name that exists, for an install that the name does not know.
    Verdict AdmitStrangersCheck();
    Verdict AdmitPasswordChange(int accountId);

    /// One admitted check of a name's password, held by whatever answers it, on the server's thread. The first
    /// verdict counts; let go of without one (no worker could take it, or its answer was dropped), it counts for
    /// nothing, and the name is free for another check at once. The guard outlives it.
    class PasswordCheck {
    public:
        PasswordCheck(AccountGuard& guard, std::string run) : _guard(guard), _run(std::move(run)) {}
        ~PasswordCheck();
        PasswordCheck(const PasswordCheck&) = delete;
        PasswordCheck& operator=(const PasswordCheck&) = delete;

        /// Found wrong against the stored hash.
        void Wrong();
        void Good();

    private:
        AccountGuard& _guard;
        /// The run of wrong passwords that the verdict counts toward.
        const std::string _run;
        bool _settled = false;
    };

    /// A check of the password of `name`, which exists, or the text that refuses it. Only a password found wrong
    /// against the stored hash counts toward closing the name; past the free failures, one check of the name runs at a
    /// time. `install`, the digest of the key of an install that the name knows, keeps a run of its own: the
    /// name's own game is not kept out by strangers' guesses, and has no more tries than they have.
    std::variant<std::shared_ptr<PasswordCheck>, std::string> AdmitPasswordTry(std::string_view name,
                                                                               std::string_view install = {});
    /// A password for a name that does not exist, which is wrong without a hash: it counts at once, and is refused as
    /// a closed name would be. Nothing when it is merely wrong.
    Verdict TryUnknownName(std::string_view name);

    /// A hash may go to a worker while fewer than WaitingHashes wait, or also KnownInstallHashes more for an install
    /// that the name knows; each that goes is ended by EndHash.
    Verdict StartHash(bool knownInstall = false);
    void EndHash() { --_hashesWaiting; }

private:
    using Bucket = RateBucket<Engine::DateTime>;
    struct Tries {
        int Failures = 0;
        int Checking = 0;
        Engine::DateTime Last;
        Engine::DateTime ClosedUntil;
        /// Runs of names that do not exist are the first to be forgotten.
        bool NameExists = true;
    };

    static bool Take(Bucket& bucket, const RateLimit& limit, Engine::DateTime now);
    template <class Key>
    static bool Take(std::unordered_map<Key, Bucket>& buckets, const Key& key, const RateLimit& limit,
                     Engine::DateTime now);
    /// The run of `name`, or its install's, which is admitted to a check; or the text that refuses it.
    std::variant<Tries*, std::string> AdmitTry(const std::string& run, Engine::DateTime now);
    Tries* Find(const std::string& run);
    void NoteWrongPassword(const std::string& run);
    void NoteGoodPassword(const std::string& run);
    void NoteUncheckedPassword(const std::string& run);
    void ForgetOldTries(Engine::DateTime now);

    const AccountLimits _limits;
    const Clock _clock;
    Bucket _registrations;
    Bucket _logins;
    Bucket _passwordChanges;
    std::unordered_map<std::string, Bucket> _registrationsByClient;
    std::unordered_map<std::string, Bucket> _loginsByClient;
    std::unordered_map<std::string, Bucket> _loginsByInstall;
    std::unordered_map<int, Bucket> _passwordChangesByAccount;
    /// By the folded name, and for an install that the name knows, the digest of its key after it.
    std::unordered_map<std::string, Tries> _triesByName;
    std::size_t _forgetAbove;
    int _hashesWaiting = 0;
};

} // namespace Zavrinto::Server
