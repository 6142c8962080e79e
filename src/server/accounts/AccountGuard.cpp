#include "server/accounts/AccountGuard.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace Zavrinto::Server {

namespace {

/// Beyond this many clients or names, those with nothing left to remember are forgotten.
constexpr std::size_t EntriesKept = 1024;

/// As the database compares names.
std::string Folded(std::string_view name)
{
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), [](unsigned char character) { return std::tolower(character); });
    return folded;
}

} // namespace

bool AccountGuard::Take(Bucket& bucket, const RateLimit& limit, Clock::time_point now)
{
    return bucket.Take(limit.Burst, std::chrono::duration<double>(limit.Every).count(), now);
}

bool AccountGuard::Take(std::unordered_map<std::string, Bucket>& buckets, const std::string& client,
                        const RateLimit& limit, Clock::time_point now)
{
    if (buckets.size() > EntriesKept) {
        std::erase_if(buckets, [&](auto& entry) {
            return limit.Every.count() > 0 && now - entry.second.Checked() >= limit.Every * limit.Burst;
        });
    }
    const auto [found, added] = buckets.try_emplace(client, limit.Burst, now);
    return Take(found->second, limit, now);
}

AccountGuard::Verdict AccountGuard::AdmitRegistration(const std::string& client)
{
    const auto now = Clock::now();
    if (!Take(_registrationsByClient, client, _limits.RegistrationsPerClient, now) ||
        !Take(_registrations, _limits.RegistrationsInAll, now))
        return "Too many accounts were made just now. Try again in a minute.";
    return std::nullopt;
}

AccountGuard::Verdict AccountGuard::AdmitLogin(const std::string& client)
{
    const auto now = Clock::now();
    if (!Take(_loginsByClient, client, _limits.LoginsPerClient, now) || !Take(_logins, _limits.LoginsInAll, now))
        return "Too many logins just now. Try again in a minute.";
    return std::nullopt;
}

AccountGuard::Verdict AccountGuard::AdmitPasswordTry(std::string_view name)
{
    const auto now = Clock::now();
    ForgetOldTries(now);
    Tries& tries = _triesByName[Folded(name)];
    if (now < tries.ClosedUntil) {
        const auto wait = std::chrono::ceil<std::chrono::seconds>(tries.ClosedUntil - now);
        return fmt::format("Too many wrong passwords for this name. Try again in {} seconds.", wait.count());
    }

    tries.Last = now;
    if (++tries.Count > _limits.FreeFailures) {
        const int doublings = std::min(tries.Count - _limits.FreeFailures - 1, 30);
        const auto backOff = std::min(_limits.FirstBackOff * (std::int64_t{1} << doublings), _limits.LongestBackOff);
        tries.ClosedUntil = now + backOff;
    }
    return std::nullopt;
}

void AccountGuard::NoteGoodPassword(std::string_view name)
{
    _triesByName.erase(Folded(name));
}

void AccountGuard::ForgetOldTries(Clock::time_point now)
{
    if (_triesByName.size() <= EntriesKept)
        return;
    std::erase_if(_triesByName, [&](const auto& entry) {
        return now >= entry.second.ClosedUntil && now - entry.second.Last >= _limits.LongestBackOff;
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
