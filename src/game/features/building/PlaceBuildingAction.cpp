/*
 * Puts a new building into an empty slot in exchange for the price of its first level. FindRefusal
 * tests the slot and the funds, UpdateModel pays, starts production, adds the building and then
 * tells the hub, and CreateNetworkRequest describes the same move as a request.
 */
#include "game/features/building/PlaceBuildingAction.h"

#include "game/features/building/BuildingMessages.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/IBuildingDataProvider.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "schema/building.pb.h"

namespace Zavrinto::Game {
namespace {

void AddToSelectedCity(const std::string& quarterId, const BuildingPtr& building)
{
    const ICitiesDataProvider& cities = DPL::CitiesDataProvider();
    const CityPtr city = cities.SelectedCity();
    if (!city)
        return;
    if (const QuarterPtr quarter = city->GetQuarterByDefinitionId(quarterId))
        quarter->AddBuilding(building);
    // The check keeps a type from being listed twice when a second building of that kind is
    // placed.
    if (const BuildingType type = building->BuildingDefinition->BuildingType; !cities.IsBuildingIntroduced(type))
        city->IntroducedBuildings.push_back(type);
}

} // namespace

std::string_view PlaceBuildingAction::FindRefusal(const Params& params, Engine::DateTime) const
{
    const IBuildingDataProvider& buildings = DPL::BuildingDataProvider();
    // Tested first, so that an occupied slot is reported as such even when funds are short.
    if (buildings.HasBuilding(*params.QuarterVO, params.SlotDefinition->BuildingSlot))
        return ActionErrors::SlotOccupied;
    // With the building not placed yet, this tests the price of level 1.
    if (!buildings.HasEnoughResourceToUpgrade(*params.QuarterVO, *params.SlotDefinition))
        return ActionErrors::NotEnoughResources;
    return {};
}

QuarterUpdates PlaceBuildingAction::UpdateModel(const Params& params, Engine::DateTime timeStamp)
{
    const QuarterPtr quarter = params.QuarterVO;
    const BuildingDefinition& definition = *params.SlotDefinition->BuildingDefinition;
    // Must be read before the building is added: from then on the quarter reports level 1 and this
    // call would return the price of level 2.
    const Modules::IdleNumber cost = DPL::BuildingDataProvider().GetUpgradeCost(*quarter, definition.DefinitionId);
    quarter->IdleResource.Amount -= cost;
    quarter->LastUpdate = timeStamp;

    const auto building =
        std::make_shared<BuildingVO>(definition, BUILDING_START_LEVEL, params.SlotDefinition->BuildingSlot);
    building->Production.StartProduction(timeStamp);
    // Done before the building joins the quarter and before the messages go out, so listeners find
    // its cached production ready.
    DPL::QuarterProductionDataProvider().RefreshCachedProduction(*building, *quarter->QuarterDefinition);
    AddToSelectedCity(quarter->DefinitionId(), building);

    // Spending 50 is published as a change of -50.
    Hub().Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = quarter, .Change = Modules::IdleNumber::Zero - cost});
    Hub().Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = quarter});
    Hub().Publish(BuildingMessages::BuildingLevelChangedMessage{.PrestigeDefinition = &quarter->PrestigeDefinition(),
                                                                .BuildingDefinition = &definition,
                                                                .LevelChange = 1,
                                                                .BuildingPlaced = true});
    return ActionsHelper::CollectQuarterResourceUpdate(*quarter);
}

PlaceBuildingRequest PlaceBuildingAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    // Carries the quarter and the slot but no price.
    request.set_quarter_definition_id(params.QuarterVO->DefinitionId());
    request.set_buildingslot(params.SlotDefinition->BuildingSlot);
    return request;
}

} // namespace Zavrinto::Game
