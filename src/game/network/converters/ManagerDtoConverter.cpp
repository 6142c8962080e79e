/*
 * Restores managers by joining the saved level, time and new flag with the definition found in the
 * design data. An entry that does not fit the design data becomes null with a log entry, and the
 * list conversion drops it, so one bad manager does not cost the player the others. Writing stores
 * the definition only by its id.
 */
#include "game/network/converters/ManagerDtoConverter.h"

#include "game/features/managers/ManagerVO.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/manager.pb.h"

#include <string>

namespace Zavrinto::Game {

ManagerPtr ManagerDtoConverter::Convert(const ManagerDTO& dto) const
{
    const auto* definition = ConversionChecks::FindOrLog<ManagerDefinition>(_definitions, dto.definition_id());
    if (!definition)
        return nullptr;
    // Tested here because an unset timestamp would otherwise read as protobuf's default time.
    if (!dto.has_last_update()) {
        ConversionChecks::LogSkipped(dto.definition_id(), "it has no last_update");
        return nullptr;
    }

    // Its buffs and its upgrade offer come from the entry of its level.
    if (!definition->ManagerLevels.contains(dto.level())) {
        ConversionChecks::LogSkipped(dto.definition_id(),
                                     "the design data has no manager level " + std::to_string(dto.level()));
        return nullptr;
    }

    // Built only after the checks have passed, so a ManagerVO from here has a level that its
    // definition contains.
    auto manager = std::make_shared<ManagerVO>(*definition);
    manager->Level = dto.level();
    manager->LastUpdate = DtoConverterHelper::ToDateTime(dto.last_update());
    manager->IsNew = dto.isnew();
    return manager;
}

std::vector<ManagerPtr>
ManagerDtoConverter::ConvertManagers(const google::protobuf::RepeatedPtrField<ManagerDTO>& dtos) const
{
    std::vector<ManagerPtr> managers;
    // The order of the entries is kept, but skipped ones leave no gap: positions in the result can
    // differ from those in the message.
    for (const ManagerDTO& dto : dtos) {
        if (ManagerPtr manager = Convert(dto))
            managers.push_back(std::move(manager));
    }
    return managers;
}

ManagerDTO ManagerDtoConverter::Convert(const ManagerVO& manager)
{
    ManagerDTO dto;
    dto.set_definition_id(manager.DefinitionId());
    dto.set_level(manager.Level);
    dto.set_isnew(manager.IsNew);
    *dto.mutable_last_update() = DtoConverterHelper::ToTimestamp(manager.LastUpdate);
    return dto;
}

} // namespace Zavrinto::Game
