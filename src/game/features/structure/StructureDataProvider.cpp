/*
 * Answers questions about structures by combining the player's cities and properties with the
 * static game definitions. Price and requirements depend on whether the structure already stands
 * on the property, and the affordability check builds on the price. Nothing is cached, so each
 * answer reflects the state at the time of the call.
 */
#include "game/features/structure/StructureDataProvider.h"

#include "engine/core/Exceptions.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/features/structure/StructureVO.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {
namespace {

constexpr int StartLevel = StructureDefinition::StructureStartLevel;

const StructureDefinition& StructureOf(const StructureSlotDefinition& slot)
{
    // A slot may lack a structure, so the pointer passes through Require before it is used.
    return Engine::Require(slot.StructureDefinition, "The slot's structure");
}

} // namespace

const ResourceChangesVO& StructureDataProvider::GetUpgradeCost(const PropertyVO& property,
                                                               std::string_view structureId) const
{
    // Null means that the structure is not built yet.
    const StructurePtr standing = property.GetStructureForId(structureId);
    const auto& definition =
        Engine::Require(_definitions.Get<StructureDefinition>(structureId), "The structure's definition");
    // The cost belongs to the level to be reached: a structure at level 2 asks for level 3, and
    // one that is not built asks for level 1.
    return definition.GetUpgradeResourceChanges(standing ? standing->Level + 1 : StartLevel);
}

bool StructureDataProvider::HasEnoughResourceToUpgrade(const PropertyVO& property,
                                                       const StructureSlotDefinition& slot) const
{
    return DPL::ResourceDataProvider().CanAfford(GetUpgradeCost(property, StructureOf(slot).DefinitionId));
}

std::vector<StructurePtr> StructureDataProvider::GetAllStructures() const
{
    std::vector<StructurePtr> structures;
    for (const CityPtr& city : _cities.GetAllCities()) {
        // Walks the properties of every city, not just the selected one. Structures are shared
        // pointers into the model, so changes made through the list reach the originals.
        for (const auto& [id, property] : city->Properties)
            std::ranges::copy(property->Structures, std::back_inserter(structures));
    }
    return structures;
}

bool StructureDataProvider::HasStructure(const PropertyVO& property, BuildingSlotEnum slot) const
{
    return property.GetStructureForSlot(slot) != nullptr;
}

bool StructureDataProvider::UpgradeRequirementsFulfilled(const PropertyVO& property,
                                                         const StructureDefinition& structure) const
{
    const StructurePtr standing = property.GetStructureForId(structure.DefinitionId);
    const auto& requirements = structure.GetLevelDefinition(standing ? standing->Level : StartLevel).Requirements;
    // Each required structure has to stand on this same property, at whatever level. A null entry
    // counts as unfulfilled, while an empty list is fulfilled.
    return std::ranges::all_of(requirements, [&](const StructureDefinition* required) {
        return required && property.GetStructureForId(required->DefinitionId);
    });
}

std::vector<const StructureSlotDefinition*>
StructureDataProvider::GetStructuresWithRequirements(const StructureDefinition& structure) const
{
    std::vector<const StructureSlotDefinition*> slots;
    // Goes through the definitions rather than the player's properties, so slots of properties
    // that are not owned are found too.
    for (const PropertyDefinition* property : _definitions.GetAll<PropertyDefinition>()) {
        for (const StructureSlotDefinition* slot : property->Structures) {
            // Requirements are compared by address, so the argument must be the object held by the
            // definitions and not a copy. A slot is added once even if it names the requirement
            // twice.
            if (std::ranges::count(StructureOf(*slot).GetLevelDefinition(StartLevel).Requirements, &structure) > 0)
                slots.push_back(slot);
        }
    }
    return slots;
}

} // namespace Zavrinto::Game
