/*
 * Fills one row of the guild search list and opens the guild's details when it is clicked. Init
 * keeps the guild for the click handler and for the level marker, which is worked out again each
 * time the row is enabled.
 */
#include "game/features/guild/view/GuildSearchButtonListEntry.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/definitions/GuildDefinitions.h"
#include "game/features/guild/GuildUiData.h"
#include "game/features/guild/IGuildService.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "zavcore/ui/IUiService.h"

#include <cmath>
#include <cstdlib>

namespace Zavrinto::Game {

void GuildSearchButtonListEntry::Init(GuildPtr guild, std::shared_ptr<const Engine::Sprite> flag, bool isOwnGuild)
{
    // The guild must not be null here, as the lines below read it unchecked. `_guild` is null only
    // until the first Init.
    _guild = std::move(guild);
    const GuildConfigurationDefinition* configuration = _guildService->GetGuildConfigurationDefinition();
    nameText->SetText(_guild->GuildSettingsVO.Name);
    descriptionText->SetText(_guild->GuildSettingsVO.Description);
    // Shows as "12/50"; without a configuration the maximum reads 0.
    membersText->SetText(std::to_string(_guild->MembersCount) + "/" +
                         std::to_string(configuration ? configuration->MaxMembersCount : 0));
    locale->SetSprite(std::move(flag));
    homeSticker->SetActive(isOwnGuild);
    RefreshLevelMarker();
}

bool GuildSearchButtonListEntry::IsCloseInLevel(float averageLevel, int playerLevel, int closeRange)
{
    // The fraction is dropped, so an average of 10.9 counts as 10 and a level 10 player is close
    // even with a range of 0. The subtraction runs in 64 bits and cannot overflow an int.
    const auto average = static_cast<std::int64_t>(std::trunc(averageLevel));
    return std::llabs(playerLevel - average) <= closeRange;
}

void GuildSearchButtonListEntry::OnEnable()
{
    guildSelectionButton->OnClick.Add(this, &GuildSearchButtonListEntry::OnSelected);
    // The player's level may have changed while the row was inactive. This can also run before
    // Init, which is why the marker checks `_guild`.
    RefreshLevelMarker();
}

void GuildSearchButtonListEntry::OnDisable()
{
    guildSelectionButton->OnClick.RemoveAll(this);
}

void GuildSearchButtonListEntry::RefreshLevelMarker()
{
    const GuildConfigurationDefinition* configuration = _guildService->GetGuildConfigurationDefinition();
    xpSticker->SetActive(_guild && configuration &&
                         IsCloseInLevel(_guild->AveragePlayersLevel, DPL::PlayerProfileDataProvider().GetPlayerLevel(),
                                        configuration->AverageLevelCloseRange));
}

void GuildSearchButtonListEntry::OnSelected()
{
    if (_guild)
        _uiService->OpenUi(UiViews::GuildDetailsPopup, UiLayers::Popups, GuildDetailsUiData{.GuildVO = _guild});
}

} // namespace Zavrinto::Game
