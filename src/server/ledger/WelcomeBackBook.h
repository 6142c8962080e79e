#pragma once

#include "engine/time/DateTime.h"
#include "schema/resource.pb.h"
#include "schema/synchronization.pb.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Zavrinto::Server {

/// A time away whose pay-out the welcome-back video may double: a start's, or that of a return long enough for the
/// game to offer it.
struct WelcomeBack {
    /// The time away by the server's clock: from when the player last played or the start's last socket went, to the
    /// startup's stamp or the booking of the return. The game's own time away ends within it: at the stamp itself for
    /// a start.
    Engine::DateTime Since;
    Engine::DateTime Until;
    /// What it paid, in one quarter; none where the server found nothing to pay. The video leaves the quarter named
    /// and the amount at zero, so that a second reward pays nothing more.
    IdleResourceSyncData PayOut;
    /// From when the video is paid: at a start, once the welcome-back time has passed since the player last played.
    Engine::DateTime OfferedFrom = Engine::DateTime::MinValue();
};

/// The welcome backs that the video may still double, the oldest first. The game names the one that its dialog offers
/// by the moment at which its own time away ended, so neither side has to guess which one the other offers; a game
/// from before it named one takes the newest. Each is kept until the game reports its quarter paid, and only so many
/// are kept, the oldest going first.
class WelcomeBackBook {
public:
    static constexpr std::size_t Capacity = 8;
    /// How far the game's clock may run ahead of the server's, so that the moment it names lies after the span.
    static constexpr Engine::TimeSpan ClockLead = Engine::TimeSpan::FromTicks(5 * Engine::TimeSpan::TicksPerSecond);

    void Add(WelcomeBack welcomeBack);
    /// The one whose time away holds `ended`, and of those the first to end, as the time away of a start that another
    /// game of the player made during a return of this one lies within that return; where none does, the latest to
    /// have ended at most `ClockLead` before it. Without `ended`, the newest. Null when there is none.
    WelcomeBack* Find(std::optional<Engine::DateTime> ended);
    /// Whether a pay-out in the quarter is still for the game to pay: until then it reports less than is booked.
    bool IsDue(std::string_view quarterId) const;
    /// The game holds what is booked for the quarter, and so has paid what was due there.
    void Paid(std::string_view quarterId);
    const std::vector<WelcomeBack>& Entries() const { return _entries; }

private:
    std::vector<WelcomeBack> _entries;
};

} // namespace Zavrinto::Server
