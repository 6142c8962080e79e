/*
 * Converts a city in both directions, passing its quarters and properties to their own converters.
 * Reading looks up the city's definition first and gives up with null if there is none; a missing
 * update time is an error that throws instead. Writing is static, as it takes the definition's id
 * from the city itself.
 */
#include "game/network/converters/CityDtoConverter.h"

#include "game/features/city/CityVO.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/converters/PropertyDtoConverter.h"
#include "game/network/converters/QuarterDtoConverter.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/city.pb.h"

namespace Zavrinto::Game {

CityPtr CityDtoConverter::Convert(const CityDTO& dto) const
{
    // Checked before the rest, so a city that is unknown to the design data is skipped even if its
    // other fields are unusable.
    const auto* definition = ConversionChecks::FindOrLog<CityDefinition>(_definitions, dto.definition_id());
    if (!definition)
        return nullptr;

    auto city = std::make_shared<CityVO>(*definition);
    city->EntityId = dto.entity_id();
    city->Quarters = _quarters.ConvertQuarters(dto.quarters());
    city->Properties = _properties.ConvertProperties(dto.properties());
    // Without the check, an absent time would read as the start of 1970.
    city->LastUpdate = ConversionChecks::RequireTime(dto.has_last_update(), dto.last_update(), "CityDTO.last_update");
    // The wire holds plain numbers. The cast does not check them, so a number without an
    // enumerator is kept and written back unchanged.
    for (const int type : dto.introducedbuildings())
        city->IntroducedBuildings.push_back(static_cast<BuildingType>(type));
    return city;
}

CityDTO CityDtoConverter::Convert(const CityVO& city)
{
    CityDTO dto;
    dto.set_definition_id(city.DefinitionId());
    dto.set_entity_id(city.EntityId);
    *dto.mutable_last_update() = DtoConverterHelper::ToTimestamp(city.LastUpdate);
    // The map's keys are not sent as such: only the quarters are written, and reading has to build
    // the keys again. The same goes for the properties below.
    for (const auto& [id, quarter] : city.Quarters)
        *dto.add_quarters() = QuarterDtoConverter::Convert(*quarter);
    for (const auto& [id, property] : city.Properties)
        *dto.add_properties() = PropertyDtoConverter::Convert(*property);
    for (const BuildingType type : city.IntroducedBuildings)
        dto.add_introducedbuildings(type);
    return dto;
}

} // namespace Zavrinto::Game
