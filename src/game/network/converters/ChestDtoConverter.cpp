/*
 * Builds chests and chest previews from server messages. The single-chest conversion does the
 * checking, and the list and push conversions go through it, so its exceptions reach their callers
 * too. Definitions come from the design data, contents from the resource converter.
 */
#include "game/network/converters/ChestDtoConverter.h"

#include "engine/core/Strings.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/parsers/GeneralDefinitionParser.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/converters/ResourceDtoConverter.h"
#include "schema/chest.pb.h"

namespace Zavrinto::Game {

ChestPtr ChestDtoConverter::Convert(const ChestDTO& dto) const
{
    // An absent message would read as an empty default one, so a chest without these parts is
    // refused before anything is built from them.
    ConversionChecks::RequireField(dto.has_chestdefinition(), "ChestDTO.chestDefinition");
    ConversionChecks::RequireField(dto.has_contents(), "ChestDTO.contents");

    auto chest = std::make_shared<ChestVO>(ChestVO{
        .EntityId = dto.entity_id(),
        .ChestDefinition = _references.ConvertDefinitionReference<ResourceDefinition>(dto.chestdefinition()),
        .Content = _resources.Convert(dto.contents()),
        .ChestType = dto.chest_type(),
        .ChestAssetId = dto.chest_asset_id(),
        .OpenableAt = ConversionChecks::RequireTime(dto.has_openableat(), dto.openableat(), "ChestDTO.openableAt"),
    });
    // Contents with no asset id of their own take the chest's. Trim makes an id of blanks count as
    // missing: contents with "  " in a chest with "chest_a" end up with "chest_a".
    if (Engine::Strings::Trim(chest->Content.AssetId).empty())
        chest->Content.AssetId = chest->ChestAssetId;
    return chest;
}

std::vector<ChestPtr> ChestDtoConverter::Convert(const google::protobuf::RepeatedPtrField<ChestDTO>& dtos) const
{
    std::vector<ChestPtr> chests;
    // One chest that lacks a required field makes the whole list fail, as the exception is not
    // caught here.
    for (const ChestDTO& dto : dtos)
        chests.push_back(Convert(dto));
    return chests;
}

ChestPreviewVO ChestDtoConverter::Convert(const ChestPreviewDTO& dto) const
{
    return {_definitions.GetAll<ResourceDefinition>(dto.preview_resource_definition_ids()), dto.random()};
}

ChestPtr ChestDtoConverter::ConvertFirstChestFromChestsAvailablePush(const ChestsAvailablePush& push) const
{
    // Only the first chest is read, so a faulty one later in the push does no harm.
    return push.chests().empty() ? nullptr : Convert(push.chests(0));
}

} // namespace Zavrinto::Game
