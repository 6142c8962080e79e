/*
 * Adds two console actions that set the next chest's timer through a single server request,
 * differing only in the seconds left: 0 or 15.
 */
#include "game/devtools/console/ChestConsoleActions.h"

#include "game/features/cheats/CheatRequests.h"
#include "game/network/INetworkGateway.h"

namespace Zavrinto::Game {

namespace {
constexpr int SoonSeconds = 15;
}

void ChestConsoleActions::AddActions()
{
    Add("Chest: Set Next Claimable Now", &ChestConsoleActions::SetNextChestClaimableNow);
    Add("Chest: Set Next Claimable Soon", &ChestConsoleActions::SetNextChestClaimableSoon);
}

void ChestConsoleActions::SetNextChestClaimableNow()
{
    SetNextChestTimer(0);
}

void ChestConsoleActions::SetNextChestClaimableSoon()
{
    SetNextChestTimer(SoonSeconds);
}

// Parameters travel as text, so the seconds go out as "0" or "15". No local chest state is changed
// here.
void ChestConsoleActions::SetNextChestTimer(int secondsLeft)
{
    // Chest 0 is the server's name for the next one due.
    _networkGateway.Request(CheatRequests::Call(
        "set-chest-timer", {{"entity-id", "0"}, {"left-timer-seconds", std::to_string(secondsLeft)}}));
}

} // namespace Zavrinto::Game
