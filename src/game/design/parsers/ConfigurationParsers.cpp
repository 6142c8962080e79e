/*
 * Fills the definitions for game settings, ads, guild settings and roles. Each Parse looks up the
 * object under the id of its message, gives null if there is none, and otherwise writes the fields
 * into that object. Roles are the only recursive case, as a role message carries the next lower
 * role within it.
 */
#include "game/design/parsers/ConfigurationParsers.h"

#include "game/design/definitions/ResourceDefinition.h"

namespace Zavrinto::Game {

const GameConfigDefinition* GameConfigDefinitionParser::Parse(const GameConfigDefinitionDTO& dto) const
{
    // Comes before GetOrCreate, so the field is checked before an object is looked up or made for
    // the message.
    RequireField(dto.has_surveyreward(), dto, "surveyReward");
    auto* config = _parser.GetOrCreate<GameConfigDefinition>(dto.definition_id());
    if (!config)
        return nullptr;

    config->PrestigeUnlockLevel = dto.prestigeunlocklevel();
    config->QuarterWelcomeBackPopupTimeout = dto.quarterwelcomebackpopuptimeout();
    config->SurveyReward = ConvertChanges(dto.surveyreward());
    return config;
}

const AdDefinition* AdDefinitionParser::Parse(const AdDefinitionDTO& dto) const
{
    auto* ad = _parser.GetOrCreate<AdDefinition>(dto.definition_id());
    if (!ad)
        return nullptr;

    // Null when the reference leads to something other than a ResourceDefinition, so readers must
    // allow for an ad without a resource.
    ad->Resource = ResolveIf<ResourceDefinition>(dto.resource());
    ad->Placement = dto.placement();
    ad->InstanceId = dto.instanceid();
    ad->ValueMode = dto.valuemode();
    ad->Value = dto.value();
    ad->Duration = dto.duration();
    ad->MaxTotalDuration = dto.maxtotalduration();
    ad->Interval = dto.interval();
    ad->RejectedInterval = dto.rejectedinterval();
    return ad;
}

const GuildConfigurationDefinition* GuildDefinitionParser::Parse(const GuildConfigurationDefinitionDTO& dto) const
{
    auto* config = _parser.GetOrCreate<GuildConfigurationDefinition>(dto.definition_id());
    if (!config)
        return nullptr;

    config->MaxMembersCount = dto.max_members_count();
    config->AutoJoinLevel = dto.auto_join_level();
    config->AverageLevelCloseRange = dto.average_level_close_range();
    // The object may have been filled before under the same id. Without this, parsing the list 1,
    // 2 twice would leave 1, 2, 1, 2.
    config->AllowedStickers.clear();
    // Protobuf hands out repeated enum values as plain ints. The cast does not check them, so a
    // number without a named sticker stays in the list.
    for (const int sticker : dto.allowed_stickers())
        config->AllowedStickers.push_back(static_cast<GuildStickerEnumDTO>(sticker));
    return config;
}

const RoleDefinition* AuthorizationDefinitionParser::Parse(const RoleDefinitionDTO& dto) const
{
    auto* role = _parser.GetOrCreate<RoleDefinition>(dto.definition_id());
    if (!role)
        return nullptr;

    // The lower rank is named before the chain below is read, so a role that the chain repeats takes the data of its
    // last copy, lower rank included, and no chain can lead back into itself.
    role->Permission.assign(dto.permission().begin(), dto.permission().end());
    role->LowerRank =
        dto.has_lower_rank() ? _parser.GetOrCreate<RoleDefinition>(dto.lower_rank().definition_id()) : nullptr;
    // The recursion ends at the role without a lower rank. For A over B over A, the first call
    // points A to B, the second points B to A, and the innermost one sets the lower rank of A to
    // null.
    if (role->LowerRank)
        Parse(dto.lower_rank());
    return role;
}

} // namespace Zavrinto::Game
