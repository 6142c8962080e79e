/*
 * Converts buildings between the wire and the game's objects. Reading needs the design data, the
 * quarter's prestige level for the slot and the quarter itself for the production cache; writing
 * needs none of these and is static.
 */
#include "game/network/converters/BuildingDtoConverter.h"

#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/converters/ProductionDtoConverter.h"
#include "schema/building.pb.h"

namespace Zavrinto::Game {

BuildingPtr BuildingDtoConverter::Convert(const BuildingDTO& dto, const QuarterPrestigeDefinition& prestige,
                                          const QuarterDefinition& quarter) const
{
    // BuildingVO is built on its definition, so an unknown id ends the conversion here and callers
    // must expect null.
    const auto* definition = ConversionChecks::FindOrLog<BuildingDefinition>(_definitions, dto.definition_id());
    if (!definition)
        return nullptr;

    auto building = std::make_shared<BuildingVO>(*definition, dto.level(), prestige.GetSlot(dto.definition_id()));
    building->Production = ProductionDtoConverter::Convert(dto.production());
    // Has to come after Production is set, because the refresh is handed the building as it
    // stands.
    _production.RefreshCachedProduction(*building, quarter);
    return building;
}

BuildingDTO BuildingDtoConverter::Convert(const BuildingVO& building)
{
    BuildingDTO dto;
    // Only the id, level and production are written; the cached production is left to be refreshed
    // on reading.
    dto.set_definition_id(building.DefinitionId());
    dto.set_level(building.Level);
    *dto.mutable_production() = ProductionDtoConverter::Convert(building.Production);
    return dto;
}

} // namespace Zavrinto::Game
