#pragma once

#include "engine/time/DateTime.h"
#include "modules/idle_number/IdleNumber.h"
#include "schema/resource.pb.h"
#include "schema/synchronization.pb.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Zavrinto::Server {

/// A time away whose pay-out the server booked: a start's, or a return's.
struct WelcomeBack {
    /// Whether the game has yet to pay it, as far as the server books the quarter.
    enum class Standing {
        /// The game that it was booked for has not said that its currency holds it, so each of that game's reports
        /// lacks it.
        Due,
        /// The game has said so.
        Paid,
        /// A later startup has handed it to a game in its state; a dialog of an earlier game may still offer it.
        HandedOver,
    };

    /// The time away by the server's clock: from when the player last played or the start's last socket went, to the
    /// startup's stamp or the booking of the return. The game's own time away ends within it: at the stamp itself for
    /// a start.
    Engine::DateTime Since;
    Engine::DateTime Until;
    /// What it paid in one quarter, in all: after the video, the doubled amount. None where the server found nothing
    /// to pay.
    IdleResourceSyncData PayOut;
    /// From when the video is paid: at a start, once the welcome-back time has passed since the player last played.
    Engine::DateTime OfferedFrom = Engine::DateTime::MinValue();
    /// Whether the game may offer the video for it: a start, or a return long enough. A shorter return is kept only
    /// until the game has paid it.
    bool Offerable = true;
    /// A return that is long enough for the dialog only within the leeway between the two clocks: the game's own may
    /// find it too short, and its dialog offer an earlier one.
    bool WithinLeeway = false;
    bool Doubled = false;
    Standing State = Standing::Due;
    /// Still owed for older time away in the same quarter that has no entry of its own any more; the game pays it
    /// with this one's, or before, and the video doubles none of it.
    Modules::IdleNumber Carried;
};

/// The pay-outs for time away of a player, the oldest first: what the welcome-back video may double, and what the
/// game has yet to pay. The game names a time away by the moment that it ended on its own clock, both when its
/// dialog offers it and when its currency holds it, so neither side guesses what the other did; a game from before it
/// named them is read from its amounts. Only so many are kept, against a client that makes them without end: those
/// that are settled go first, and one still due makes way only by folding into a later one of its quarter, never the
/// one that the dialog may still offer while another can fold.
class WelcomeBackBook {
public:
    static constexpr std::size_t Capacity = 64;

    void Add(WelcomeBack welcomeBack);
    /// Among those that the video may double and that the game has not paid: the one whose time away holds `ended`,
    /// and of those the first to end, as the time away of a start that another game of the player made during a
    /// return of this one lies within that return; where none does, the latest to have ended at most `Leeway` before
    /// it. Without `ended`, the newest. Null when there is none. Only in the quarter `quarterId`, where one is named.
    WelcomeBack* Find(std::optional<Engine::DateTime> ended, std::string_view quarterId = {});
    /// Whether a time away that ended at `ended` is booked, or one that ended later.
    bool Knows(Engine::DateTime ended) const;

    /// What the game's currency in the quarter lacks: the pay-outs still due there.
    Modules::IdleNumber Owed(std::string_view quarterId) const;
    /// The game's word on the quarter: its currency holds the pay-out of every time away that ended by `until`, but
    /// for the one that its dialog still offers (`offered`).
    void Settle(std::string_view quarterId, std::optional<Engine::DateTime> until,
                std::optional<Engine::DateTime> offered);
    /// A startup hands the state to a game, with every pay-out booked so far.
    void HandOver();

    /// For a game that does not say: whether a pay-out in the quarter is still unpaid, so that it reports less than
    /// is booked until it has caught up.
    bool IsDue(std::string_view quarterId) const;
    /// For a game that does not say: it holds what is booked for the quarter, and so has paid what was due there.
    void Paid(std::string_view quarterId);

    const std::vector<WelcomeBack>& Entries() const { return _entries; }

private:
    void MakeRoom();
    bool Fold();

    std::vector<WelcomeBack> _entries;
};

} // namespace Zavrinto::Server
