/*
 * Keeps one list of absences and, for each quarter, a count of how many it has taken: Pause then
 * Resume appends an entry, Welcome hands out those past the count, and Start resets both.
 */
#include "game/features/quarter/TimesAway.h"

namespace Zavrinto::Game {

bool TimesAway::TimeAway::OffersPopup(Engine::DateTime lastPlayed, Engine::TimeSpan welcomeBackAfter) const
{
    return Ended > Left.value_or(lastPlayed) + welcomeBackAfter;
}

void TimesAway::Start(Engine::DateTime ended)
{
    _timesAway = {{.Left = std::nullopt, .Ended = ended}};
    _welcomed.clear();
}

void TimesAway::Pause(Engine::DateTime at)
{
    _pausedAt = at;
}

std::optional<TimesAway::TimeAway> TimesAway::Resume(Engine::DateTime at)
{
    if (!_pausedAt)
        return std::nullopt;
    _timesAway.push_back({.Left = std::exchange(_pausedAt, std::nullopt), .Ended = at});
    return _timesAway.back();
}

std::vector<TimesAway::TimeAway> TimesAway::Welcome(std::string_view quarterId, Engine::DateTime now)
{
    const auto welcomed = _welcomed.find(quarterId);
    const bool first = welcomed == _welcomed.end();
    const std::size_t from = first ? 0 : welcomed->second;
    // Comes after `from` is read, since it overwrites the count that `welcomed` points to. With a
    // count of 1 and 3 entries, this call gives entries 1 and 2, and the next call none.
    _welcomed.insert_or_assign(std::string(quarterId), _timesAway.size());
    // Without a startup heard, the time since the player last played counts as time away.
    if (first && _timesAway.empty())
        return {{.Left = std::nullopt, .Ended = now}};
    return {_timesAway.begin() + static_cast<std::ptrdiff_t>(from), _timesAway.end()};
}

} // namespace Zavrinto::Game
