/*
 * Decides whether an account request may go ahead, by three means. Buckets limit how often
 * clients, installs, accounts and everyone together may act. Runs of wrong passwords, kept by
 * folded name, close a name for a time that doubles with each further failure. A counter limits
 * the hashes that wait. An admitted password check raises its run's Checking, and its
 * PasswordCheck lowers it again through exactly one of the three Note methods.
 */
#include "server/accounts/AccountGuard.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace Zavrinto::Server {

namespace {

/// Beyond this many clients, accounts or names, those with nothing left to remember are forgotten.
constexpr std::size_t EntriesKept = 1024;
/// Beyond this many runs of wrong passwords, those of names that do not exist are forgotten, even within their
/// back-off: a refusal of one costs no hash, so they come far faster than any others.
constexpr std::size_t MostRunsKept = 16 * 1024;

/// As the database compares names.
std::string Folded(std::string_view name)
{
    std::string folded(name);
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(folded, folded.begin(), [](unsigned char character) { return std::tolower(character); });
    return folded;
}

/// An install's run has the digest of its secret after the name, which nobody but the install can give.
std::string RunOf(std::string_view name, std::string_view install)
{
    std::string run = Folded(name);
    if (!install.empty())
        run.append(1, '\0').append(install);
    return run;
}

Engine::TimeSpan SpanOf(std::chrono::milliseconds span)
{
    return Engine::TimeSpan::FromTicks(span.count() * Engine::TimeSpan::TicksPerMillisecond);
}

} // namespace

// The clock is declared before the buckets, which read it here to start full.
AccountGuard::AccountGuard(AccountLimits limits, Clock clock)
    : _limits(limits),
      _clock(std::move(clock)),
      _registrations(_limits.RegistrationsInAll.Burst, _clock()),
      _logins(_limits.LoginsInAll.Burst, _clock()),
      _passwordChanges(_limits.PasswordChangesInAll.Burst, _clock()),
      _forgetAbove(EntriesKept)
{}

bool AccountGuard::Take(Bucket& bucket, const RateLimit& limit, Engine::DateTime now)
{
    return bucket.Take(limit.Burst, std::chrono::duration<double>(limit.Every).count(), now);
}

template <class Key>
bool AccountGuard::Take(std::unordered_map<Key, Bucket>& buckets, const Key& key, const RateLimit& limit,
                        Engine::DateTime now)
{
    if (buckets.size() > EntriesKept) {
        // A bucket left alone for Burst times Every is full again and so equals a new one: with a
        // burst of 5 and one every 12 seconds, after 60 seconds. One that never refills is kept,
        // as forgetting it would hand out a new burst.
        std::erase_if(buckets, [&](auto& entry) {
            return limit.Every.count() > 0 && now - entry.second.Checked() >= SpanOf(limit.Every * limit.Burst);
        });
    }
    const auto [found, added] = buckets.try_emplace(key, limit.Burst, now);
    return Take(found->second, limit, now);
}

AccountGuard::Verdict AccountGuard::AdmitRegistration(const std::string& client)
{
    const auto now = _clock();
    // The client's own bucket is asked first, so a client over its limit uses up nothing of what
    // everyone shares.
    if (!Take(_registrationsByClient, client, _limits.RegistrationsPerClient, now) ||
        !Take(_registrations, _limits.RegistrationsInAll, now))
        return "Too many accounts were made just now. Try again in a minute.";
    return std::nullopt;
}

AccountGuard::Verdict AccountGuard::AdmitLogin(const std::string& client)
{
    if (!Take(_loginsByClient, client, _limits.LoginsPerClient, _clock()))
        return "Too many logins just now. Try again in a minute.";
    return std::nullopt;
}

AccountGuard::Verdict AccountGuard::AdmitInstallLogin(const std::string& install)
{
    // The same limit as for a client, but counted in a map of its own.
    if (!Take(_loginsByInstall, install, _limits.LoginsPerClient, _clock()))
        return "Too many logins just now. Try again in a minute.";
    return std::nullopt;
}

AccountGuard::Verdict AccountGuard::AdmitStrangersCheck()
{
    if (!Take(_logins, _limits.LoginsInAll, _clock()))
        return "Too many logins just now. Try again in a minute.";
    return std::nullopt;
}

AccountGuard::Verdict AccountGuard::AdmitPasswordChange(int accountId)
{
    const auto now = _clock();
    if (!Take(_passwordChangesByAccount, accountId, _limits.PasswordChangesPerAccount, now) ||
        !Take(_passwordChanges, _limits.PasswordChangesInAll, now))
        return "Too many new passwords just now. Try again in a minute.";
    return std::nullopt;
}

AccountGuard::PasswordCheck::~PasswordCheck()
{
    if (!_settled)
        _guard.NoteUncheckedPassword(_run);
}

void AccountGuard::PasswordCheck::Wrong()
{
    // The exchange lets the first verdict win; later ones and the destructor then do nothing, so
    // Checking drops once per check.
    if (!std::exchange(_settled, true))
        _guard.NoteWrongPassword(_run);
}

void AccountGuard::PasswordCheck::Good()
{
    if (!std::exchange(_settled, true))
        _guard.NoteGoodPassword(_run);
}

