/*
 * Restores a quarter in two stages: first its own fields, checked against the design data, then
 * its buildings, which are converted with the quarter's prestige definition. An unknown quarter or
 * prestige level gives null and is dropped from the map, and a building that cannot be converted
 * is left out of its quarter. Writing mirrors this and sets the optional dates only when they
 * exist.
 */
#include "game/network/converters/QuarterDtoConverter.h"

#include "game/features/quarter/QuarterVO.h"
#include "game/network/converters/BuildingDtoConverter.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/converters/IdleResourceDtoConverter.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/quarter.pb.h"

namespace Zavrinto::Game {

using namespace ConversionChecks;
using DtoConverterHelper::ToDateTime;
using DtoConverterHelper::ToTimestamp;

QuarterPtr QuarterDtoConverter::Convert(const QuarterDTO& dto) const
{
    const auto* definition = FindOrLog<QuarterDefinition>(_definitions, dto.definition_id());
    if (!definition)
        return nullptr;
    // Prestige levels are positions counted from zero: with 3 definitions, 0 to 2 pass, while -1
    // and 3 are skipped. std::ssize is signed, so the comparison does not turn a negative level
    // into a large number.
    if (dto.prestigelevel() < 0 || dto.prestigelevel() >= std::ssize(definition->QuarterPrestigeDefinitions)) {
        LogSkipped(dto.definition_id(), "the design data has no prestige level " + std::to_string(dto.prestigelevel()));
        return nullptr;
    }
    // Checked separately since an unset message would read as a resource with an empty id and no
    // amount.
    RequireField(dto.has_idle_resource(), "QuarterDTO.idle_resource");

    auto quarter = std::make_shared<QuarterVO>(*definition);
    quarter->CityDefinitionId = dto.city_definition_id();
    quarter->IdleResource = _idleResources.Convert(dto.idle_resource());
    quarter->CurrentState = dto.state();
    quarter->LastUpdate = RequireTime(dto.has_last_update(), dto.last_update(), "QuarterDTO.last_update");
    // Must be set before the building loop, which asks the quarter for its PrestigeDefinition().
    quarter->PrestigeLevel = dto.prestigelevel();
    // An absent date stays an empty optional instead of becoming protobuf's default time; the same
    // holds for the completion date.
    if (dto.has_last_production_collected())
        quarter->LastProductionCollected = ToDateTime(dto.last_production_collected());
    if (dto.has_quarter_completed_date())
        quarter->QuarterCompletedDate = ToDateTime(dto.quarter_completed_date());

    for (const BuildingDTO& entry : dto.buildings()) {
        if (BuildingPtr building = _buildings.Convert(entry, quarter->PrestigeDefinition(), *definition))
            quarter->AddBuilding(std::move(building));
    }
    return quarter;
}

Engine::OrderedMap<std::string, QuarterPtr>
QuarterDtoConverter::ConvertQuarters(const google::protobuf::RepeatedPtrField<QuarterDTO>& dtos) const
{
    Engine::OrderedMap<std::string, QuarterPtr> quarters;
    for (const QuarterDTO& dto : dtos) {
        // Null quarters never reach the map, so its values need no null check. A repeated
        // definition id keeps the last entry.
        if (QuarterPtr quarter = Convert(dto))
            quarters[dto.definition_id()] = std::move(quarter);
    }
    return quarters;
}

QuarterDTO QuarterDtoConverter::Convert(const QuarterVO& quarter)
{
    QuarterDTO dto;
    dto.set_definition_id(quarter.DefinitionId());
    dto.set_city_definition_id(quarter.CityDefinitionId);
    *dto.mutable_idle_resource() = IdleResourceDtoConverter::Convert(quarter.IdleResource);
    *dto.mutable_last_update() = ToTimestamp(quarter.LastUpdate);
    dto.set_state(quarter.CurrentState);
    dto.set_prestigelevel(quarter.PrestigeLevel);
    // Left unset when empty, so that reading finds no date again.
    if (quarter.LastProductionCollected)
        *dto.mutable_last_production_collected() = ToTimestamp(*quarter.LastProductionCollected);
    if (quarter.QuarterCompletedDate)
        *dto.mutable_quarter_completed_date() = ToTimestamp(*quarter.QuarterCompletedDate);
    for (const BuildingPtr& building : quarter.Buildings)
        *dto.add_buildings() = BuildingDtoConverter::Convert(*building);
    return dto;
}

} // namespace Zavrinto::Game
