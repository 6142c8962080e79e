/*
 * Chooses which HTTP connection has to end when a limit is reached. A rank gives an open
 * connection a Standing, or nothing to spare it, and EndLowest ends the one ranked lowest. The
 * room-making methods repeat that until the totals fit or no candidate is left. HttpConnection
 * keeps the list, the byte totals and the owners' holdings up to date, and its End takes its own
 * shares off them, so each loop tests fresh figures.
 */
#include "server/net/Connections.h"

#include "server/net/HttpConnection.h"

namespace Zavrinto::Server {

namespace {

using SteadyClock = std::chrono::steady_clock;

} // namespace

// The tiers run from closing (0) over stalled (1) and idle (2) to slow but still moving (3). With
// SuspectAfter at 10 s, a body begun 12 s ago that last moved 1 s ago gets tier 3; once it has
// been still for 10 s, it gets tier 1.
std::optional<Standing> Connections::Expendability(const HttpConnection& connection, TimePoint now) const
{
    const auto since = connection.Since();
    const auto moved = connection.Moved();
    switch (connection.CurrentActivity()) {
    case Activity::Closing: return Standing{0, since};
    case Activity::Header:
        if (now - since >= Limits.SuspectAfter)
            return Standing{1, since};
        return std::nullopt;
    case Activity::Body:
    case Activity::Writing:
        if (now - moved >= Limits.SuspectAfter)
            return Standing{1, moved};
        if (now - since >= Limits.SuspectAfter)
            return Standing{3, since};
        return std::nullopt;
    case Activity::Idle: return Standing{2, since};
    case Activity::Working: return std::nullopt;
    }
    return std::nullopt;
}

Standing Connections::AmongItsOwn(const HttpConnection& connection, TimePoint now) const
{
    // Tier 4 lies behind every tier that Expendability gives, so a busy connection goes only when
    // no other candidate is left.
    return Expendability(connection, now).value_or(Standing{4, connection.Since()});
}

bool Connections::IsStalledWriting(const HttpConnection& connection, TimePoint now) const
{
    return connection.CurrentActivity() == Activity::Writing && now - connection.Moved() >= Limits.SuspectAfter;
}

bool Connections::EndLowest(const std::function<std::optional<Standing>(const HttpConnection&)>& rank)
{
    HttpConnection* lowest = nullptr;
    Standing lowestStanding;
    for (HttpConnection* connection : _open) {
        const auto standing = rank(*connection);
        // Standings compare by tier and then by time; on a tie the earlier in the list stays
        // chosen.
        if (standing && (!lowest || *standing < lowestStanding)) {
            lowest = connection;
            lowestStanding = *standing;
        }
    }
    if (!lowest)
        return false;
    const std::size_t before = _open.size();
    lowest->End();
    // Judged by whether the list has shrunk, so that the callers' loops stop instead of spinning
    // if nothing was removed.
    return _open.size() < before;
}

Connections::Holding Connections::HoldingOf(const Owner& owner) const
{
    const auto found = _owners.find(owner);
    return found == _owners.end() ? Holding{} : found->second;
}

bool Connections::EndOneThatMayGo()
{
    const auto now = SteadyClock::now();
    return EndLowest([this, now](const HttpConnection& connection) { return Expendability(connection, now); });
}

bool Connections::MakeRoom()
{
    // One more is about to come, so a full list is already too long: with a limit of 8 and 8 open,
    // one must go. A limit below one counts as one.
    while (std::ssize(_open) >= std::max(Limits.Connections, 1)) {
        if (!EndOneThatMayGo())
            return false;
    }
    return true;
}

// The caller adds its bytes to the total only afterwards, so they are counted once here. When
// nothing more can be ended this just returns, and the total may then pass the limit.
void Connections::MakeRoomForBody(std::size_t bytes, const HttpConnection& asking)
{
    const auto now = SteadyClock::now();
    while (_bodyBytes + bytes > Limits.UnfinishedBodyBytes) {
        const bool ended = EndLowest([&](const HttpConnection& connection) -> std::optional<Standing> {
            if (&connection == &asking || connection.BodyBytes() == 0)
                return std::nullopt;
            return AmongItsOwn(connection, now);
        });
        if (!ended)
            return;
    }
}

bool Connections::EndLeastMovedAnswer(const HttpConnection& serving, TimePoint now,
                                      const std::function<bool(const HttpConnection&)>& among)
{
    return EndLowest([&](const HttpConnection& connection) -> std::optional<Standing> {
        // Unread bytes exist only once Claim has set an owner, so this test must stay before
        // OwnedBy is dereferenced.
        if (&connection == &serving || connection.UnreadBytes() == 0 || !among(connection))
            return std::nullopt;
        // An address may be many honest clients, so only its answers that nobody reads go.
        if (connection.OwnedBy()->Account.empty() && !IsStalledWriting(connection, now))
            return std::nullopt;
        return Standing{0, connection.Moved()};
    });
}

void Connections::MakeRoomForAnswer(const HttpConnection& serving)
{
    const Owner owner = *serving.OwnedBy();
    const bool isAccount = !owner.Account.empty();
    const auto now = SteadyClock::now();
    // Claim has already counted the serving connection, hence more than the limit, not as many.
    while (isAccount && HoldingOf(owner).Connections > std::max(Limits.ConnectionsPerAccount, 1)) {
        const bool ended = EndLowest([&](const HttpConnection& connection) -> std::optional<Standing> {
            if (&connection == &serving || connection.OwnedBy() != owner)
                return std::nullopt;
            return AmongItsOwn(connection, now);
        });
        if (!ended)
            break;
    }
    // The serving connection is never a candidate, so a single answer larger than the bound is
    // still written.
    while (HoldingOf(owner).UnreadBytes > Limits.UnreadAnswerBytesPerOwner &&
           EndLeastMovedAnswer(serving, now,
                               [&](const HttpConnection& connection) { return connection.OwnedBy() == owner; })) {
    }
    // The least moved goes first, so an answer that nobody reads goes before one that is being read.
    while (_unreadBytes > Limits.UnreadAnswerBytes &&
           EndLeastMovedAnswer(serving, now, [](const HttpConnection&) { return true; })) {
    }
}

} // namespace Zavrinto::Server
