/*
 * Checks a level-up against the level definitions and the player's experience, leaves the change
 * itself to the profile service, and sends the server just the level being left.
 */
#include "game/features/player/PlayerLevelUpAction.h"

#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PlayerLevelDefinition.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/player/IPlayerProfileService.h"
#include "game/features/player/PlayerInfoMessages.h"
#include "game/shell/DPL.h"
#include "schema/player.pb.h"

namespace Zavrinto::Game {

std::string_view PlayerLevelUpAction::FindRefusal(const Params& params, Engine::DateTime) const
{
    // Leaving level 4 needs a definition with the id "5". This comes first, because
    // HasEnoughXpForLevelUp is also false at the highest level and would give the wrong reason.
    if (!DPL::GameDefinitionDataProvider().Get<PlayerLevelDefinition>(std::to_string(params.CurrentLevel + 1)))
        return ActionErrors::DefinitionNotFound;
    if (!_playerProfileDataProvider.HasEnoughXpForLevelUp(params.CurrentLevel))
        return ActionErrors::NotEnoughResources;
    return {};
}

QuarterUpdates PlayerLevelUpAction::UpdateModel(const Params& params, Engine::DateTime)
{
    _playerProfileService.LevelUp(params.CurrentLevel);
    // Published after LevelUp, so receivers read the new level.
    Hub().Publish(PlayerInfoMessages::LevelUpStarted{});
    return AllQuarters();
}

PlayerLevelUpRequest PlayerLevelUpAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_currentlevel(params.CurrentLevel);
    return request;
}

} // namespace Zavrinto::Game
