/*
 * Checks, carries out and reports the building of a structure in a slot. FindRefusal names the
 * first reason against it, UpdateModel pays the price and adds the structure on the client, and
 * CreateNetworkRequest tells the server which slot was used. UpdateModel and CreateNetworkRequest
 * use the parameters without null checks, so they rely on FindRefusal having accepted them.
 */
#include "game/features/structure/BuildStructureAction.h"

#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/property/PropertyMessages.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/features/structure/IStructureDataProvider.h"
#include "game/features/structure/StructureMessages.h"
#include "game/features/structure/StructureVO.h"
#include "game/shell/DPL.h"
#include "schema/property.pb.h"

namespace Zavrinto::Game {

// The null check comes first because the later checks dereference the property and the structure.
// An empty result means that the structure can be built.
std::string_view BuildStructureAction::FindRefusal(const Params& params, Engine::DateTime) const
{
    const IStructureDataProvider& structures = DPL::StructureDataProvider();
    const StructureSlotDefinition* slot = params.SlotDefinition;
    // A property the player does not own has no structures to add to.
    if (!slot || !slot->StructureDefinition || !params.PropertyVO)
        return ActionErrors::DefinitionNotFound;
    if (structures.HasStructure(*params.PropertyVO, slot->StructureSlot))
        return ActionErrors::SlotOccupied;
    if (!structures.UpgradeRequirementsFulfilled(*params.PropertyVO, *slot->StructureDefinition))
        return "Unfulfilled requirements.";
    if (!structures.HasEnoughResourceToUpgrade(*params.PropertyVO, *slot))
        return ActionErrors::NotEnoughResources;
    return {};
}

QuarterUpdates BuildStructureAction::UpdateModel(const Params& params, Engine::DateTime)
{
    const PropertyPtr property = params.PropertyVO;
    const StructureDefinition& definition = *params.SlotDefinition->StructureDefinition;
    // The price must be taken before the structure is added. While nothing stands, the cost is
    // that of level 1, but once a level 1 structure stands, the same call gives the cost of level
    // 2.
    _resourceChangesService.HandleWithoutLootFeedback(
        DPL::StructureDataProvider().GetUpgradeCost(*property, definition.DefinitionId), nullptr);

    const auto structure =
        std::make_shared<StructureVO>(definition, STRUCTURE_START_LEVEL, params.SlotDefinition->StructureSlot);
    const CityPtr city = DPL::CitiesDataProvider().SelectedCity();
    // The structure goes to the property found in the selected city by its definition id, which
    // need not be the object in the parameters.
    if (const PropertyPtr stored = city ? city->GetPropertyByDefinitionId(property->DefinitionId()) : nullptr)
        stored->AddStructure(structure);

    Hub().Publish(PropertyMessages::PropertyUpdatedMessage{.PropertyVO = property});
    Hub().Publish(StructureMessages::StructureUpdatedMessage{.StructureVO = structure});
    return AllQuarters();
}

// The request names no structure, because the slot's definition determines it.
BuildStructureRequest BuildStructureAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_property_definition_id(params.PropertyVO->DefinitionId());
    request.set_slot(params.SlotDefinition->StructureSlot);
    return request;
}

} // namespace Zavrinto::Game
