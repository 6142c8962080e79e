/*
 * Makes the changes to the player's profile. Level and experience go through the model's setters,
 * which announce them, while the activity dates are plain fields that this class announces itself.
 */
#include "game/features/player/PlayerProfileService.h"

#include "engine/core/Exceptions.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PlayerLevelDefinition.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/player/PlayerProfileMessages.h"
#include "game/features/player/PlayerProfileModel.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

void PlayerProfileService::UpdatePlayerActivity(DateTime lastLogin, DateTime registrationDate)
{
    _model.LastLogin = lastLogin;
    _model.RegistrationDate = registrationDate;
    _messageHubService.Publish(PlayerProfileMessages::PlayerActivityUpdateMessage{});
}

void PlayerProfileService::UpdatePlayerLevelAndXp(int level, std::int64_t xp)
{
    _model.SetPlayerXp(xp);
    _model.SetPlayerLevel(level);
}

void PlayerProfileService::IncreasePlayerXp(std::int64_t xp)
{
    // The amount is a difference, not a new total, and a negative one takes experience away.
    _model.SetPlayerXp(_model.PlayerXp() + xp);
}

void PlayerProfileService::LevelUp(int currentLevel)
{
    // Stops a repeated call from paying twice: after LevelUp(4) the player is on 5, so a second
    // LevelUp(4) ends here.
    if (currentLevel != _model.PlayerLevel()) {
        Core::CoreLogger::Error(LoggerGame::Game_Error, "Wrong level passed in for level up.");
        return;
    }

    const auto* definition = DPL::GameDefinitionDataProvider().Get<PlayerLevelDefinition>(std::to_string(currentLevel));
    // Throws before anything has changed if the definition is missing.
    const PlayerLevelDefinition& level = Require(definition, "The definition of the player's level");
    // The surplus carries over: with 120 experience and a level that takes 100, 20 remain.
    _model.SetPlayerXp(_model.PlayerXp() - level.Xp);
    _model.SetPlayerLevel(currentLevel + 1);
    _resourceChangesService->HandleWithoutLootFeedback(level.Rewards, DPL::CitiesDataProvider().SelectedQuarter());
}

} // namespace Zavrinto::Game
