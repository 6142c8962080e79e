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

/// As the database compares names.
std::string Folded(std::string_view name)
{
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), [](unsigned char character) { return std::tolower(character); });
    return folded;
}

Engine::TimeSpan SpanOf(std::chrono::milliseconds span)
{
    return Engine::TimeSpan::FromTicks(span.count() * Engine::TimeSpan::TicksPerMillisecond);
}

} // namespace

AccountGuard::AccountGuard(AccountLimits limits, Clock clock)
    : _limits(limits),
      _clock(std::move(clock)),
      _registrations(_limits.RegistrationsInAll.Burst, _clock()),
      _logins(_limits.LoginsInAll.Burst, _clock()),
      _passwordChanges(_limits.PasswordChangesInAll.Burst, _clock())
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
    if (!Take(_registrationsByClient, client, _limits.RegistrationsPerClient, now) ||
        !Take(_registrations, _limits.RegistrationsInAll, now))
        return "Too many accounts were made just now. Try again in a minute.";
    return std::nullopt;
}

AccountGuard::Verdict AccountGuard::AdmitLogin(const std::string& client)
{
    const auto now = _clock();
    if (!Take(_loginsByClient, client, _limits.LoginsPerClient, now) || !Take(_logins, _limits.LoginsInAll, now))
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
        _guard.NoteUncheckedPassword(_name);
}

void AccountGuard::PasswordCheck::Wrong()
{
    if (!std::exchange(_settled, true))
        _guard.NoteWrongPassword(_name);
}

void AccountGuard::PasswordCheck::Good()
{
    if (!std::exchange(_settled, true))
        _guard.NoteGoodPassword(_name);
}

std::variant<std::shared_ptr<AccountGuard::PasswordCheck>, std::string>
AccountGuard::AdmitPasswordTry(std::string_view name)
{
    const auto now = _clock();
    ForgetOldTries(now);
    Tries& tries = _triesByName[Folded(name)];
    if (now < tries.ClosedUntil) {
        const auto wait = static_cast<std::int64_t>(std::ceil((tries.ClosedUntil - now).TotalSeconds()));
        return fmt::format("Too many wrong passwords for this name. Try again in {} seconds.", wait);
    }
    // Were every check under way to fail, this one must still be allowed.
    if (tries.Checking > 0 && tries.Failures + tries.Checking > _limits.FreeFailures)
        return "Too many wrong passwords for this name. Try again in a moment.";

    ++tries.Checking;
    tries.Last = now;
    return std::make_shared<PasswordCheck>(*this, std::string(name));
}

AccountGuard::Tries* AccountGuard::Find(std::string_view name)
{
    const auto found = _triesByName.find(Folded(name));
    return found == _triesByName.end() ? nullptr : &found->second;
}

void AccountGuard::NoteWrongPassword(std::string_view name)
{
    const auto now = _clock();
    Tries& tries = _triesByName[Folded(name)];
    tries.Checking = std::max(tries.Checking - 1, 0);
    tries.Last = now;
    if (++tries.Failures > _limits.FreeFailures) {
        const int doublings = std::min(tries.Failures - _limits.FreeFailures - 1, 30);
        const auto backOff = std::min(_limits.FirstBackOff * (std::int64_t{1} << doublings), _limits.LongestBackOff);
        tries.ClosedUntil = std::max(tries.ClosedUntil, now + SpanOf(backOff));
    }
}

void AccountGuard::NoteGoodPassword(std::string_view name)
{
    // The run ends, but checks of the name that are still under way keep their count.
    if (Tries* tries = Find(name)) {
        tries->Checking = std::max(tries->Checking - 1, 0);
        tries->Failures = 0;
        tries->ClosedUntil = {};
    }
}

void AccountGuard::NoteUncheckedPassword(std::string_view name)
{
    if (Tries* tries = Find(name))
        tries->Checking = std::max(tries->Checking - 1, 0);
}

void AccountGuard::ForgetOldTries(Engine::DateTime now)
{
    if (_triesByName.size() <= EntriesKept)
        return;
    std::erase_if(_triesByName, [&](const auto& entry) {
        return entry.second.Checking == 0 && now >= entry.second.ClosedUntil &&
               now - entry.second.Last >= SpanOf(_limits.LongestBackOff);
    });
}

AccountGuard::Verdict AccountGuard::StartHash()
{
    if (_hashesWaiting >= _limits.WaitingHashes)
        return "The server is busy with other logins. Try again in a moment.";
    ++_hashesWaiting;
    return std::nullopt;
}

} // namespace Zavrinto::Server
