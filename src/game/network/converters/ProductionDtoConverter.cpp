/*
 * Saves and restores a production cycle as its last collection time and its automated flag.
 */
#include "game/network/converters/ProductionDtoConverter.h"

#include "game/network/converters/ConversionChecks.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/production.pb.h"

namespace Zavrinto::Game {

ProductionVO ProductionDtoConverter::Convert(const ProductionDTO& dto)
{
    // The has-flag goes along because an unset timestamp reads as a default time, which could not
    // be told apart from a real one.
    const Engine::DateTime lastCollection = ConversionChecks::RequireTime(
        dto.has_last_collection_time(), dto.last_collection_time(), "ProductionDTO.last_collection_time");
    return {lastCollection, dto.automated()};
}

ProductionDTO ProductionDtoConverter::Convert(const ProductionVO& production)
{
    ProductionDTO dto;
    *dto.mutable_last_collection_time() = DtoConverterHelper::ToTimestamp(production.LastCollectTime);
    dto.set_automated(production.Automated);
    return dto;
}

} // namespace Zavrinto::Game
