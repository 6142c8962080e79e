#pragma once

#include "engine/time/DateTime.h"
#include "schema/buff.pb.h"
#include "schema/chest.pb.h"
#include "schema/city.pb.h"
#include "schema/manager.pb.h"
#include "schema/player.pb.h"
#include "schema/questline.pb.h"
#include "schema/resource.pb.h"
#include "schema/synchronization.pb.h"
#include "server/ledger/WelcomeBackBook.h"

#include <algorithm>
#include <optional>

namespace Zavrinto::Server {

/// A start of the game whose last socket went, or that has yet to open one, and so may come back from the background:
/// a digest of its passcode.
struct AwayStart {
    std::string Start;
    /// When its last socket went, or its startup; MaxValue when a file from before these were kept does not say.
    Engine::DateTime Since;
    /// Noted at its startup, before it opened a socket: only a socket that says that it comes back from the
    /// background books a return for it, from the startup on.
    bool BeforeFirstSocket = false;
    /// The game of the account that made the start, by which its calls are known too; none in a file from before.
    std::optional<std::int64_t> Game;

    bool operator==(const AwayStart&) const = default;
};

/// All that is kept of one player's game, in the messages in which a startup hands it back.
struct Ledger {
    int AccountId = 0;
    PlayerChangedResponse Profile;
    /// Experience is a lifetime total here; the profile has what is left of it after the level-ups.
    ResourceStartPush Resources;
    CityDTO City;
    ListManagerResponse Managers;
    ChestsAvailablePush Chests;
    /// Of the unfinished quarters. Each definition holds only its id.
    QuestlinesPush Quests;
    /// When the income boost of the video ad runs. Every other buff follows from what the player owns.
    BuffDurationDTO Boost;
    /// Chests are numbered from 1, and no number is used twice.
    std::int64_t LastChestId = 0;
    bool SurveyRewarded = false;
    /// The latest time stamp of an applied action, in ticks, and a digest of each action applied at exactly that time:
    /// what a batch re-sends from before these was applied already.
    std::int64_t LastActionTicks = 0;
    std::vector<std::string> LastActionDigests;
    /// The pay-outs of the latest starts and long returns, for the welcome-back video.
    WelcomeBackBook WelcomeBacks;
    /// The starts whose last socket went or that have yet to open one, the oldest first, until they come back or
    /// reconnect after a lost line.
    std::vector<AwayStart> AwayStarts;
};

/// The entry of a repeated field that has this `definition_id`, or null.
template <class Entries>
auto FindById(Entries& entries, std::string_view definitionId) -> decltype(&*entries.begin())
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& entry) { return entry.definition_id() == definitionId; });
    return found == entries.end() ? nullptr : &*found;
}

/// std::erase_if for a repeated field.
template <class Entry>
void EraseIf(google::protobuf::RepeatedPtrField<Entry>& entries, auto matches)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(), matches), entries.end());
}

} // namespace Zavrinto::Server
