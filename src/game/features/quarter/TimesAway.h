#pragma once

#include "engine/time/DateTime.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zavrinto::Game {

/// The times away of this run of the game, as the server books them, and which of them each quarter has been welcomed
/// back from. A start's time away ends at the startup; each return from the background adds one, from the moment the
/// game went to the moment it came back. Time in between, on the city map too, is play.
class TimesAway {
public:
    struct TimeAway {
        /// When the game went to the background; none for a start, where it began when the player last played.
        std::optional<Engine::DateTime> Left;
        /// By this moment the server finds the welcome back that it booked for the time away.
        Engine::DateTime Ended;

        /// Whether the welcome-back popup may offer it: once the welcome-back time has passed from its start, given
        /// for a start as when the player last played, to its end.
        bool OffersPopup(Engine::DateTime lastPlayed, Engine::TimeSpan welcomeBackAfter) const;
        bool operator==(const TimeAway&) const = default;
    };

    /// A startup's state replaces what the game held, and so whatever earlier times away had left to pay.
    void Start(Engine::DateTime ended);
    void Pause(Engine::DateTime at);
    /// Ends the time away of the pause before it, and gives it; without one, nothing.
    std::optional<TimeAway> Resume(Engine::DateTime at);
    /// The times away that ended since the quarter was last welcomed back, the oldest first, and from now on none of
    /// them. Before any startup, a quarter's first welcome counts the time until `now` as time away.
    std::vector<TimeAway> Welcome(std::string_view quarterId, Engine::DateTime now);

private:
    /// Since the latest startup, the oldest first.
    std::vector<TimeAway> _timesAway;
    /// For each quarter, by definition id, how many of `_timesAway` it has been welcomed back from.
    std::map<std::string, std::size_t, std::less<>> _welcomed;
    std::optional<Engine::DateTime> _pausedAt;
};

} // namespace Zavrinto::Game