// With 5 free failures, 3 failures and 2 checks under way still admit a third check, as 3 + 2 is
// not above 5; a fourth is refused at 3 + 3. With no check under way one is admitted however many
// failures there are, once the back-off has passed.
std::variant<AccountGuard::Tries*, std::string> AccountGuard::AdmitTry(const std::string& run, Engine::DateTime now)
{
    // Forgetting comes before the lookup, since it could erase the very entry whose address is
    // returned.
    ForgetOldTries(now);
    Tries& tries = _triesByName[run];
    if (now < tries.ClosedUntil) {
        // Rounded up, so that 1.2 seconds left reads as 2, and a closed name is not told to wait
        // 0.
        const auto wait = static_cast<std::int64_t>(std::ceil((tries.ClosedUntil - now).TotalSeconds()));
        return fmt::format("Too many wrong passwords for this name. Try again in {} seconds.", wait);
    }
    // Were every check under way to fail, this one must still be allowed.
    if (tries.Checking > 0 && tries.Failures + tries.Checking > _limits.FreeFailures)
        return "Too many wrong passwords for this name. Try again in a moment.";
    return &tries;
}

std::variant<std::shared_ptr<AccountGuard::PasswordCheck>, std::string>
AccountGuard::AdmitPasswordTry(std::string_view name, std::string_view install)
{
    const auto now = _clock();
    std::string run = RunOf(name, install);
    auto admitted = AdmitTry(run, now);
    if (auto* refused = std::get_if<std::string>(&admitted))
        return std::move(*refused);
    Tries& tries = *std::get<Tries*>(admitted);
    // The run may have begun while the name did not exist.
    tries.NameExists = true;
    // While this is above zero, ForgetOldTries keeps the entry. The check holds the run's key
    // rather than a pointer to it.
    ++tries.Checking;
    tries.Last = now;
    return std::make_shared<PasswordCheck>(*this, std::move(run));
}

AccountGuard::Verdict AccountGuard::TryUnknownName(std::string_view name)
{
    const auto now = _clock();
    const std::string run = RunOf(name, {});
    auto admitted = AdmitTry(run, now);
    if (auto* refused = std::get_if<std::string>(&admitted))
        return std::move(*refused);
    // A run that a name now gone has begun is kept as the name's.
    Tries& tries = *std::get<Tries*>(admitted);
    if (tries.Failures == 0)
        tries.NameExists = false;
    // Raised just so that NoteWrongPassword, which lowers it, leaves the count of real checks as
    // it was.
    ++tries.Checking;
    NoteWrongPassword(run);
    return std::nullopt;
}

AccountGuard::Tries* AccountGuard::Find(const std::string& run)
{
    const auto found = _triesByName.find(run);
    return found == _triesByName.end() ? nullptr : &found->second;
}

void AccountGuard::NoteWrongPassword(const std::string& run)
{
    const auto now = _clock();
    Tries& tries = _triesByName[run];
    tries.Checking = std::max(tries.Checking - 1, 0);
    tries.Last = now;
    if (++tries.Failures > _limits.FreeFailures) {
        // With 5 free failures and a first back-off of 1 second, the 6th failure closes the name
        // for 1 second, the 7th for 2 and the 9th for 8, up to LongestBackOff. The cap of 30 keeps
        // the shift within 64 bits.
        const int doublings = std::min(tries.Failures - _limits.FreeFailures - 1, 30);
        const auto backOff = std::min(_limits.FirstBackOff * (std::int64_t{1} << doublings), _limits.LongestBackOff);
        // The later end stands, so a failure does not shorten a wait already set.
        tries.ClosedUntil = std::max(tries.ClosedUntil, now + SpanOf(backOff));
    }
}

void AccountGuard::NoteGoodPassword(const std::string& run)
{
    // The run ends, but checks of the name that are still under way keep their count.
    if (Tries* tries = Find(run)) {
        tries->Checking = std::max(tries->Checking - 1, 0);
        tries->Failures = 0;
        tries->ClosedUntil = {};
    }
}

void AccountGuard::NoteUncheckedPassword(const std::string& run)
{
    if (Tries* tries = Find(run))
        tries->Checking = std::max(tries->Checking - 1, 0);
}

void AccountGuard::ForgetOldTries(Engine::DateTime now)
{
    // Each pass lets the runs double before the next, so that a flood of names costs a pass now and then.
    if (_triesByName.size() <= _forgetAbove)
        return;
    // Goes only when no check is under way, the name is open and the last try is at least the
    // longest back-off ago.
    std::erase_if(_triesByName, [&](const auto& entry) {
        return entry.second.Checking == 0 && now >= entry.second.ClosedUntil &&
               now - entry.second.Last >= SpanOf(_limits.LongestBackOff);
    });
    if (_triesByName.size() > MostRunsKept) {
        std::erase_if(_triesByName,
                      [](const auto& entry) { return !entry.second.NameExists && entry.second.Checking == 0; });
    }
    // If 3,000 runs remain, the next pass waits for more than 6,000; if 100 remain, for more than
    // 1,024.
    _forgetAbove = std::max(EntriesKept, 2 * _triesByName.size());
}

AccountGuard::Verdict AccountGuard::StartHash(bool knownInstall)
{
    // Both kinds share one counter. With 8 waiting hashes allowed and 2 extra, a stranger is
    // refused at 8 and a known install at 10. A refusal counts nothing, so it must not be followed
    // by EndHash.
    if (_hashesWaiting >= _limits.WaitingHashes + (knownInstall ? _limits.KnownInstallHashes : 0))
        return "The server is busy with other logins. Try again in a moment.";
    ++_hashesWaiting;
    return std::nullopt;
}

} // namespace Zavrinto::Server
