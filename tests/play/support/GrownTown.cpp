/*
 * Brings a game to a town of a chosen size by playing it with cheats and the game's own actions.
 * GrowTown() hands out levels and resources, then opens, fills and completes one quarter after
 * another, with a restart after each. The other functions open a given quarter or go back into the
 * unfinished one. Calls leave over several frames, so the steps and waits between the actions
 * matter.
 */
#include "tests/play/support/GrownTown.h"

#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/building/UpgradeBuildingAction.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/production/AutomateProductionAction.h"
#include "game/features/quarter/BuildQuarterAction.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "tests/play/support/PlayTest.h"

namespace Testing {

using namespace Zavrinto::Game;

namespace {

constexpr int ExtraLevels = 7;
constexpr double EnoughForAnyBuilding = 1e40;
/// The gateway sends one call a frame.
constexpr int FramesForAQuartersCalls = 90;

void GrantRiches(PlayTest& game, int quarters)
{
    // Starts at 1, so a town of five quarters is raised by four levels.
    for (int level = 1; level < quarters; ++level)
        game.Cheat("increase-level");
    for (const auto* resource : DPL::GameDefinitionDataProvider().GetAll<ResourceDefinition>()) {
        const std::string& id = resource->DefinitionId;
        // Chosen by the prefix of the id, so a manager added to the design is granted without a
        // change here.
        if (id.starts_with("resource.manager_"))
            game.Cheat("resource", {{"definition-id", id}, {"amount", "1"}});
        else if (id.starts_with("resource.card_"))
            game.Cheat("resource", {{"definition-id", id}, {"amount", "12"}});
    }
    for (const char* id : {"resource.Premium", "resource.Special"})
        game.Cheat("resource", {{"definition-id", id}, {"amount", "900"}});
}

void FillQuarter(PlayTest& game, int manualSlot)
{
    const QuarterPtr quarter = DPL::QuarterDataProvider().GetNotCompletedQuarter();
    const ActionLocator& actions = game.Get<ActionLocator>();
    // Set before the loop, as the placing and upgrading below are paid from it.
    quarter->IdleResource.Amount = Zavrinto::Modules::IdleNumber(EnoughForAnyBuilding);
    int number = 0;
    for (const BuildingSlotDefinition* slot : quarter->PrestigeDefinition().BuildingSlotDefinitions) {
        actions.PlaceBuildingAction->Execute({quarter, slot});
        // The count goes up first and for every slot, because it stands on the left of the
        // condition. Slots count from 1, so a manualSlot of 0 matches none and all are automated
        // where possible.
        if (++number != manualSlot && actions.AutomateProductionAction->CanExecute({quarter, slot}))
            actions.AutomateProductionAction->Execute({quarter, slot});
        actions.UpgradeBuildingAction->Execute({quarter, slot, ExtraLevels});
    }
    // Each slot takes up to three actions. At one call an action, 90 frames are enough for thirty
    // slots.
    game.Step(FramesForAQuartersCalls);
}

} // namespace

void GrowTown(PlayTest& game, int quarters, LastQuarter last, int manualSlot)
{
    game.Options.Dev = true;
    game.Start();
    GrantRiches(game, quarters);
    game.Restart();

    for (int number = 1; number <= quarters; ++number) {
        const std::string id = fmt::format("quarter.test_{:02}", number);
        if (number > 1)
            OpenQuarter(game, id.c_str());
        // The manual slot applies to the last quarter alone; the earlier ones get 0.
        FillQuarter(game, number == quarters ? manualSlot : 0);
        // Unless Completed is asked for, the last quarter stays unfinished, and it is the one
        // entered at the end.
        if (number < quarters || last == LastQuarter::Completed)
            game.Cheat("complete-quarter", {{"quarterDefinition", id}});
        game.Restart();
    }
    // Entering is tried from the city alone, and the wait is skipped when no quarter is
    // unfinished, as it would have nothing to wait for.
    if (game.IsInCity() && EnterUnfinishedQuarter(game))
        game.WaitForQuarter();
}

void ComeBackToTheQuarter(PlayTest& game)
{
    game.Restart();
    if (game.IsInCity() && EnterUnfinishedQuarter(game))
        game.WaitForQuarter();
}

void OpenQuarter(PlayTest& game, const char* id)
{
    game.Get<ActionLocator>().BuildQuarterAction->Execute(
        {DPL::GameDefinitionDataProvider().Get<QuarterDefinition>(id), DPL::CitiesDataProvider().SelectedCity()});
    game.WaitForQuarter();
}

void OpenTheSecondQuarter(PlayTest& game)
{
    game.Start();
    game.Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
    game.Cheat("increase-level");
    game.Restart();
    OpenQuarter(game, "quarter.test_02");
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    // Builds on the first slot and leaves the others empty.
    game.Get<ActionLocator>().PlaceBuildingAction->Execute(
        {quarter, quarter->PrestigeDefinition().BuildingSlotDefinitions.front()});
    game.Step(30);
}

bool EnterUnfinishedQuarter(PlayTest& game)
{
    // Without an unfinished quarter nothing is published and the result is false. True means that
    // the change was requested, so the callers still wait for the quarter.
    const QuarterPtr quarter = DPL::QuarterDataProvider().GetNotCompletedQuarter();
    if (quarter)
        game.Get<Zavrinto::Core::IMessageHubService>().Publish(
            CityStateMessages::EnterQuarterStateMessage{.QuarterVO = quarter});
    return quarter != nullptr;
}

} // namespace Testing
